/*
 * Plays a room's music into an output that keeps what it is given, and measures how loud each step
 * came out. A test sets up the clips and a mixer, calls Init, then pauses, resumes or changes
 * levels as the host would. Init has to come first: it picks the output group, raises the levels
 * and loads the clip paused.
 */
#include "scenes/room/room_scene_audio.h"

#include "engine/audio/audio.h"
#include "scenes/room/room_scene_config.h"
#include "tests/engine/core/world_fixture.h"

namespace Kivo {
namespace {

using From = RoomSceneAudio::ChangeMusicStateFrom;

class RoomAudio : public WorldFixture {
protected:
  // The members below are already built when this body runs, so the output, the clip and the
  // components can be used here.
  RoomAudio() {
    Audio::SetOutput(kept);
    config->audioClips = {music, nullptr};
    source->loop = true;
  }

  // Each group starts at -30 decibels, so a level of 0 later shows that Init raised it. Without
  // music the group is called "Songs" but still exposes "MusicVolume": the level can be set
  // although no group "Music" is found.
  static std::shared_ptr<AudioMixer> Mixer(bool withMusic) {
    MixerData data{.name = "RoomAudioMixer",
                   .groups = {{.name = "Master", .exposed = "MasterVolume", .decibels = -30}}};
    data.groups.push_back(
        {.name = withMusic ? "Music" : "Songs", .parent = "Master", .exposed = "MusicVolume", .decibels = -30});
    data.groups.push_back({.name = "SoundEffect", .parent = "Master", .exposed = "SoundEffectVolume", .decibels = -30});
    return AudioMixer::Make(data);
  }

  // Runs one step and measures just the sound that this step added, so earlier sound does not
  // count.
  float Heard() {
    const double before = kept->Seconds();
    Step();
    return kept->Loudness(before, kept->Seconds());
  }

  std::shared_ptr<KeptAudio> kept = std::make_shared<KeptAudio>();
  // A constant 0.5 makes the loudness equal to 0.5 times the gain, with no waveform to average
  // out.
  std::shared_ptr<AudioClip> music = std::make_shared<AudioClip>(1, 48000, std::vector<float>(48000, 0.5f));
  Ref<Node> root = Node::Create("RoomLoadingScene");
  Ref<RoomSceneConfigV2> config = root->AddComponent<RoomSceneConfigV2>();
  Ref<AudioSource> source = root->AddChild("AudioSource")->AddComponent<AudioSource>();
  Ref<RoomSceneAudio> audio = root->AddComponent<RoomSceneAudio>();
};

TEST_F(RoomAudio, TheMusicWaitsForTheHostAtFullLevelAndResumesOnce) {
  const auto mixer = Mixer(true);
  source->SetEnabled(false);
  audio->Init(*config, source, mixer);
  EXPECT_EQ(source->output.Path(), "Master/Music");
  EXPECT_EQ(source->clip, music);
  EXPECT_TRUE(source->IsEnabled());
  EXPECT_EQ(audio->GetMasterVolume(), 0);
  EXPECT_EQ(audio->GetMusicVolume(), 0);
  EXPECT_EQ(audio->GetSoundEffectVolume(), 0);

  EXPECT_EQ(Heard(), 0);
  audio->PauseMusic(From::NativeCall);
  EXPECT_EQ(Heard(), 0);
  audio->ResumeMusic(From::NativeCall);
  // The second resume must neither restart the clip nor move it on: one step later the source
  // stands at 0.1 s.
  audio->ResumeMusic(From::NativeCall);
  EXPECT_NEAR(Heard(), 0.5f, 1e-4f);
  EXPECT_NEAR(source->Time(), 0.1, 1e-6) << "resumed once, from the start";

  // -6.0206 decibels are a gain of 10^(-6.0206 / 20) = 0.5, so the clip's 0.5 is heard as 0.25.
  audio->SetMusicVolume(-6.0206f);
  EXPECT_NEAR(audio->GetMusicVolume(), -6.0206f, 1e-4f);
  EXPECT_NEAR(Heard(), 0.25f, 1e-4f);
  audio->PauseMusic(From::NativeCall);
  EXPECT_EQ(Heard(), 0);

  // A new room set-up loads its music anew, paused.
  audio->ResumeMusic(From::NativeCall);
  audio->Init(*config, source, mixer);
  EXPECT_EQ(Heard(), 0);
  EXPECT_EQ(audio->GetMusicVolume(), 0);
}

TEST_F(RoomAudio, AMixerWithoutMusicKeepsTheOutputAndFinishesTheSetUp) {
  const auto mixer = Mixer(false);
  // Set beforehand, so that the check can tell an output that was kept from one that was cleared.
  source->output = mixer->FindMatchingGroups("SoundEffect").front();
  audio->Init(*config, source, mixer);
  EXPECT_EQ(source->output.Name(), "SoundEffect");
  EXPECT_EQ(audio->GetMusicVolume(), 0);
  audio->ResumeMusic(From::NativeCall);
  EXPECT_NEAR(Heard(), 0.5f, 1e-4f);
}

TEST_F(RoomAudio, WithoutClipsOrAMixerNothingIsTouched) {
  const auto mixer = Mixer(true);
  // A list holding nothing but null counts as having no clips: Init leaves before it touches the
  // output, and the mixer stays at -30.
  config->audioClips = {nullptr};
  audio->Init(*config, source, mixer);
  EXPECT_FALSE(source->output);
  EXPECT_EQ(audio->GetMusicVolume(), -30);
  EXPECT_EQ(source->clip, nullptr);

  // Now there is a clip but no mixer. Init gives up here too, so the resume below has nothing to
  // play.
  config->audioClips = {music};
  audio->Init(*config, source, nullptr);
  EXPECT_EQ(audio->GetMusicVolume(), 0) << "the getters answer 0 without a mixer";
  audio->ResumeMusic(From::NativeCall);
  EXPECT_EQ(Heard(), 0);
}

}  // namespace
}  // namespace Kivo
