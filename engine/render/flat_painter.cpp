/*
 * Paints a surface's batches in order, each with its own material, texture and clip. Clip
 * rectangles lie in the geometry's own plane, so they pass through the model and view matrices
 * before they become a pixel box for the device. The texture travels in one set of shader values
 * that all batches share.
 */
#include "engine/render/flat_painter.h"

#include "engine/render/gl/mesh_copy.h"

namespace Velmor {
namespace {

/// The pixels inside the upright box around a rectangle's image.
PixelRect PixelsOf(const Rect& rect, const Mat4& toClipSpace, const Vec2& targetSize) {
  // An empty rectangle gives a box without pixels, which hides the batch. Having no clip at all
  // would show it whole.
  if (rect.width <= 0 || rect.height <= 0) return {};
  Bounds image;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec4 point = toClipSpace * Vec4(rect.Min() + corner * rect.Size(), 0, 1);
    // A corner level with the camera or behind it has no usable w. The tiny floor throws it far
    // out, and the clamp below brings it back to the target's edge.
    image.Include(Vec3(point) / std::max(point.w, 1e-6f));
  }
  const auto toPixel = [&](const Vec3& point) {
    // On a target 800 wide, x = 0.5 becomes 0.75 and then pixel 600.
    const Vec2 pixel = glm::clamp(Vec2(point) * 0.5f + 0.5f, 0.f, 1.f) * targetSize;
    return glm::ivec2(RoundToInt(pixel.x), RoundToInt(pixel.y));
  };
  const glm::ivec2 min = toPixel(image.min);
  const glm::ivec2 size = glm::max(toPixel(image.max) - min, 0);
  return {min.x, min.y, size.x, size.y};
}

}  // namespace

void FlatPainter::Paint(Gl::Device& device, const Gl::ViewBlock& view, const FlatGeometry& geometry, const Mat4& model,
                        bool overlay) {
  if (geometry.Batches().empty()) return;
  const unsigned vertexArray = Gl::VertexArrayOf(geometry);
  for (const FlatGeometry::Batch& batch : geometry.Batches()) {
    const FlatStyle& style = batch.style;
    const Material& material = style.material ? *style.material : m_plain;
    if (!material.GetShader() || (style.texture && !style.texture->IsLoaded())) continue;

    m_values.SetTexture(m_mainTexture, style.texture);
    device.SetClip(style.clip ? std::optional(PixelsOf(*style.clip, view.viewProjection * model, view.targetSize))
                              : std::nullopt);
    for (const ShaderPass& pass : material.GetShader()->passes) {
      if (!material.IsPassEnabled(pass.name)) continue;
      device.Draw(
          {.vertexArray = vertexArray, .firstIndex = batch.firstIndex, .indexCount = batch.indexCount, .model = model},
          {.material = material, .pass = pass, .values = &m_values, .ignoresDepth = overlay});
    }
  }
  // The clip outlives a draw, so it is lifted for whoever draws next.
  device.SetClip(std::nullopt);
  m_values.SetTexture(m_mainTexture, nullptr);
}

}  // namespace Velmor
