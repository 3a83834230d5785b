/*
 * Rich text becomes one mesh here. ParseRichText keeps a stack of looks and yields runs; Build
 * lays each run out by itself, sets the runs of a line side by side on one baseline, and makes a
 * quad for each glyph with ink, turning points into metres as it does. Quads are grouped by atlas
 * page, with a submesh and a material for each. m_built records that this has happened: SetText
 * and OnCreate consult it, while Refresh builds regardless.
 */
#include "engine/text/world_text.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/world.h"
#include "engine/render/color32.h"
#include "engine/render/placement.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/typeface.h"

namespace Velmor {
namespace {

/// The one size at which its glyphs are rasterised, in pixels to the em.
constexpr float RASTER_SIZE = 96;
constexpr float LINE_SPACING = 1.2f;

struct Look {
  float size;
  bool bold;
  Color color;
};

/// What a tag does to the look, or false for text that is no tag of ours.
bool Apply(std::string_view tag, std::vector<Look>& looks) {
  // A closing tag takes off the newest look. The first look stays even under a surplus tag, so
  // looks.back() has something to return.
  const auto closing = [&](std::string_view name) {
    if (tag != name) return false;
    if (looks.size() > 1) looks.pop_back();
    return true;
  };
  if (closing("/size") || closing("/b") || closing("/color")) return true;
  Look next = looks.back();
  if (tag == "b") {
    next.bold = true;
  } else if (tag.starts_with("size=")) {
    std::string_view value = tag.substr(5);
    // The sign is taken off here because from_chars refuses a plus. From size 10, +6 gives 16, -2
    // gives 8 and 40 gives 40; a value with characters left over, such as 4x, is no tag.
    const char sign = value.empty() ? 0 : value.front();
    if (sign == '+' || sign == '-') value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size()) return false;
    next.size = sign == '+' ? next.size + number : sign == '-' ? next.size - number : number;
    next.size = std::max(next.size, 1.0f);
  } else if (tag.starts_with("color=")) {
    const std::optional<Color> parsed = Color::Parse(tag.substr(6));
    if (!parsed) return false;
    next.color = *parsed;
  } else {
    return false;
  }
  looks.push_back(next);
  return true;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float size, const Color& color) {
  std::vector<Look> looks{{std::max(size, 1.0f), false, color}};
  std::vector<TextRun> runs;
  bool newLine = false;
  const auto append = [&](std::string_view piece) {
    const Look& look = looks.back();
    // A line feed keeps pieces apart even when they look the same; otherwise a refused bracket
    // rejoins the text around it.
    if (!runs.empty() && !newLine && runs.back().size == look.size && runs.back().bold == look.bold &&
        runs.back().color == look.color) {
      runs.back().text += piece;
    } else {
      runs.push_back({std::string(piece), look.size, look.bold, look.color, newLine});
    }
    newLine = false;
  };
  while (!text.empty()) {
    const size_t special = text.find_first_of("<\n");
    // The piece may be empty and is added even so: with two line feeds in a row, the empty piece
    // between them becomes the run that carries the blank line.
    append(text.substr(0, special));
    if (special == std::string_view::npos) break;
    text.remove_prefix(special);
    if (text.front() == '\n') {
      newLine = true;
      text.remove_prefix(1);
      continue;
    }
    const size_t close = text.find('>');
    if (close != std::string_view::npos && Apply(text.substr(1, close - 1), looks)) {
      text.remove_prefix(close + 1);
    } else {
      // Just the bracket is consumed. A stray one pairs with the end of the next real tag and is
      // refused; scanning on from the character after it still finds that tag.
      append(text.substr(0, 1));
      text.remove_prefix(1);
    }
  }
  std::erase_if(runs, [](const TextRun& run) { return run.text.empty() && !run.breaksBefore; });
  return runs;
}

WorldText::WorldText() {
  castsShadows = false;
  receivesShadows = false;
  m_values.SetColor("_Color", Color::White());
}

// Members are listed by hand, so a new one has to be added here. m_built comes along, so OnCreate
// does not lay out a copy of finished text again.
WorldText::WorldText(const WorldText& original)
    : Renderer(original),
      text(original.text),
      fontSize(original.fontSize),
      color(original.color),
      bold(original.bold),
      alignment(original.alignment),
      m_values(original.m_values),
      m_size(original.m_size),
      m_built(original.m_built) {}

void WorldText::SetText(std::string newText) {
  // The text field can be set directly before the first build, so equal text alone is no reason to
  // skip it.
  if (newText == text && m_built) return;
  text = std::move(newText);
  Build();
}

void WorldText::Refresh() { Build(); }

void WorldText::OnCreate() {
  if (!m_built) Build();
}

void WorldText::Place(Placement& placement) {
  if (!GetMesh()) return;
  Renderer::Place(placement);
  placement.values = &m_values;
}

void WorldText::Build() {
  m_built = true;
  struct Line {
    std::vector<std::pair<const TextRun*, TextLayout>> runs;
    float width = 0;
    float size = 0;
  };
  const std::vector<TextRun> runs = ParseRichText(text, fontSize, color);
  std::vector<Line> lines(1);
  for (const TextRun& run : runs) {
    if (run.breaksBefore) lines.emplace_back();
    const TextStyle style{.size = run.size, .bold = run.bold, .alignment = Alignment::Left};
    // The box has no height, so the pens' heights mean nothing yet; runBaseline takes them out
    // further down. Aligned left, the pens start at x 0.
    TextLayout layout = LayOutText(run.text, style, {PreferredTextWidth(run.text, style) + 1, 0});
    Line& line = lines.back();
    line.width += PreferredTextWidth(run.text, style);
    line.size = std::max(line.size, run.size);
    line.runs.emplace_back(&run, std::move(layout));
  }

  float height = 0;
  float width = 0;
  for (Line& line : lines) {
    // A line without runs, as when the text begins with a line feed, still takes up height.
    if (line.size == 0) line.size = fontSize;
    height += line.size * LINE_SPACING;
    width = std::max(width, line.width);
  }

  MeshData data;
  std::map<std::shared_ptr<Texture>, std::vector<uint32_t>> byPage;
  GlyphAtlas& atlas = World::Service<GlyphAtlas>();
  const Vec2 anchor = AlignmentPoint(alignment);
  // From the top of the block down to each baseline; glyphs sit on it as centred captions do in a line.
  float top = height * (1 - anchor.y);
  for (const Line& line : lines) {
    const float baseline = top - line.size * (LINE_SPACING / 2 + 0.38f);
    // Relative to the node: centred, a line of 40 in a block of 100 starts at 30 - 50 = -20.
    float x = (width - line.width) * anchor.x - width * anchor.x;
    for (const auto& [run, layout] : line.runs) {
      const float runBaseline = layout.glyphs.empty() ? 0 : layout.glyphs.front().pen.y;
      // Points for each atlas pixel: a run of 48 points gives 0.5.
      const float texel = run->size / RASTER_SIZE;
      const Color32 tint = Color32::From(run->color);
      for (const PlacedGlyph& placed : layout.glyphs) {
        const AtlasGlyph glyph = atlas.Glyph(placed.face, placed.id, RASTER_SIZE);
        if (!glyph.page) continue;
        const Vec2 pen(x + placed.pen.x, baseline + placed.pen.y - runBaseline);
        const Vec2 min = (pen + glyph.box.Min() * texel) * METRES_PER_POINT;
        const Vec2 max = (pen + glyph.box.Max() * texel) * METRES_PER_POINT;
        const auto first = static_cast<uint32_t>(data.positions.size());
        // Corners run bottom left, top left, top right, bottom right; the texture coordinates and
        // the two triangles below rely on that order.
        data.positions.insert(data.positions.end(), {{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}});
        const Rect& uv = glyph.uv;
        data.uvs.insert(data.uvs.end(), {uv.Min(), {uv.x, uv.Max().y}, uv.Max(), {uv.Max().x, uv.y}});
        data.colors.insert(data.colors.end(), 4, tint);
        std::vector<uint32_t>& indices = byPage[glyph.page];
        for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + index);
      }
      x += PreferredTextWidth(run->text, {.size = run->size, .bold = run->bold});
    }
    top -= line.size * LINE_SPACING;
  }

  m_size = data.positions.empty() ? Vec2(0) : Vec2(width, height) * METRES_PER_POINT;
  if (data.positions.empty()) {
    SetMesh(nullptr);
    return;
  }
  MaterialList materials;
  for (const auto& [page, indices] : byPage) {
    // The start is the index count before this page's are appended. Materials grow in step, so a
    // submesh and its material have the same position in their lists.
    data.subMeshes.push_back({static_cast<uint32_t>(data.indices.size()), static_cast<uint32_t>(indices.size())});
    data.indices.insert(data.indices.end(), indices.begin(), indices.end());
    auto material = std::make_shared<Material>(PICTURE_SHADER);
    material->SetTexture("_MainTex", page);
    materials.push_back(std::move(material));
  }
  SetMesh(std::make_shared<Mesh>(std::move(data)));
  SetSharedMaterials(std::move(materials));
}

}  // namespace Velmor
