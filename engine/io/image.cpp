/*
 * Turns PNG, JPEG and WebP files into RGBA pixels, and pixels back into PNG. The leading bytes
 * choose the decoder. Each decoder reads the size from the file's header and passes it through one
 * shared limit check before it allocates or decodes any pixels. The C libraries report failure by
 * return values or long jumps; all of these are turned into ImageError here, at a point where the
 * library's own memory still gets released.
 */
#include "engine/io/image.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
// After jpeglib.h, whose settings decide which messages exist.
#include <jerror.h>
#include <png.h>
#include <webp/decode.h>

namespace Velmor {
namespace {

constexpr size_t CHANNELS = 4;

size_t RowBytes(const Image& image) { return image.width * CHANNELS; }

Image AllocateImage(int64_t width, int64_t height) {
  // The sides are tested before the product, which in 64 bits cannot overflow then. 8192 x 4096
  // just passes and takes 134,217,728 bytes; 16384 x 4096 has twice the pixels and is refused,
  // though each side is allowed.
  if (width < 1 || height < 1 || width > Image::MAX_SIDE || height > Image::MAX_SIDE ||
      width * height > Image::MAX_PIXELS) {
    throw ImageError("Unsupported image size " + std::to_string(width) + " x " + std::to_string(height));
  }
  return {int(width), int(height), std::vector<uint8_t>(width * height * CHANNELS)};
}

Image DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  // Frees libpng's state on every way out, including a throw from AllocateImage.
  const std::unique_ptr<png_image, void (*)(png_imagep)> cleanup(&png, png_image_free);
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    Image image = AllocateImage(png.width, png.height);
    // Set only after the header is read, since that call fills in the file's own format. libpng
    // then converts whatever the file holds to four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    // Sixteen-bit files that do not state their encoding are taken as sRGB; libpng would otherwise
    // take them as linear, and they would come out brighter.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return image;
  }
  throw ImageError(std::string("Damaged PNG: ") + png.message);
}

/// libjpeg reports an error by a long jump, so all that must outlive one is a member.
class JpegDecoder {
public:
  // Also right when creation failed or never ran: the struct starts zeroed, and libjpeg skips one
  // without a memory manager.
  ~JpegDecoder() { jpeg_destroy_decompress(&m_jpeg); }

  Image Decode(std::string_view bytes) {
    // This fills in all the default handlers, so the two replacements must come after it.
    m_jpeg.err = jpeg_std_error(&m_errors);
    m_jpeg.client_data = this;
    m_errors.error_exit = Fail;
    m_errors.emit_message = Warn;
    // Must stand before the first libjpeg call that can fail. Fail jumps back here, and the
    // exception is thrown from this C++ frame rather than through libjpeg's C frames.
    if (setjmp(m_onError)) throw ImageError(std::string("Damaged JPEG: ") + m_message);

    jpeg_create_decompress(&m_jpeg);
    jpeg_mem_src(&m_jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&m_jpeg, TRUE);
    m_image = AllocateImage(m_jpeg.image_width, m_jpeg.image_height);
    // Reading the header sets a default colour space, so this belongs between it and the start.
    // The file has no alpha; libjpeg fills it as opaque.
    m_jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&m_jpeg);
    while (m_jpeg.output_scanline < m_jpeg.output_height) {
      JSAMPROW row = &m_image.pixels[m_jpeg.output_scanline * RowBytes(m_image)];
      jpeg_read_scanlines(&m_jpeg, &row, 1);
    }
    // A member is not moved from implicitly, so without std::move the pixels would be copied.
    return std::move(m_image);
  }

private:
  [[noreturn]] static void Fail(j_common_ptr jpeg) {
    auto& decoder = *static_cast<JpegDecoder*>(jpeg->client_data);
    // The message goes into a member because the jump abandons the frames between here and Decode.
    // libjpeg requires that this handler does not return.
    jpeg->err->format_message(jpeg, decoder.m_message);
    std::longjmp(decoder.m_onError, 1);
  }

  /// Cameras write many harmless oddities, but a file that ends early would come out half grey.
  static void Warn(j_common_ptr jpeg, int /*level*/) {
    if (jpeg->err->msg_code == JWRN_JPEG_EOF) Fail(jpeg);
  }

  jpeg_decompress_struct m_jpeg{};
  jpeg_error_mgr m_errors{};
  std::jmp_buf m_onError;
  char m_message[JMSG_LENGTH_MAX] = {};
  Image m_image;
};

Image DecodeWebp(std::string_view bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  int width = 0;
  int height = 0;
  // Reads only the header, so an oversized picture is refused before its pixels are decoded.
  if (WebPGetInfo(data, bytes.size(), &width, &height)) {
    Image image = AllocateImage(width, height);
    if (WebPDecodeRGBAInto(data, bytes.size(), image.pixels.data(), image.pixels.size(), int(RowBytes(image)))) {
      return image;
    }
  }
  throw ImageError("Damaged WebP");
}

void AppendPngBytes(png_structp png, png_bytep data, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

bool WritePng(png_structp png, png_infop info, const Image& image, std::string& bytes) {
  // A libpng error comes back here as a second return. The output string and both structs belong
  // to EncodePng, which cleans up after either result.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &bytes, AppendPngBytes, [](png_structp) {});
  // Six times as fast as the defaults, for 40% more bytes.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) png_write_row(png, &image.pixels[y * RowBytes(image)]);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

ImageFormat DetectImageFormat(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return ImageFormat::Png;
  if (bytes.starts_with("\xFF\xD8\xFF")) return ImageFormat::Jpeg;
  // Bytes 4 to 7 hold the length of the RIFF data, so they are skipped. The size test comes before
  // substr, which throws when it starts beyond the end.
  if (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP") return ImageFormat::Webp;
  return ImageFormat::Unknown;
}

Image DecodeImage(std::string_view bytes) {
  switch (DetectImageFormat(bytes)) {
    case ImageFormat::Png: return DecodePng(bytes);
    case ImageFormat::Jpeg: return JpegDecoder().Decode(bytes);
    case ImageFormat::Webp: return DecodeWebp(bytes);
    case ImageFormat::Unknown: break;
  }
  throw ImageError("Not a PNG, JPEG or WebP image");
}

std::string EncodePng(const Image& image) {
  // WritePng reads rows by the stated size alone, so this keeps it inside the vector: 2 x 2 needs
  // exactly 16 bytes.
  if (image.width < 1 || image.height < 1 || image.pixels.size() != RowBytes(image) * image.height) {
    throw ImageError("The pixels do not fit the image's size");
  }
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // A failed png_create_write_struct shows up here too, as libpng gives no info struct for a null
  // one. The destroy call accepts null for either.
  const bool written = info && WritePng(png, info, image, bytes);
  png_destroy_write_struct(&png, &info);
  if (!written) throw ImageError("Cannot encode the image as PNG");
  return bytes;
}

}  // namespace Velmor
