/*
 * Checks sound from decoding to the mixed output. Clips and mixers are tested by themselves; the
 * AudioSources fixture then plays a tone through the engine into a KeptAudio, which stands in for
 * a sound device and remembers what was written. Tests change a source or mixer, step some frames
 * and compare the loudness of just those frames, so results are measured rather than read from
 * flags alone. Expected values follow from the signal: a sine of amplitude 0.5 has a loudness of
 * about 0.354, and a constant has its own value.
 */
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "standin/art/sound/ogg_vorbis.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using testing::Optional;

/// A sine wave of `hertz` at `amplitude`, in one channel.
std::vector<float> Tone(float seconds, int rate, float hertz = 440, float amplitude = 0.5f) {
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / rate);
  return samples;
}

std::shared_ptr<AudioMixer> RoomMixer() {
  return AudioMixer::Make({.name = "RoomMixer",
                           .groups = {{.name = "Master", .exposed = "MasterVolume"},
                                      {.name = "Music", .parent = "Master", .exposed = "MusicVolume"},
                                      {.name = "SoundEffect", .parent = "Master", .exposed = "SoundEffectVolume"}}});
}

TEST(AudioClips, OggVorbisDecodesToWhatWasEncoded) {
  const std::vector<float> tone = Tone(0.5f, 44100);
  const auto clip = AudioClip::FromOggVorbis(Standin::EncodeOggVorbis(tone, 1, 44100));
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Rate(), 44100);
  // This must stop the test on failure, since the loop below reads the clip by the tone's length.
  ASSERT_EQ(clip->Frames(), tone.size());
  // Lossy, but close: the difference is far quieter than the tone.
  double error = 0;
  for (size_t i = 0; i < tone.size(); ++i) error += std::pow(clip->Samples()[i] - tone[i], 2);
  // This is the root of the mean squared error. The tone itself measures about 0.354 in the same
  // way, so the limit is roughly a seventeenth of it.
  EXPECT_LT(std::sqrt(error / tone.size()), 0.02);

  const std::string file = Standin::EncodeOggVorbis(tone, 1, 44100);
  // The second argument is the most frames the clip may have: 22,050 are encoded and 22,049
  // allowed.
  EXPECT_THROW(AudioClip::FromOggVorbis(file, tone.size() - 1), Error) << "one sample too many";
  // The damage comes in three depths: a right signature with nothing behind it, a real file cut
  // after 60 bytes, and no data.
  for (const std::string& damaged : {std::string("OggS, but no more"), file.substr(0, 60), std::string()})
    EXPECT_THROW(AudioClip::FromOggVorbis(damaged), Error) << damaged.size();
}

