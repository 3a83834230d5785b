// Where the engine's mix goes: interleaved stereo at OUTPUT_RATE, each frame's worth once the frame has run.
//
// The stand-in's window plays it through SDL2 and its headless runs keep it (KeptAudio); on a phone the platform's
// audio output takes it. Without an output nothing is mixed.
#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Velmor {

class AudioOutput {
public:
  static constexpr int OUTPUT_RATE = 48000;
  static constexpr int OUTPUT_CHANNELS = 2;

  virtual ~AudioOutput() = default;
  /// Main thread. Left and right, frame after frame, each sample between -1 and 1.
  virtual void Write(std::span<const float> samples) = 0;
};

/// Keeps all that is heard, so that it can be measured.
class KeptAudio : public AudioOutput {
public:
  void Write(std::span<const float> samples) override {
    m_samples.insert(m_samples.end(), samples.begin(), samples.end());
  }

  std::span<const float> Samples() const { return m_samples; }
  double Seconds() const { return static_cast<double>(m_samples.size()) / OUTPUT_CHANNELS / OUTPUT_RATE; }
  /// The root mean square of both channels from one moment to another, in seconds from the first sample kept.
  /// 0 for silence; a full-scale sine wave gives 0.707.
  float Loudness(double from, double to) const;

private:
  std::vector<float> m_samples;
};

}  // namespace Velmor
