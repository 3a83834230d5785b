/*
 * Appends triangles to shared vertex and index arrays and records runs of equal style as batches.
 * Surfaces join the live list when enabled and leave it when disabled.
 */
#include "engine/render/surface.h"

#include "engine/render/frame_drawer.h"
#include "engine/render/gl/mesh_copy.h"
#include "engine/render/live.h"

namespace Velmor {

FlatGeometry::FlatGeometry() : m_gpuCopy(std::make_unique<Gl::MeshCopy>()) {}

FlatGeometry::~FlatGeometry() = default;

void FlatGeometry::Clear() {
  m_vertices.clear();
  m_indices.clear();
  m_batches.clear();
}

void FlatGeometry::Add(const FlatStyle& style, std::span<const FlatVertex> vertices,
                       std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  // Only the newest batch may grow: joining an earlier one would move triangles beneath those
  // added since.
  if (m_batches.empty() || m_batches.back().style != style) {
    m_batches.push_back({style, static_cast<uint32_t>(m_indices.size()), 0});
  }
  m_batches.back().indexCount += static_cast<uint32_t>(indices.size());
  for (const uint32_t index : indices) {
    VELMOR_ASSERT(index < vertices.size());
    // The new vertices are appended after this loop, so m_vertices.size() is still their base:
    // with 4 held, index 2 becomes 6.
    m_indices.push_back(static_cast<uint32_t>(m_vertices.size()) + index);
  }
  m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
  m_gpuCopy->stale = true;
}

void Surface::OnEnable() {
  FrameDrawer::JoinFrames();
  Live<Surface>().Add(this);
}

void Surface::OnDisable() { Live<Surface>().Remove(this); }

}  // namespace Velmor
