// Geometry on the device, and how it gets there. The functions need the context, and give the vertex array to draw.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/object.h"

namespace Velmor {
class FlatGeometry;
class Mesh;
}  // namespace Velmor

namespace Velmor::Gl {

/// The locations that surface.glsl and flat.glsl declare.
enum Attribute : unsigned { POSITION, NORMAL, UV, COLOR, BONES, WEIGHTS };

struct MeshCopy {
  Object vertexArray;
  Object vertices;
  Object indices;
  /// Flat geometry has changed since it was uploaded.
  bool stale = false;
};

/// One renderer's positions and normals, in place of its mesh's.
struct ShapedCopy {
  /// Every position, and then every normal.
  std::vector<Vec3> vectors;
  bool stale = true;
  Object vertexArray;
  Object buffer;
};

unsigned VertexArrayOf(const Mesh& mesh);
unsigned VertexArrayOf(const Mesh& mesh, ShapedCopy& shaped);
unsigned VertexArrayOf(const FlatGeometry& geometry);

}  // namespace Velmor::Gl
