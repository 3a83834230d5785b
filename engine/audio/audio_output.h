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

/// Keeps what is heard, so that it can be measured: the last `keptSeconds` of it, at 384 KB a second.
class KeptAudio : public AudioOutput {
public:
  explicit KeptAudio(double keptSeconds = 60)
      : m_keptSamples(static_cast<size_t>(keptSeconds * OUTPUT_RATE) * OUTPUT_CHANNELS) {}

  void Write(std::span<const float> samples) override;

  /// All the time written, kept or not.
  double Seconds() const { return static_cast<double>(m_dropped + m_samples.size()) / OUTPUT_CHANNELS / OUTPUT_RATE; }
  /// The root mean square of both channels from one moment to another, in seconds from the first sample written, over
  /// what is still kept of that time. 0 for silence; a full-scale sine wave gives 0.707.
  float Loudness(double from, double to) const;

private:
  size_t m_keptSamples;
  size_t m_dropped = 0;
  std::vector<float> m_samples;
};

}  // namespace Velmor
