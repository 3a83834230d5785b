/*
 * A font file is opened here by two libraries: Find locates it through fontconfig, then gives the
 * same path and index to FreeType and HarfBuzz. That is why a glyph id from Shape can be handed to
 * Rasterise. Has and Shape go through the HarfBuzz font, and Shape yields lengths in ems.
 * Rasterise sets a pixel size on the FreeType face and reads its one glyph slot, so calls for one
 * typeface must not overlap.
 */
#include "engine/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Velmor {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

struct FontFile {
  std::string path;
  int index = 0;
};

const FcChar8* FcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

std::optional<FontFile> FindFile(const std::string& family, const std::string& style) {
  // A configuration of our own leaves the process-wide one to the host.
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  if (!config) return std::nullopt;
  const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, FcText(family));
  FcPatternAddString(wanted.get(), FC_STYLE, FcText(style));
  // A preference and no filter: FcFontMatch returns the nearest font there is, so Find tests again
  // that the face is scalable.
  FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result{};
  const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  // The path belongs to the match, so it is copied before that is freed.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

}  // namespace

struct Typeface::Handles {
  ~Handles() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);  // Closes the face too.
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
};

std::shared_ptr<Typeface> Typeface::Find(const std::string& family, const std::string& style, int samplingSize) {
  const std::optional<FontFile> file = FindFile(family, style);
  auto handles = std::make_unique<Handles>();
  if (!file || FT_Init_FreeType(&handles->library) != 0 ||
      FT_New_Face(handles->library, file->path.c_str(), file->index, &handles->face) != 0 ||
      !FT_IS_SCALABLE(handles->face)) {
    return nullptr;
  }
  const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file->path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), file->index));
  // HarfBuzz counts references: the font keeps its face, and the face the bytes, after the owners
  // here let go. A new font's scale is its units per em, which Shape divides by.
  handles->shaper = hb_font_create(face.get());
  return std::shared_ptr<Typeface>(new Typeface(std::move(handles), samplingSize));
}

Typeface::Typeface(std::unique_ptr<Handles> handles, int samplingSize)
    : m_handles(std::move(handles)), m_samplingSize(samplingSize) {}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(m_handles->shaper, character, &glyph);
}

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                      -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Left to guess, HarfBuzz takes the process's locale, and with it perhaps another country's forms of a character.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  // Fills in what is still unset, here the script, so direction and language have to be set first.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(m_handles->shaper, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = m_handles->face->units_per_EM;
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph id and cluster the index of a character in the text.
    // An advance of 500 in a font of 1000 units becomes 0.5.
    glyphs[i] = {.id = infos[i].codepoint,
                 .character = infos[i].cluster,
                 .advance = static_cast<float>(positions[i].x_advance) / em,
                 .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em};
  }
  return glyphs;
}

// FreeType takes the size in 64ths of a point, and at 72 dots per inch a point is a pixel: 96
// pixels are passed as 6144.
GlyphBitmap Typeface::Rasterise(uint32_t glyph, float pixelSize) {
  FT_Face face = m_handles->face;
  // Light hinting puts the many horizontal strokes of a Chinese character on pixel rows and leaves widths alone.
  if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * 64), 72, 72) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
    return {};
  }
  const FT_Bitmap& source = face->glyph->bitmap;
  GlyphBitmap bitmap;
  bitmap.width = static_cast<int>(source.width);
  bitmap.height = static_cast<int>(source.rows);
  bitmap.left = face->glyph->bitmap_left;
  // bitmap_top is the height of the top row above the baseline: 20 with 25 rows gives -5, for a
  // glyph that hangs below it.
  bitmap.bottom = face->glyph->bitmap_top - bitmap.height;
  // Last row first, since the bitmap starts at the top and the coverage at the bottom. The pitch
  // can exceed the width, so rows are copied one by one.
  for (ptrdiff_t row = bitmap.height - 1; row >= 0; --row) {
    const uint8_t* pixels = source.buffer + row * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
  }
  return bitmap;
}

}  // namespace Velmor
