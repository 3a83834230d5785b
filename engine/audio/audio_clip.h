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
  /// Longer sounds are refused, since a clip is kept whole in memory: ten minutes of stereo at 48 kHz is 230 MB.
  static constexpr double MAX_SECONDS = 600;

  /// Decodes an Ogg Vorbis file. Throws Error for bytes that are not one, or that hold more than one or two channels
  /// or longer than MAX_SECONDS.
  static std::shared_ptr<AudioClip> FromOggVorbis(std::string_view bytes);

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