TEST(AudioMixers, GroupsAreFoundByPathAndLevelsAreInDecibels) {
  const auto mixer = RoomMixer();
  const auto music = mixer->FindMatchingGroups("Music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].Path(), "Master/Music");
  EXPECT_EQ(mixer->FindMatchingGroups("Master/Music"), music);
  // Names match as whole parts of the path, so a fragment of "Music" finds nothing, and neither
  // does an empty name.
  EXPECT_TRUE(mixer->FindMatchingGroups("usic").empty());
  EXPECT_TRUE(mixer->FindMatchingGroups("").empty());

  EXPECT_FLOAT_EQ(music[0].Gain(), 1);
  // -6.0206 dB is a factor of 10^(-6.0206 / 20) = 0.5. Gains multiply down the tree, so halving
  // both Music and Master gives 0.25.
  EXPECT_TRUE(mixer->SetLevel("MusicVolume", -6.0206f));
  EXPECT_TRUE(mixer->SetLevel("MasterVolume", -6.0206f));
  EXPECT_NEAR(music[0].Gain(), 0.25f, 1e-4f);
  EXPECT_THAT(mixer->Level("MusicVolume"), Optional(testing::FloatEq(-6.0206f)));
  // Too low a level is accepted and raised to the minimum, and at the minimum the gain is exactly
  // 0, not merely small.
  EXPECT_TRUE(mixer->SetLevel("MusicVolume", -200));
  EXPECT_THAT(mixer->Level("MusicVolume"), Optional(AudioMixer::MIN_DECIBELS));
  EXPECT_EQ(music[0].Gain(), 0);

  EXPECT_FALSE(mixer->SetLevel("Loudness", 0));
  // NaN is turned down like an unknown name, by returning false instead of throwing.
  EXPECT_FALSE(mixer->SetLevel("MusicVolume", std::nanf("")));
  EXPECT_EQ(mixer->Level("Loudness"), std::nullopt);

  // Each mixer breaks one rule: there must be a group, a single root, no name used twice even at
  // different depths, and no exposed name shared by two groups.
  for (const MixerData& bad :
       {MixerData{.name = "none"}, MixerData{.name = "orphan", .groups = {{.name = "Master"}, {.name = "Music"}}},
        MixerData{.name = "twins", .groups = {{.name = "Master"}, {.name = "Master", .parent = "Master"}}},
        MixerData{.name = "shared",
                  .groups = {{.name = "Master", .exposed = "Volume"},
                             {.name = "Music", .parent = "Master", .exposed = "Volume"}}}})
    EXPECT_THROW(AudioMixer::Make(bad), Error) << bad.name;
}

class AudioSources : public WorldFixture {
protected:
  // The base class and the members below are built before this body runs, so the world, the kept
  // output and the source all exist by now.
  AudioSources() {
    Audio::SetOutput(kept);
    source->clip = music;
    source->loop = true;
  }

  /// How loud the last frame was.
  float Heard(int frames = 1) {
    // Loudness is measured between the seconds written before and after the step, so earlier sound
    // doesn't count. A frame of 0.1 s holds 44 whole waves of the 440 Hz tone, which makes frames
    // comparable with each other.
    const double before = kept->Seconds();
    Step(frames);
    return kept->Loudness(before, kept->Seconds());
  }

  std::shared_ptr<KeptAudio> kept = std::make_shared<KeptAudio>();
  /// Half a second at 24 kHz: the mixer resamples it to its own rate.
  std::shared_ptr<AudioClip> music = std::make_shared<AudioClip>(1, 24000, Tone(0.5f, 24000));
  Ref<AudioSource> source = Node::Create("music")->AddComponent<AudioSource>();
};

TEST_F(AudioSources, PlayPauseAndResumeAreHeardInRealTime) {
  EXPECT_EQ(Heard(), 0);
  source->Play();
  EXPECT_NEAR(Heard(), 0.5f / std::numbers::sqrt2_v<float>, 0.01f);
  EXPECT_NEAR(source->Time(), 0.1, 1e-6);
  // The clock's scale does not slow the music.
  Time::SetScale(0.5f);
  Heard();
  Time::SetScale(1);
  EXPECT_NEAR(source->Time(), 0.2, 1e-6);

  source->Pause();
  EXPECT_EQ(Heard(3), 0);
  EXPECT_TRUE(source->IsPaused());
  source->Resume();
  // The second call must change nothing: the place moves on by a single frame, from 0.2 to 0.3.
  source->Resume();
  EXPECT_GT(Heard(), 0.3f);
  EXPECT_NEAR(source->Time(), 0.3, 1e-6);
  // It loops; and ten frames of 0.1 s have made 1 s of sound.
  Heard(3);
  // Three more frames lead from 0.3 to 0.6, and the clip is 0.5 s long, so the place wraps to 0.1.
  EXPECT_NEAR(source->Time(), 0.1, 1e-6);
  EXPECT_NEAR(kept->Seconds(), 1.0, 1e-3);

  source->loop = false;
  // From 0.1, four frames reach the end of the clip, where a source that doesn't loop stops by
  // itself.
  Heard(4);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Heard(), 0);
  // Resume does not start what was never paused.
  source->Resume();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSources, TheMixersLevelsAndTheSourcesSwitchDecideWhatIsHeard) {
  const auto mixer = RoomMixer();
  source->output = mixer->FindMatchingGroups("Music").front();
  source->Play();
  const float full = Heard();
  mixer->SetLevel("MusicVolume", -20);
  // -20 dB is a factor of 0.1. Dividing by the full loudness leaves the gain alone to be checked.
  EXPECT_NEAR(Heard() / full, 0.1f, 1e-3f);
  mixer->SetLevel("MasterVolume", AudioMixer::MIN_DECIBELS);
  EXPECT_EQ(Heard(), 0);
  // Both levels go back to 0 dB so that the last check can compare with the full loudness again.
  mixer->SetLevel("MasterVolume", 0);
  mixer->SetLevel("MusicVolume", 0);

  // Switched off, the source is silent and keeps its place.
  const double at = source->Time();
  source->SetEnabled(false);
  EXPECT_EQ(Heard(2), 0);
  EXPECT_EQ(source->Time(), at);
  source->SetEnabled(true);
  EXPECT_NEAR(Heard(), full, 1e-3f);
}

