// Triangles with their vertices, skin and blend shapes. A mesh never changes, is shared by the renderers that show it,
// can be built on any thread and without a graphics device, and is uploaded when it is first drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/color32.h"

namespace Velmor {

namespace Gl {
struct MeshCopy;
}

/// The bones that move a vertex, as indices into the bind poses. The weights add up to 1.
struct BoneWeights {
  std::array<uint16_t, 4> bones{};
  std::array<float, 4> weights{};
};

/// A run of indices that is drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// How far the vertices move at weight 100. Vertices that stay are left out.
struct BlendShape {
  struct Offset {
    uint32_t vertex = 0;
    Vec3 position{0};
    Vec3 normal{0};
  };

  std::string name;
  std::vector<Offset> offsets;
};

/// The lists from `normals` to `boneWeights` are empty or as long as `positions`.
struct MeshData {
  std::vector<Vec3> positions;
  /// Worked out from the triangles when empty.
  std::vector<Vec3> normals;
  /// v counts from the bottom of the texture.
  std::vector<Vec2> uvs;
  std::vector<Color32> colors;
  std::vector<BoneWeights> boneWeights;
  /// Three for each triangle, clockwise when seen from the front: cross(b - a, c - a) points outwards.
  std::vector<uint32_t> indices;
  /// Empty stands for one sub-mesh with every triangle.
  std::vector<SubMesh> subMeshes;
  /// For each bone, from the mesh's space into the bone's.
  std::vector<Mat4> bindPoses;
  std::vector<BlendShape> blendShapes;
};

class Mesh : public Asset {
public:
  /// A bone that moves some vertex, and the box around those vertices in the mesh's space.
  struct UsedBone {
    uint16_t index;
    Bounds bounds;
  };

  /// Throws std::invalid_argument, saying what is wrong, for lists that do not fit each other, an index out of range
  /// or a position that is not finite.
  explicit Mesh(MeshData data);
  ~Mesh() override;

  /// A square of side 1 around the origin in the x-y plane, seen by a camera that looks along z.
  static const std::shared_ptr<Mesh>& Quad();
  /// A cube of side 1 around the origin, with a flat normal on each face.
  static const std::shared_ptr<Mesh>& Cube();
  /// Along y: 2 from tip to tip, with a radius of 0.5.
  static const std::shared_ptr<Mesh>& Capsule();

  const MeshData& Data() const { return m_data; }
  /// With room for the blend shapes.
  const Bounds& GetBounds() const { return m_bounds; }
  std::span<const UsedBone> UsedBones() const { return m_usedBones; }
  /// -1 when there is none of this name.
  int FindBlendShape(std::string_view shapeName) const;

  /// For the renderer: the device's copy.
  Gl::MeshCopy& GpuCopy() const { return *m_gpuCopy; }

protected:
  /// An unloaded mesh is empty.
  void OnUnload() override;

private:
  void Measure();

  MeshData m_data;
  Bounds m_bounds;
  std::vector<UsedBone> m_usedBones;
  std::unique_ptr<Gl::MeshCopy> m_gpuCopy;
};

}  // namespace Velmor
