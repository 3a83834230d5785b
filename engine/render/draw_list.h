// What one view has to draw: the sub-meshes that it sees or that may throw a shadow into it, and its surfaces. The
// list is refilled for each picture and keeps its memory; its pointers are good for that picture only.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/placement.h"
#include "engine/render/render_feature.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/render/view.h"

namespace Velmor {

/// What Graphics::DrawInstanced has asked for in this frame.
struct InstanceQueue {
  struct Batch {
    std::shared_ptr<Mesh> mesh;
    size_t subMesh;
    std::shared_ptr<Material> material;
    std::shared_ptr<const ShaderValues> values;
    int layer;
    Bounds bounds;
    Gl::Geometry geometry;
  };

  std::vector<Batch> batches;
  std::vector<Gl::MatrixRows> matrices;
};

struct DrawItem {
  Gl::Geometry geometry;
  /// Either a material or a surface's geometry.
  const Material* material = nullptr;
  const FlatGeometry* flat = nullptr;
  const ShaderValues* values = nullptr;
  int layer = 0;
  int queue = TRANSPARENT_QUEUE;
  int sortingOrder = 0;
  /// Of its middle, ahead of the camera.
  float distance = 0;
  bool visible = true;
  bool castsShadow = false;
  bool receivesShadows = false;

  bool IsTransparent() const { return queue >= TRANSPARENT_QUEUE; }
};

/// One pass of one item. A surface has no pass here.
struct DrawStep {
  const DrawItem* item;
  const ShaderPass* pass;
};

class DrawList {
public:
  /// Needs the device. Only what is nearer than `shadowDistance` casts a shadow.
  void Gather(const View& view, const InstanceQueue& instances, float shadowDistance);

  std::span<const DrawItem> Items() const { return m_items; }
  std::span<const Gl::MatrixRows> Matrices() const { return m_matrices; }
  const Bounds& CasterBounds() const { return m_casterBounds; }
  /// Something casts a shadow, and something visible can show one.
  bool NeedsShadowMap() const;

  /// Every enabled pass of what is visible, opaque before transparent. Good until the next call of either.
  std::span<const DrawStep> OwnSteps();
  /// One step for each visible item that the filter lets through.
  std::span<const DrawStep> StepsWith(const ObjectFilter& filter, const ShaderPass& pass);

  static bool Passes(const DrawItem& item, const ObjectFilter& filter);

private:
  void AddSurface(const View& view, Surface& surface);
  void AddRenderer(const View& view, Renderer& renderer);
  void AddInstances(const View& view, const InstanceQueue::Batch& batch);
  DrawItem Judge(const View& view, const Bounds& bounds, bool mayCast) const;
  void AddSubMesh(DrawItem item, const Bounds& bounds, const SubMesh& subMesh, const Material* material);

  std::vector<DrawItem> m_items;
  std::vector<DrawStep> m_steps;
  std::vector<Gl::MatrixRows> m_matrices;
  Bounds m_casterBounds;
  float m_shadowDistance = 0;
};

}  // namespace Velmor