TEST_F(AudioSources, OneShotsPlayOnceOverTheMusic) {
  const auto click = std::make_shared<AudioClip>(2, 48000, std::vector<float>(9600, 0.25f));  // 0.1 s, both sides
  // The volume of 2 doubles the samples from 0.25 to 0.5. The source is set to loop, yet the next
  // frame must be silent, because one-shots don't follow that setting.
  source->PlayOneShot(click, 2);
  // Alone, and once: a constant half.
  EXPECT_NEAR(Heard(), 0.5f, 1e-4f);
  EXPECT_EQ(Heard(), 0);
  source->Play();
  const float music = Heard();
  source->PlayOneShot(click);
  source->PlayOneShot(click);
  // Two clicks at once add up to a constant 0.5 under the tone, which gives about 0.61 against
  // 0.354 for the music alone.
  EXPECT_GT(Heard(), music * 1.2f);
  EXPECT_NEAR(Heard(), music, 0.01f);
  source->PlayOneShot(click);
  // Stop has to end the one-shot too, not just the music.
  source->Stop();
  EXPECT_EQ(Heard(), 0);
}

TEST(KeptAudios, KeepTheLatestSecondsAndMeasureByTheTimeWritten) {
  KeptAudio kept(1);
  const std::vector<float> loud(AudioOutput::OUTPUT_RATE * AudioOutput::OUTPUT_CHANNELS / 2, 0.5f);
  const std::vector<float> quiet(loud.size(), 0.25f);
  // Even halves are loud and odd ones quiet, so 2 to 2.5 s is loud and 1.5 to 2 s quiet. Just the
  // last second is kept, but Seconds counts all 2.5 written, and times outside the kept part
  // measure 0.
  for (int half = 0; half < 5; ++half) kept.Write(half % 2 ? quiet : loud);
  EXPECT_DOUBLE_EQ(kept.Seconds(), 2.5);
  EXPECT_FLOAT_EQ(kept.Loudness(2, 2.5), 0.5f);
  EXPECT_FLOAT_EQ(kept.Loudness(1.5, 2), 0.25f);
  EXPECT_EQ(kept.Loudness(0, 0.5), 0) << "dropped";
  EXPECT_EQ(kept.Loudness(2.5, 3), 0) << "not yet written";
}

TEST_F(AudioSources, WithoutAnOutputNothingIsMixed) {
  source->Play();
  Audio::SetOutput(nullptr);
  Step();
  // With no output the source's place stands still even though it was told to play, as it moves on
  // by being mixed.
  EXPECT_EQ(source->Time(), 0);
  EXPECT_EQ(kept->Seconds(), 0);
}

}  // namespace
}  // namespace Velmor
