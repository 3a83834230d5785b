/*
 * Plays a room's music through a source and a mixer that are handed in. Init stores them, routes
 * the source, and starts and pauses the first clip; after that PauseMusic and ResumeMusic switch
 * the same source. Volumes go to named mixer parameters, not to the source.
 */
#include "scenes/room/room_scene_audio.h"

#include "engine/core/node.h"
#include "runtime/log/log.h"
#include "scenes/room/room_scene_config.h"

namespace Kivo {

void RoomSceneAudio::Init(const RoomSceneConfigV2& roomConfig, Ref<AudioSource> audioSource,
                          std::shared_ptr<AudioMixer> audioMixer) {
  _audioMixer = std::move(audioMixer);
  _audioSource = std::move(audioSource);
  _audioClips = roomConfig.audioClips;
  // Null clips go first, so the emptiness check below also covers a list of nothing but nulls, and
  // front() is a real clip.
  std::erase(_audioClips, nullptr);
  if (!_audioMixer) return Log::d(TAG, "_audioMixer is null");
  if (!_audioSource) return Log::d(TAG, "_audioSource is null");
  if (_audioClips.empty()) return Log::d(TAG, "_audioClips is null or empty");

  const std::vector<AudioMixerGroup> groups = _audioMixer->FindMatchingGroups(MUSIC_GROUP);
  if (groups.empty()) {
    Log::e(TAG, "the mixer {0} has no group {1}; the music keeps its output", _audioMixer->name, MUSIC_GROUP);
  } else {
    musicAudioMixerGroup = groups.front();
    _audioSource->output = musicAudioMixerGroup;
  }
  PlayMusic(_audioClips.front());
  // The clip has to be started first, since PauseMusic acts only on a source that is playing.
  PauseMusic(ChangeMusicStateFrom::Init);
  // Full level, so that the music is heard once the host resumes it.
  SetMasterVolume(0);
  SetMusicVolume(0);
  SetSoundEffectVolume(0);
  SetIsPlayAudio(true);
}

void RoomSceneAudio::PauseMusic(ChangeMusicStateFrom from) {
  Log::d(TAG, "PauseMusic, from:{0} {1}", static_cast<int>(from), _audioSource ? _audioSource->GetNode().Name() : "");
  if (_audioSource && _audioSource->IsPlaying()) _audioSource->Pause();
}

void RoomSceneAudio::ResumeMusic(ChangeMusicStateFrom from) {
  Log::d(TAG, "ResumeMusic, from:{0}", static_cast<int>(from));
  if (_audioSource && !_audioSource->IsPlaying()) _audioSource->Resume();
}

void RoomSceneAudio::PlayMusic(std::shared_ptr<AudioClip> audioClip) {
  if (!_audioSource) return;
  _audioSource->clip = std::move(audioClip);
  _audioSource->Play();
}

// Uses the music's own source, and so the output that Init gave it.
void RoomSceneAudio::PlaySoundEffect(std::shared_ptr<AudioClip> audioClip) {
  if (_audioSource) _audioSource->PlayOneShot(std::move(audioClip));
}

// Switches the source component itself on or off; the mixer levels stay as they are.
void RoomSceneAudio::SetIsPlayAudio(bool isPlay) {
  if (_audioSource) _audioSource->SetEnabled(isPlay);
}

void RoomSceneAudio::SetLevel(const char* parameter, float volume) {
  if (_audioMixer && !_audioMixer->SetLevel(parameter, volume)) Log::d(TAG, "the mixer exposes no {0}", parameter);
}

// A missing mixer or parameter reads as 0, which is also full level, so a caller cannot tell the
// two apart.
float RoomSceneAudio::Level(const char* parameter) const {
  return _audioMixer ? _audioMixer->Level(parameter).value_or(0) : 0;
}

}  // namespace Kivo
