// A sound, decoded once: interleaved samples of one or two channels, between -1 and 1.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace Velmor {

class AudioClip : public Asset {
public:
  /// A clip is kept whole in memory, so larger ones are refused: ten minutes of stereo at 48 kHz, 230 MB.
  static constexpr size_t MAX_SAMPLES = size_t{600} * 48000 * 2;

  /// Decodes an Ogg Vorbis file. Throws Error for bytes that are not one, or that hold other than one or two channels,
  /// or more than `maxSamples` samples.
  static std::shared_ptr<AudioClip> FromOggVorbis(std::string_view bytes, size_t maxSamples = MAX_SAMPLES);

  /// `samples` holds `channels` values for each frame.
  AudioClip(int channels, int rate, std::vector<float> samples);

  int Channels() const { return m_channels; }
  /// Frames each second.
  int Rate() const { return m_rate; }
  size_t Frames() const { return m_samples.size() / m_channels; }
  double Seconds() const { return static_cast<double>(Frames()) / m_rate; }
  std::span<const float> Samples() const { return m_samples; }

protected:
  void OnUnload() override { m_samples = {}; }

private:
  int m_channels;
  int m_rate;
  std::vector<float> m_samples;
};

}  // namespace Velmor
