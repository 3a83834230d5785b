/*
 * Checks mesh data, fills in what it leaves out and measures it, and builds the shared basic
 * shapes. The constructor validates first, because the later steps index vertices and bones
 * without checks of their own. Measuring comes last, as it relies on the repaired bone weights.
 */
#include "engine/render/mesh.h"

#include <cmath>

#include <algorithm>
#include <stdexcept>

#include "engine/render/gl/mesh_copy.h"

namespace Velmor {
namespace {

void Require(bool holds, const char* problem) {
  if (!holds) throw std::invalid_argument(std::string("A mesh has ") + problem);
}

bool IsFinite(const Vec3& vector) { return !glm::any(glm::isnan(vector) || glm::isinf(vector)); }

// Throws std::invalid_argument at the first problem. Optional vertex lists may be empty, but
// otherwise need one entry for each position.
void Validate(const MeshData& data) {
  const size_t count = data.positions.size();
  for (const size_t size : {data.normals.size(), data.uvs.size(), data.colors.size(), data.boneWeights.size()}) {
    Require(size == 0 || size == count, "vertex lists of different lengths");
  }
  Require(std::ranges::all_of(data.positions, IsFinite), "a position that is not finite");
  Require(data.indices.size() % 3 == 0, "an incomplete triangle");
  for (const uint32_t index : data.indices) Require(index < count, "an index past its vertices");
  for (const SubMesh& subMesh : data.subMeshes) {
    // Added in 64 bits, since a 32-bit sum could wrap round to a small number and pass.
    Require(uint64_t{subMesh.firstIndex} + subMesh.indexCount <= data.indices.size(), "a sub-mesh past its indices");
  }
  for (const BoneWeights& vertex : data.boneWeights) {
    for (size_t i = 0; i < vertex.bones.size(); ++i) {
      // A bone without weight may have any index here; RedirectUnusedBones replaces it later.
      Require(vertex.weights[i] == 0 || vertex.bones[i] < data.bindPoses.size(), "a bone without a bind pose");
    }
  }
  for (const BlendShape& shape : data.blendShapes) {
    for (const BlendShape::Offset& offset : shape.offsets) {
      Require(offset.vertex < count, "a blend shape past its vertices");
      Require(IsFinite(offset.position), "a blend shape that is not finite");
    }
  }
}

/// Each triangle counts by its area.
std::vector<Vec3> SmoothNormals(const MeshData& data) {
  std::vector<Vec3> normals(data.positions.size());
  for (size_t i = 0; i < data.indices.size(); i += 3) {
    const uint32_t* corners = &data.indices[i];
    const Vec3& first = data.positions[corners[0]];
    // The cross product is twice as long as the triangle's area, so adding it unnormalized gives
    // the weighting.
    const Vec3 normal = glm::cross(data.positions[corners[1]] - first, data.positions[corners[2]] - first);
    for (const uint32_t corner : std::span(corners, 3)) normals[corner] += normal;
  }
  // A vertex that no triangle uses, or only triangles without area, has a zero sum that cannot be
  // normalized, so it points up.
  for (Vec3& normal : normals) normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : AXIS_Y;
  return normals;
}

/// The shader reads all four bones, so one without weight is made a bone whose matrix is sure to be there.
void RedirectUnusedBones(BoneWeights& vertex) {
  const size_t heaviest = std::ranges::max_element(vertex.weights) - vertex.weights.begin();
  // No weight is positive, so the vertex follows bone 0 entirely. That bone exists, because the
  // constructor clears the weights of a mesh without bind poses before this runs.
  if (!(vertex.weights[heaviest] > 0)) {
    vertex = {.weights = {1, 0, 0, 0}};
    return;
  }
  for (size_t i = 0; i < vertex.bones.size(); ++i) {
    if (vertex.weights[i] == 0) vertex.bones[i] = vertex.bones[heaviest];
  }
}

/// For each vertex, the box that it stays in whatever the blend shapes do.
std::vector<Bounds> VertexRanges(const MeshData& data) {
  std::vector<Bounds> ranges;
  ranges.reserve(data.positions.size());
  for (const Vec3& position : data.positions) ranges.push_back({position, position});
  for (const BlendShape& shape : data.blendShapes) {
    for (const BlendShape::Offset& offset : shape.offsets) {
      // Negative offsets only widen the minimum and positive ones the maximum, so any mix of
      // shapes at weights from 0 to 1 fits: x = 1 with offsets 0.2 and -0.1 ranges from 0.9 to
      // 1.2.
      ranges[offset.vertex].min += glm::min(offset.position, 0.f);
      ranges[offset.vertex].max += glm::max(offset.position, 0.f);
    }
  }
  return ranges;
}

}  // namespace

Mesh::Mesh(MeshData data) : m_data(std::move(data)), m_gpuCopy(std::make_unique<Gl::MeshCopy>()) {
  Validate(m_data);
  if (m_data.normals.empty()) m_data.normals = SmoothNormals(m_data);
  // Without sub-meshes, one covers all the indices.
  if (m_data.subMeshes.empty()) m_data.subMeshes = {{0, static_cast<uint32_t>(m_data.indices.size())}};
  // Validate has let through only zero weights if there are no bind poses, so no skinning is lost.
  if (m_data.bindPoses.empty()) m_data.boneWeights.clear();
  for (BoneWeights& vertex : m_data.boneWeights) RedirectUnusedBones(vertex);
  Measure();
}

// Defined here, where Gl::MeshCopy is complete, as unique_ptr needs that to delete it.
Mesh::~Mesh() = default;

const std::shared_ptr<Mesh>& Mesh::Quad() {
  // Built on the first call and then shared by all callers. It has no normals, so the constructor
  // derives them: the first triangle's edges (0, 1, 0) and (1, 1, 0) give (0, 0, -1), so the quad
  // faces -z.
  static const auto quad = std::make_shared<Mesh>(MeshData{
      .positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
      .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
      .indices = {0, 1, 2, 0, 2, 3},
  });
  return quad;
}

const std::shared_ptr<Mesh>& Mesh::Cube() {
  static const auto cube = [] {
    MeshData data;
    // Each face as a normal and the two axes that span it, so that cross(right, up) points inwards, which makes the
    // corners run clockwise when seen from outside.
    for (const Vec3& normal : {AXIS_X, -AXIS_X, AXIS_Y, -AXIS_Y, AXIS_Z, -AXIS_Z}) {
      // The up axis must not be parallel to the normal, or the cross product would be zero.
      const Vec3 up = std::abs(normal.y) > 0.5f ? AXIS_Z : AXIS_Y;
      const Vec3 right = glm::cross(normal, up);
      const auto first = static_cast<uint32_t>(data.positions.size());
      // Four vertices for each face, 24 in all, since neighbouring faces need different normals at
      // a shared corner.
      for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        data.positions.push_back(normal * 0.5f + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
        data.normals.push_back(normal);
        data.uvs.push_back(corner);
      }
      for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) data.indices.push_back(first + index);
    }
    return std::make_shared<Mesh>(std::move(data));
  }();
  return cube;
}

