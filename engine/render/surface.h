// How the interface layer draws. A Surface is a component that hands over flat geometry whenever a picture needs it,
// and a FlatGeometry gathers that geometry into as few draws as its order allows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/color32.h"
#include "engine/render/material.h"

namespace Velmor {

namespace Gl {
struct MeshCopy;
}

struct FlatVertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color32 color;
};

/// What neighbouring triangles must share to be drawn together.
struct FlatStyle {
  /// Becomes "_MainTex". Null leaves the material's own, or white.
  std::shared_ptr<Texture> texture;
  /// Null for PICTURE_SHADER.
  std::shared_ptr<Material> material;
  /// Nothing outside it is drawn. In the space of the vertices.
  std::optional<Rect> clip;

  bool operator==(const FlatStyle&) const = default;
};

/// Uploaded again only after it has changed. A copy starts empty.
class FlatGeometry {
public:
  struct Batch {
    FlatStyle style;
    uint32_t firstIndex;
    uint32_t indexCount;
  };

  FlatGeometry();
  FlatGeometry(const FlatGeometry&) : FlatGeometry() {}
  FlatGeometry& operator=(const FlatGeometry&) = delete;
  ~FlatGeometry();

  /// Keeps its memory for the next filling.
  void Clear();
  /// Appends triangles, to be drawn over the earlier ones. The indices count from the first of these vertices.
  void Add(const FlatStyle& style, std::span<const FlatVertex> vertices, std::span<const uint32_t> indices);

  std::span<const FlatVertex> Vertices() const { return m_vertices; }
  std::span<const uint32_t> Indices() const { return m_indices; }
  std::span<const Batch> Batches() const { return m_batches; }

  /// For the renderer: the device's copy.
  Gl::MeshCopy& GpuCopy() const { return *m_gpuCopy; }

private:
  std::vector<FlatVertex> m_vertices;
  std::vector<uint32_t> m_indices;
  std::vector<Batch> m_batches;
  std::unique_ptr<Gl::MeshCopy> m_gpuCopy;
};

class Surface : public Component {
public:
  /// Called just before each picture that shows the surface, an immediate one too, and never while there is none.
  /// It may lay nodes out. The geometry is in the space of the surface's node.
  virtual const FlatGeometry& Geometry() = 0;

  /// With a camera, that camera alone draws the surface, among its transparent objects, if it sees the node's layer.
  /// Without one the surface lies over the finished screen, and the world's x and y are the screen's pixels.
  Ref<Camera> camera;
  /// A higher order is drawn later.
  int sortingOrder = 0;

protected:
  /// A subclass that replaces these calls them too.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmor
