/*
 * Decodes a whole Ogg Vorbis sound from memory into interleaved floats. FromOggVorbis gives
 * libvorbisfile a Reader, whose callbacks move a position through the bytes, checks the layout,
 * and then pulls blocks until the stream ends. What does not fit is refused with an Error before a
 * clip is made.
 */
#include "engine/audio/audio_clip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/error.h"

namespace Velmor {
namespace {

/// libvorbisfile reads through these from the bytes in memory.
struct Reader {
  std::string_view bytes;
  size_t at = 0;

  static size_t Read(void* into, size_t size, size_t count, void* source) {
    Reader& reader = *static_cast<Reader*>(source);
    // Near the end this hands over what is left, and then 0, which libvorbisfile takes as the end
    // of the file. The subtraction relies on Seek keeping `at` within the bytes.
    const size_t taken = std::min(size * count, reader.bytes.size() - reader.at);
    std::memcpy(into, reader.bytes.data() + reader.at, taken);
    reader.at += taken;
    return size ? taken / size : 0;
  }

  static int Seek(void* source, ogg_int64_t offset, int whence) {
    Reader& reader = *static_cast<Reader*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader.at)
                                                  : static_cast<ogg_int64_t>(reader.bytes.size());
    const ogg_int64_t to = base + offset;
    // The position just past the last byte is allowed, because libvorbisfile seeks there to learn
    // the length.
    if (to < 0 || to > static_cast<ogg_int64_t>(reader.bytes.size())) return -1;
    reader.at = static_cast<size_t>(to);
    return 0;
  }

  static long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }
};

}  // namespace

AudioClip::AudioClip(int channels, int rate, std::vector<float> samples)
    : m_channels(channels), m_rate(rate), m_samples(std::move(samples)) {
  VELMOR_ASSERT((channels == 1 || channels == 2) && rate > 0 && m_samples.size() % channels == 0);
}

std::shared_ptr<AudioClip> AudioClip::FromOggVorbis(std::string_view bytes, size_t maxSamples) {
  Reader reader{bytes};
  OggVorbis_File file;
  // There is no close callback, as the bytes belong to the caller.
  const ov_callbacks callbacks{&Reader::Read, &Reader::Seek, nullptr, &Reader::Tell};
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) throw Error("the sound is not Ogg Vorbis");
  // From here on the decoder is released on every way out, including the throws below.
  const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closing(&file, ov_clear);

  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate < 8000 || info->rate > 192000)
    throw Error("the sound has neither one nor two channels at a usual rate");
  const int channels = info->channels;
  const int rate = static_cast<int>(info->rate);

  std::vector<float> samples;
  for (;;) {
    float** decoded = nullptr;
    int section = 0;
    // Returns frames, not samples, and may give fewer than asked, so only 0 ends the loop. The
    // arrays belong to the decoder, hence the copy below.
    const long frames = ov_read_float(&file, &decoded, 4096, &section);
    if (frames == 0) break;
    if (frames < 0) throw Error("the sound is damaged");
    // A chained stream may change its layout part way; such files are not made for this engine.
    if (ov_info(&file, section)->channels != channels) throw Error("the sound changes its channels");
    // Tested before the block is added, and counted over all channels: with 9000 samples held and
    // a limit of 10000, 512 stereo frames add 1024 and are refused.
    if (samples.size() + static_cast<size_t>(frames) * channels > maxSamples) throw Error("the sound is too long");
    for (long frame = 0; frame < frames; ++frame)
      for (int channel = 0; channel < channels; ++channel)
        samples.push_back(std::clamp(decoded[channel][frame], -1.0f, 1.0f));
  }
  return std::make_shared<AudioClip>(channels, rate, std::move(samples));
}

}  // namespace Velmor
