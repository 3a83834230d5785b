/*
 * Encodes interleaved float samples as one Ogg Vorbis file held in memory. Building the Encoder
 * puts the three header packets first; the samples then go in by chunks, and after each chunk the
 * finished blocks become packets, the packets fill pages, and full pages are appended to the file
 * string. A write of zero frames ends the sound, and a last flush brings out the page still being
 * filled.
 */
#include "standin/art/sound/ogg_vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace Standin {
namespace {

/// The encoder's state, cleared in the reverse of the order it was made in.
struct Encoder {
  // The dsp state keeps a pointer to info, and the block one to dsp, so the object must stay where
  // it was built.
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  std::string file;

  Encoder(int channels, int rate, float quality) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
      // No destructor runs for an object whose constructor throws, so info is cleared here.
      vorbis_info_clear(&info);
      throw std::invalid_argument("the encoder takes no such sound");
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    // A fixed serial number, so that the content is the same from build to build.
    ogg_stream_init(&stream, 0x4b69766f);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing ends a page even when it is not full, so that the sound starts on a page of its
    // own.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) Append(page);
  }

  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }

  void Append(const ogg_page& page) {
    file.append(reinterpret_cast<const char*>(page.header), page.header_len);
    file.append(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  /// Hands the analysed blocks on as pages.
  void Drain() {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // With no packet passed in, the output goes through the bitrate manager, which the inner
      // loop empties.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream, &page) != 0) Append(page);
      }
    }
  }
};

}  // namespace

std::string EncodeOggVorbis(std::span<const float> samples, int channels, int rate, float quality) {
  if (channels < 1 || channels > 2 || samples.size() % channels != 0)
    throw std::invalid_argument("samples come in one or two channels");
  Encoder encoder(channels, rate, quality);
  constexpr size_t CHUNK = 4096;
  const size_t frames = samples.size() / channels;
  for (size_t start = 0; start < frames; start += CHUNK) {
    // For 10000 frames the chunks are 4096, 4096 and 1808.
    const size_t count = std::min(CHUNK, frames - start);
    float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
    for (size_t frame = 0; frame < count; ++frame)
      for (int channel = 0; channel < channels; ++channel)
        buffer[channel][frame] = samples[(start + frame) * channels + channel];
    vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
    encoder.Drain();
  }
  vorbis_analysis_wrote(&encoder.dsp, 0);  // the end of the stream
  encoder.Drain();
  ogg_page page;
  while (ogg_stream_flush(&encoder.stream, &page) != 0) encoder.Append(page);
  return std::move(encoder.file);
}

}  // namespace Standin
