// Debug shapes as coloured lines in the world. Each function appends its shape to a list.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh.h"
#include "runtime/namespaces.h"

namespace Kivo::GizmosExtensions {

struct Stroke {
  Vec3 from;
  Vec3 to;
  Color color;
};

using Strokes = std::vector<Stroke>;

void DrawLine(Strokes& strokes, const Vec3& from, const Vec3& to, const Color& color);
void DrawArrow(Strokes& strokes, const Vec3& from, const Vec3& to, const Color& color);
void DrawWireSphere(Strokes& strokes, const Vec3& center, float radius, const Color& color);
/// Along the rotation's y axis. The height includes both caps.
void DrawWireCapsule(Strokes& strokes, const Vec3& center, const Quat& rotation, float radius, float height,
                     const Color& color);
/// The edges of its triangles.
void DrawMesh(Strokes& strokes, const Mesh& mesh, const Mat4& placement, const Color& color);

}  // namespace Kivo::GizmosExtensions
