/*
 * Draws captioned thumbnails onto one opaque page. Add shrinks a picture at once, so that
 * full-size pixels are not kept, and Compose sizes the page from the number of entries, then
 * pastes and labels them cell by cell. Blending works on premultiplied colours, while images hold
 * straight alpha in four bytes a pixel; PixelAt converts between the two.
 */
#include "standin/host/journey/contact_sheet.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/io/encoding.h"
#include "engine/text/typeface.h"

namespace Standin {
namespace {

using namespace Velmor;

constexpr int CELL_WIDTH = 270;
constexpr int PICTURE_HEIGHT = 480;
constexpr int CAPTION_HEIGHT = 48;
constexpr int GAP = 24;
constexpr int MAX_COLUMNS = 6;
constexpr int TEXT_SIZE = 16;

// Colours here are premultiplied, from 0 to 1.
const Vec4 PAPER{0.96f, 0.96f, 0.97f, 1};
const Vec4 BEHIND_PICTURES{0.85f, 0.86f, 0.89f, 1};
const Vec4 TITLE_INK{0.12f, 0.13f, 0.16f, 1};
const Vec4 SUBTITLE_INK{0.48f, 0.5f, 0.55f, 1};

size_t Offset(const Image& image, int x, int y) { return (static_cast<size_t>(y) * image.width + x) * 4; }

// Dividing alpha by 255 once more scales the colour bytes and premultiplies them in one step:
// bytes 255, 0, 0, 51 give alpha 0.2 and red 0.2.
Vec4 PixelAt(const Image& image, int x, int y) {
  const uint8_t* bytes = &image.pixels[Offset(image, x, y)];
  const float alpha = bytes[3] / 255.0f;
  return {Vec3(bytes[0], bytes[1], bytes[2]) * (alpha / 255), alpha};
}

/// Paints over an opaque image.
void Paint(Image& image, int x, int y, const Vec4& color) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  // The result is stored without dividing by alpha, which is right only while the image below, or
  // the colour itself, is opaque. Adding 0.5 rounds to the nearest byte.
  const Vec4 blend = color + PixelAt(image, x, y) * (1 - color.a);
  for (int i = 0; i < 4; ++i) image.pixels[Offset(image, x, y) + i] = static_cast<uint8_t>(blend[i] * 255 + 0.5f);
}

Image Filled(int width, int height, const Vec4& color) {
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) Paint(image, x, y, color);
  }
  return image;
}

/// The mean of the pixels of `picture` that one pixel of `thumbnail` covers.
Vec4 MeanUnder(const Image& picture, const Image& thumbnail, int x, int y) {
  // From 750 pixels to 270, column 0 covers source columns 0 and 1, and column 1 covers 2 to 4, so
  // neighbours neither overlap nor leave gaps. When a picture is enlarged the range could be
  // empty, so the end is kept at least one past the start, which also keeps the divisor above
  // zero.
  const int left = x * picture.width / thumbnail.width;
  const int top = y * picture.height / thumbnail.height;
  const int right = std::max((x + 1) * picture.width / thumbnail.width, left + 1);
  const int bottom = std::max((y + 1) * picture.height / thumbnail.height, top + 1);
  Vec4 sum{0};
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) sum += PixelAt(picture, column, row);
  }
  return sum / static_cast<float>((right - left) * (bottom - top));
}

// Fits the picture into the cell and keeps its shape, up to rounding: 750 by 1334 becomes 269 by
// 480, and 1334 by 750 becomes 270 by 151. Both sides of the picture must be above zero, as each
// is a divisor.
Image Thumbnail(const Image& picture) {
  const int width = std::clamp(picture.width * PICTURE_HEIGHT / picture.height, 1, CELL_WIDTH);
  const int height = std::clamp(picture.height * CELL_WIDTH / picture.width, 1, PICTURE_HEIGHT);
  Image thumbnail = Filled(width, height, BEHIND_PICTURES);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) Paint(thumbnail, x, y, MeanUnder(picture, thumbnail, x, y));
  }
  return thumbnail;
}

// Copies whole rows with no clipping, unlike Paint, so the picture must lie wholly inside the
// sheet.
void Paste(Image& sheet, const Image& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(&picture.pixels[Offset(picture, 0, y)], picture.width * 4, &sheet.pixels[Offset(sheet, left, top + y)]);
  }
}

void Write(Image& sheet, Typeface& face, const std::string& text, int left, int baseline, const Vec4& ink) {
  float pen = 0;
  for (const ShapedGlyph& glyph : face.Shape(ToUtf32(text))) {
    const int origin = left + static_cast<int>(pen + 0.5f);
    // The pen moves on before the width is tested, so a glyph whose advance would pass the cell's
    // edge is left out with all that follow it.
    pen += glyph.advance * TEXT_SIZE;
    if (pen > CELL_WIDTH) return;
    const GlyphBitmap bitmap = face.Rasterise(glyph.id, TEXT_SIZE);
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        const float coverage = bitmap.coverage[y * bitmap.width + x] / 255.0f;
        // Bitmap row 0 is the lowest, so rows go up the sheet as y grows. Coverage scales the
        // ink's alpha along with its colour, as premultiplied blending needs.
        Paint(sheet, origin + bitmap.left + x, baseline - bitmap.bottom - y, ink * coverage);
      }
    }
  }
}

}  // namespace

void ContactSheet::Add(const Image& picture, std::string title, std::string subtitle) {
  m_entries.push_back({Thumbnail(picture), std::move(title), std::move(subtitle)});
}

Image ContactSheet::Compose() const {
  constexpr int COLUMN_STEP = CELL_WIDTH + GAP;
  constexpr int ROW_STEP = PICTURE_HEIGHT + CAPTION_HEIGHT + GAP;
  const int count = static_cast<int>(m_entries.size());
  const int columns = std::clamp(count, 1, MAX_COLUMNS);
  // Rounds up: 7 entries make 6 columns and 2 rows. With no entries there is one column and no
  // row, which leaves a blank strip.
  const int rows = (count + columns - 1) / columns;
  Image sheet = Filled(GAP + columns * COLUMN_STEP, GAP + rows * ROW_STEP, PAPER);

  const std::shared_ptr<Typeface> face = Typeface::Find("Noto Sans CJK SC", "Regular", TEXT_SIZE);
  for (int i = 0; i < count; ++i) {
    const Entry& entry = m_entries[i];
    const int left = GAP + i % columns * COLUMN_STEP;
    const int bottom = GAP + i / columns * ROW_STEP + PICTURE_HEIGHT;
    // Thumbnails stand on a common bottom line, so that captions in a row line up whatever the
    // pictures' heights.
    Paste(sheet, entry.thumbnail, left, bottom - entry.thumbnail.height);
    if (!face) continue;
    Write(sheet, *face, entry.title, left, bottom + CAPTION_HEIGHT / 2, TITLE_INK);
    Write(sheet, *face, entry.subtitle, left, bottom + CAPTION_HEIGHT - 2, SUBTITLE_INK);
  }
  return sheet;
}

}  // namespace Standin
