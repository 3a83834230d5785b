// Scenery drawn by code: plain solids, each of one colour, gathered into a mesh that takes a single draw.
//
//   Solids tree;
//   tree.Cylinder({0, 0, 0}, 0.1f, 1, BARK);
//   tree.Ball({0, 1.4f, 0}, Vec3(0.7f), LEAVES);
//   tree.AddTo(root, "Tree");
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/renderer.h"
#include "runtime/namespaces.h"

namespace Kivo {

class Solids {
public:
  /// An outline of (radius, height) points, from the bottom up, turned about the vertical through `foot`. It is
  /// shaded smoothly, but for a crease where a point is given twice.
  void Lathe(const Vec3& foot, const std::vector<Vec2>& outline, const Color& color, int sides = 20);
  void Cylinder(const Vec3& foot, float radius, float height, const Color& color, int sides = 20);
  void Ball(const Vec3& center, const Vec3& radii, const Color& color, int sides = 20);
  void Box(const Vec3& center, const Vec3& size, const Color& color, const Quat& rotation = {});

  /// Shows them on a new child of `parent`.
  Ref<MeshRenderer> AddTo(Node& parent, std::string name, std::string_view shader = LIT_SHADER) const;

private:
  uint32_t VertexCount() const { return static_cast<uint32_t>(m_mesh.positions.size()); }
  void AddVertex(const Vec3& position, const Vec3& normal, const Color& color);
  /// Clockwise as seen from outside.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

  MeshData m_mesh;
};

}  // namespace Kivo
