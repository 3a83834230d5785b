/*
 * Encodes one small two-band picture as PNG, lossless WebP and JPEG and checks what DecodeImage
 * makes of the bytes, whole, cut short or with a forged size. PNG goes through the engine's own
 * EncodePng; the two helpers call libwebp and libjpeg directly.
 */
#include "engine/io/image.h"

#include <gmock/gmock.h>

#include <cstdio>

#include <jpeglib.h>
#include <webp/encode.h>

namespace Velmor {
namespace {

/// Red above, half-transparent blue below.
Image TwoBands() {
  Image image{32, 32};
  for (int i = 0; i < 32 * 16; ++i) image.pixels.insert(image.pixels.end(), {255, 0, 0, 255});
  for (int i = 0; i < 32 * 16; ++i) image.pixels.insert(image.pixels.end(), {0, 0, 255, 128});
  return image;
}

std::string EncodeWebp(const Image& image) {
  uint8_t* data = nullptr;
  // The stride is in bytes, four per pixel. This call may change the colour of pixels with alpha
  // 0; TwoBands has none, so an exact comparison holds.
  const size_t size = WebPEncodeLosslessRGBA(image.pixels.data(), image.width, image.height, image.width * 4, &data);
  std::string bytes(data, data + size);
  WebPFree(data);
  return bytes;
}

// Takes a copy because libjpeg's row pointers are not const.
std::string EncodeJpeg(Image image) {
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  // With a null buffer and size 0, libjpeg allocates the memory itself, so the caller frees it
  // with free. Pointer and size are final only after jpeg_finish_compress.
  jpeg_mem_dest(&jpeg, &data, &size);
  jpeg.image_width = image.width;
  jpeg.image_height = image.height;
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < image.height; ++y) {
    JSAMPROW row = &image.pixels[size_t(y) * image.width * 4];
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string bytes(data, data + size);
  std::free(data);
  return bytes;
}

TEST(Image, LosslessFormatsKeepEveryPixel) {
  EXPECT_EQ(DecodeImage(EncodePng(TwoBands())).pixels, TwoBands().pixels);
  EXPECT_EQ(DecodeImage(EncodeWebp(TwoBands())).pixels, TwoBands().pixels);
}

TEST(Image, JpegComesOutOpaqueWithTheTopRowFirst) {
  const Image image = DecodeImage(EncodeJpeg(TwoBands()));
  ASSERT_EQ(image.pixels.size(), TwoBands().pixels.size());
  EXPECT_NEAR(image.pixels[0], 255, 4);
  // The last pixel is RGBA, so end()[-2] is its blue and back() its alpha. JPEG stores no alpha:
  // the 128 that went in comes back as 255.
  EXPECT_NEAR(image.pixels.end()[-2], 255, 4);
  EXPECT_EQ(image.pixels.back(), 255);
}

TEST(Image, TruncatedFilesFail) {
  for (const std::string& file : {EncodePng(TwoBands()), EncodeWebp(TwoBands()), EncodeJpeg(TwoBands())}) {
    // The last bytes of a PNG only close the file.
    for (size_t size = 0; size + 12 < file.size(); ++size) {
      // The closing IEND chunk takes 12 bytes, so the longest PNG prefix tried lacks the last byte
      // of the chunk before it.
      EXPECT_THROW(DecodeImage(file.substr(0, size)), ImageError) << size << " of " << file.size();
    }
  }
}

TEST(Image, SizesAreChecked) {
  std::string jpeg = EncodeJpeg(TwoBands());
  // After the marker FF C0 come two bytes of length and one of precision, so height and width
  // start at offset 5. 0x3FFF is 16383.
  jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x3F\xFF\x3F\xFF");
  EXPECT_THAT([&] { DecodeImage(jpeg); }, testing::ThrowsMessage<ImageError>("Unsupported image size 16383 x 16383"));
  // A 2 x 2 picture needs 16 bytes of pixels; this one has 4.
  EXPECT_THROW(EncodePng({2, 2, {1, 2, 3, 4}}), ImageError);
}

}  // namespace
}  // namespace Velmor
