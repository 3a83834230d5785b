// Sound files for the sample content, made from samples.
#pragma once

#include <span>
#include <string>

namespace Standin {

/// An Ogg Vorbis file of interleaved samples between -1 and 1, of one or two channels, at a quality between -0.1
/// and 1 (0.4 is about 128 kbit/s for stereo at 44.1 kHz). The same samples make the same bytes.
std::string EncodeOggVorbis(std::span<const float> samples, int channels, int rate, float quality = 0.4f);

}  // namespace Standin
