// The room's music. The loading scene brings the source and the mixer, and each room scene its clips: the set-up
// routes the source into the mixer's "Music" group, loads the first clip and leaves it paused, so that the music plays
// only once the host resumes it. Levels are in decibels, 0 dB full.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "runtime/namespaces.h"

namespace Kivo {

class RoomSceneConfigV2;

class RoomSceneAudio : public Component {
public:
  static constexpr char TAG[] = "RoomSceneAudio";
  static constexpr char MUSIC_GROUP[] = "Music";
  static constexpr char MASTER_VOLUME[] = "MasterVolume";
  static constexpr char MUSIC_VOLUME[] = "MusicVolume";
  static constexpr char SOUND_EFFECT_VOLUME[] = "SoundEffectVolume";

  /// Where a pause or a resume comes from, for the logs.
  enum class ChangeMusicStateFrom { Init = 0, AnimState = 1, NativeCall = 2 };

  /// Without a mixer, a source or clips, it stops there with a note. A mixer without a "Music" group is logged and
  /// the source keeps its output, and the rest goes on.
  void Init(const RoomSceneConfigV2& roomConfig, Ref<AudioSource> audioSource, std::shared_ptr<AudioMixer> audioMixer);

  void PauseMusic(ChangeMusicStateFrom from);
  void ResumeMusic(ChangeMusicStateFrom from);
  void PlayMusic(std::shared_ptr<AudioClip> audioClip);
  void PlaySoundEffect(std::shared_ptr<AudioClip> audioClip);
  void SetIsPlayAudio(bool isPlay);

  void SetMasterVolume(float volume) { SetLevel(MASTER_VOLUME, volume); }
  void SetMusicVolume(float volume) { SetLevel(MUSIC_VOLUME, volume); }
  void SetSoundEffectVolume(float volume) { SetLevel(SOUND_EFFECT_VOLUME, volume); }
  /// In decibels; 0 without a mixer or such a parameter.
  float GetMasterVolume() const { return Level(MASTER_VOLUME); }
  float GetMusicVolume() const { return Level(MUSIC_VOLUME); }
  float GetSoundEffectVolume() const { return Level(SOUND_EFFECT_VOLUME); }

  Ref<AudioSource> Source() const { return _audioSource; }

private:
  void SetLevel(const char* parameter, float volume);
  float Level(const char* parameter) const;

  std::vector<std::shared_ptr<AudioClip>> _audioClips;
  std::shared_ptr<AudioMixer> _audioMixer;
  Ref<AudioSource> _audioSource;
  AudioMixerGroup musicAudioMixerGroup;
};

}  // namespace Kivo
