#include "avatar/model/physics/gizmos_extensions.h"

#include <algorithm>
#include <cmath>

namespace Kivo::GizmosExtensions {
namespace {

constexpr float ARROW_HEAD_LENGTH = 0.25f;
constexpr float ARROW_HEAD_DEGREES = 20;
constexpr int STROKES_PER_HALF_CIRCLE = 12;

/// Half a circle: from `start` by way of `apex`, both relative to the centre.
void DrawWireArc(Strokes& strokes, const Vec3& center, const Vec3& start, const Vec3& apex, const Color& color) {
  const auto pointAt = [&](int step) {
    const float angle = PI * static_cast<float>(step) / STROKES_PER_HALF_CIRCLE;
    return center + start * std::cos(angle) + apex * std::sin(angle);
  };
  for (int step = 0; step < STROKES_PER_HALF_CIRCLE; ++step) DrawLine(strokes, pointAt(step), pointAt(step + 1), color);
}

void DrawWireCircle(Strokes& strokes, const Vec3& center, const Vec3& first, const Vec3& second, const Color& color) {
  DrawWireArc(strokes, center, first, second, color);
  DrawWireArc(strokes, center, first, -second, color);
}

}  // namespace

void DrawLine(Strokes& strokes, const Vec3& from, const Vec3& to, const Color& color) {
  strokes.push_back({from, to, color});
}

void DrawArrow(Strokes& strokes, const Vec3& from, const Vec3& to, const Color& color) {
  DrawLine(strokes, from, to, color);
  const Quat back = FacingRotation(from - to);
  for (const float degrees : {-ARROW_HEAD_DEGREES, ARROW_HEAD_DEGREES}) {
    DrawLine(strokes, to, to + back * AngleAxis(degrees, AXIS_Y) * AXIS_Z * ARROW_HEAD_LENGTH, color);
  }
}

void DrawWireSphere(Strokes& strokes, const Vec3& center, float radius, const Color& color) {
  DrawWireCircle(strokes, center, AXIS_X * radius, AXIS_Y * radius, color);
  DrawWireCircle(strokes, center, AXIS_Y * radius, AXIS_Z * radius, color);
  DrawWireCircle(strokes, center, AXIS_Z * radius, AXIS_X * radius, color);
}

void DrawWireCapsule(Strokes& strokes, const Vec3& center, const Quat& rotation, float radius, float height,
                     const Color& color) {
  const Vec3 right = rotation * AXIS_X * radius;
  const Vec3 forward = rotation * AXIS_Z * radius;
  const Vec3 up = rotation * AXIS_Y;
  const float halfShaft = std::max(height / 2 - radius, 0.0f);
  for (const Vec3& outward : {up, -up}) {
    const Vec3 end = center + outward * halfShaft;
    DrawWireCircle(strokes, end, right, forward, color);
    DrawWireArc(strokes, end, right, outward * radius, color);
    DrawWireArc(strokes, end, forward, outward * radius, color);
  }
  for (const Vec3& side : {right, -right, forward, -forward}) {
    DrawLine(strokes, center + side - up * halfShaft, center + side + up * halfShaft, color);
  }
}

void DrawMesh(Strokes& strokes, const Mesh& mesh, const Mat4& placement, const Color& color) {
  const MeshData& data = mesh.Data();
  const auto corner = [&](size_t index) { return MultiplyPoint(placement, data.positions[data.indices[index]]); };
  for (size_t first = 0; first < data.indices.size(); first += 3) {
    for (size_t edge = 0; edge < 3; ++edge)
      DrawLine(strokes, corner(first + edge), corner(first + (edge + 1) % 3), color);
  }
}

}  // namespace Kivo::GizmosExtensions
