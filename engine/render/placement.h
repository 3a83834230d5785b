// What a renderer tells about itself for one picture.
#pragma once

#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/gl/mesh_copy.h"

namespace Velmor {

struct Placement {
  /// The picture's bones and instances so far. A skin appends its own.
  std::vector<Gl::MatrixRows>& matrices;
  /// All but the vertex array and the indices.
  Gl::Geometry geometry;
  /// In the world. Left empty, nothing is drawn.
  Bounds bounds;
  Gl::ShapedCopy* shaped = nullptr;
  const ShaderValues* values = nullptr;
};

inline bool IsMirrored(const Mat4& affine) { return glm::determinant(glm::mat3(affine)) < 0; }

}  // namespace Velmor
