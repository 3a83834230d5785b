/*
 * Turns laid-out text into one textured quad for each glyph that the atlas has a page for. A label
 * first compares its scale with the last build's; the answer decides whether glyphs are rasterised
 * for their size on screen or stretched from the face's sampling size.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/typeface.h"

namespace Velmor {

/// Whether the scale has changed in two frames running. Rasterising for each step of that would flood the atlas.
bool Label::IsZooming(float pixelsPerUnit) {
  // Both exchanges store while they compare, so this must run just once per build. A scale that
  // changes in frames 10 and 11 gives false, then true.
  if (NearlyEqual(std::exchange(m_lastScale, pixelsPerUnit), pixelsPerUnit)) return false;
  return std::exchange(m_lastScaleFrame, Time::FrameCount()) == Time::FrameCount() - 1;
}

void Label::BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) {
  const bool zooming = IsZooming(pixelsPerUnit);
  if (zooming) MarkMeshDirty();  // To be sharp again once it rests.
  AddTextGlyphs(mesh, LayOutText(m_text, m_style, rect.Size()), m_style.size, rect.Min(), pixelsPerUnit, zooming);
}

void AddTextGlyphs(GraphicMesh& mesh, const TextLayout& layout, float size, Vec2 origin, float pixelsPerUnit,
                   bool zooming) {
  // In quarter pixels, so that close scales ask for the same raster: 26 units at 1.3 make 33.8,
  // which becomes 33.75.
  const float shownSize = std::round(size * pixelsPerUnit * 4) / 4;
  if (shownSize < 1) return;

  GlyphAtlas& atlas = World::Service<GlyphAtlas>();
  for (const PlacedGlyph& placed : layout.glyphs) {
    const float wantedSize = zooming ? static_cast<float>(placed.face->SamplingSize()) : shownSize;
    const float rasterSize = std::min(wantedSize, GlyphAtlas::MAX_PIXEL_SIZE);
    const AtlasGlyph glyph = atlas.Glyph(placed.face, placed.id, rasterSize);
    if (!glyph.page) continue;

    Vec2 pen = origin + placed.pen;
    if (!zooming) pen = glm::round(pen * pixelsPerUnit) / pixelsPerUnit;
    // Units per raster pixel: 48 pixels shown from a raster of 32, at 2 pixels per unit, give
    // 0.75.
    const float texel = shownSize / rasterSize / pixelsPerUnit;
    mesh.UseTexture(glyph.page);
    mesh.AddQuad(Rect::Between(pen + glyph.box.Min() * texel, pen + glyph.box.Max() * texel), glyph.uv);
  }
}

}  // namespace Velmor