const std::shared_ptr<Mesh>& Mesh::Capsule() {
  static const auto capsule = [] {
    constexpr int SIDES = 24, CAP_ROWS = 8;
    constexpr float RADIUS = 0.5f, HALF_TUBE = 0.5f;
    MeshData data;
    // Rows from the bottom tip to the top one; each has SIDES + 1 vertices, the last on the first's place.
    std::vector<std::pair<float, float>> rows;  // The angle from the axis's foot, and the tube's offset.
    for (int row = 0; row <= CAP_ROWS; ++row) rows.emplace_back(PI / 2 * row / CAP_ROWS, -HALF_TUBE);
    // The middle angle occurs in both loops, at either offset, and the band between those two rows
    // is the tube. That makes 18 rows of 25 vertices.
    for (int row = 0; row <= CAP_ROWS; ++row) rows.emplace_back(PI / 2 + PI / 2 * row / CAP_ROWS, HALF_TUBE);
    for (const auto& [angle, offset] : rows) {
      const float ring = std::sin(angle), height = -std::cos(angle);
      for (int side = 0; side <= SIDES; ++side) {
        const float around = 2 * PI * side / SIDES;
        const Vec3 normal(ring * std::sin(around), height, ring * std::cos(around));
        data.positions.push_back(normal * RADIUS + AXIS_Y * offset);
        data.normals.push_back(normal);
        // The height runs from -1 to 1 and is mapped to v from 0 to 1; the tube's lower edge, at
        // -0.5, gets 0.25. The doubled last vertex lets u reach 1 at the seam.
        data.uvs.emplace_back(static_cast<float>(side) / SIDES, (normal.y * RADIUS + offset + 1) / 2);
      }
    }
    const auto width = static_cast<uint32_t>(SIDES + 1);
    for (uint32_t row = 0; row + 1 < rows.size(); ++row) {
      for (uint32_t side = 0; side < SIDES; ++side) {
        const uint32_t a = row * width + side, b = a + width;
        // Two triangles for each cell, wound like the cube's. At the tips one of them has no area.
        for (const uint32_t index : {a, b + 1, b, a, a + 1, b + 1}) data.indices.push_back(index);
      }
    }
    return std::make_shared<Mesh>(std::move(data));
  }();
  return capsule;
}

// Finds the bounds of the whole mesh and, for each bone in use, of the vertices it moves, both
// with room for the blend shapes. It only adds to the members, so they must be empty beforehand.
void Mesh::Measure() {
  const std::vector<Bounds> ranges = VertexRanges(m_data);
  for (const Bounds& range : ranges) m_bounds.Include(range);

  std::vector<Bounds> byBone(m_data.bindPoses.size());
  for (size_t vertex = 0; vertex < m_data.boneWeights.size(); ++vertex) {
    // Each index is within byBone, since unweighted bones now repeat the heaviest one. A repeated
    // bone includes the same box again, which changes nothing.
    for (const uint16_t bone : m_data.boneWeights[vertex].bones) byBone[bone].Include(ranges[vertex]);
  }
  for (size_t bone = 0; bone < byBone.size(); ++bone) {
    if (!byBone[bone].IsEmpty()) m_usedBones.push_back({static_cast<uint16_t>(bone), byBone[bone]});
  }
}

// Gives the first shape of that name, or -1 if there is none.
int Mesh::FindBlendShape(std::string_view shapeName) const {
  const auto found = std::ranges::find(m_data.blendShapes, shapeName, &BlendShape::name);
  return found == m_data.blendShapes.end() ? -1 : static_cast<int>(found - m_data.blendShapes.begin());
}

// The mesh stays usable as an empty one: the device copy is reset in place, so m_gpuCopy does not
// become null.
void Mesh::OnUnload() {
  m_data = {};
  m_bounds = {};
  m_usedBones.clear();
  *m_gpuCopy = {};
}

}  // namespace Velmor
