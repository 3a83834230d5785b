// Plays clips into a mixer group, or straight to the output without one:
//
//   source->clip = music;
//   source->output = mixer->FindMatchingGroups("Music").front();
//   source->Play();
//
// A source that is disabled, or on an inactive node, is silent but keeps its place, and goes on as it was when it is
// enabled again. Playback runs in real time, with the clock's scale or pauses of the game not applying.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace Velmor {

class AudioSource : public Component {
public:
  std::shared_ptr<AudioClip> clip;
  AudioMixerGroup output;
  /// A factor, 1 for the clip as it is.
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;

  /// From the start of `clip`.
  void Play();
  void Stop();
  /// Holds the clip where it is; nothing when it is not playing.
  void Pause();
  /// Carries on from where Pause held it; nothing when nothing was paused.
  void Resume();
  /// Whether the clip is playing, paused or not.
  bool IsPlaying() const { return m_state == State::Playing; }
  bool IsPaused() const { return m_state == State::Paused; }
  /// Seconds into the clip.
  double Time() const;

  /// Plays `sound` once over whatever else the source plays, at `scale` times its volume; Stop ends these too.
  void PlayOneShot(std::shared_ptr<AudioClip> sound, float scale = 1);

  /// Adds this frame's sound into `mix` (interleaved stereo at the output's rate) and moves on.
  void MixInto(std::span<float> mix);

protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  enum class State { Stopped, Playing, Paused };
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double frame = 0;  // Where it is in the clip, in the clip's frames.
    float scale = 1;
  };

  /// False once the voice has come to its end.
  static bool Advance(Voice& voice, std::span<float> mix, float gain, bool loop);

  State m_state = State::Stopped;
  Voice m_voice;
  std::vector<Voice> m_oneShots;
};

}  // namespace Velmor
