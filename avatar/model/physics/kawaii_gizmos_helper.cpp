#include "avatar/model/physics/kawaii_gizmos_helper.h"

#include <array>

#include "engine/core/node.h"

namespace VelmorAvatar {
namespace {

constexpr float STROKE_PIXELS = 2;

}  // namespace

void KawaiiGizmosHelper::DrawDebug(DebugShape type, const float* values) {
  const auto vector = [values](int at) { return Vec3(values[at], values[at + 1], values[at + 2]); };
  const auto rotation = [values](int at) { return Quat(values[at + 3], values[at], values[at + 1], values[at + 2]); };
  const auto color = [values](int at) { return Color{values[at], values[at + 1], values[at + 2], values[at + 3]}; };
  switch (type) {
    case DebugShape::Sphere: return DrawSphere({vector(0), values[3], color(4)});
    case DebugShape::Capsule: return capsules.push_back({vector(0), rotation(5), values[3], values[4], color(9)});
    case DebugShape::Line: return DrawLine({vector(0), vector(3), color(6)});
  }
}

void KawaiiGizmosHelper::ClearGizmos() {
  spheres.clear();
  lines.clear();
  capsules.clear();
  meshes.clear();
}

const FlatGeometry& KawaiiGizmosHelper::Geometry() {
  m_geometry.Clear();
  if (const Ref<Camera> viewer = Camera::Main()) {
    for (const GizmosExtensions::Stroke& stroke : AllStrokes()) Paint(stroke, *viewer);
  }
  return m_geometry;
}

GizmosExtensions::Strokes KawaiiGizmosHelper::AllStrokes() const {
  GizmosExtensions::Strokes strokes;
  for (const auto& [center, radius, color] : spheres) GizmosExtensions::DrawWireSphere(strokes, center, radius, color);
  for (const auto& [from, to, color, isArrow] : lines) {
    (isArrow ? GizmosExtensions::DrawArrow : GizmosExtensions::DrawLine)(strokes, from, to, color);
  }
  for (const auto& [center, rotation, radius, height, color] : capsules) {
    GizmosExtensions::DrawWireCapsule(strokes, center, rotation, radius, height, color);
  }
  for (const auto& [mesh, position, rotation, scale, color] : meshes) {
    if (mesh) GizmosExtensions::DrawMesh(strokes, *mesh, Compose(position, rotation, scale), color);
  }
  return strokes;
}

void KawaiiGizmosHelper::Paint(const GizmosExtensions::Stroke& stroke, const Camera& viewer) {
  const Vec3 from = viewer.WorldToScreenPoint(stroke.from);
  const Vec3 to = viewer.WorldToScreenPoint(stroke.to);
  if (from.z < viewer.nearClip || to.z < viewer.nearClip) return;

  const Vec2 across = Normalized(Vec2(from.y - to.y, to.x - from.x)) * (STROKE_PIXELS / 2);
  const auto corner = [&](Vec2 pixel) {
    return FlatVertex{.position = GetNode().ToLocal({pixel, 0}), .color = Color32::From(stroke.color)};
  };
  const std::array corners{corner(Vec2(from) - across), corner(Vec2(from) + across), corner(Vec2(to) + across),
                           corner(Vec2(to) - across)};
  m_geometry.Add({}, corners, std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3});
}

}  // namespace VelmorAvatar
