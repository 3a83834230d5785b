// Shows a mesh that bones bend and blend shapes mould. The bones alone place it in the world; a mesh without a skin is
// placed by the renderer's node. Its bounds follow the pose, so there are none to author.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/large_pages.h"
#include "engine/core/node.h"
#include "engine/core/prefetch.h"
#include "engine/render/renderer.h"

namespace Velmor {

namespace Gl {
struct ShapedCopy;
}

class SkinnedRenderer : public Renderer {
public:
  /// Sets every blend-shape weight to 0.
  void SetMesh(std::shared_ptr<Mesh> mesh) override;

  /// From 0 to 100. An index that the mesh does not have reads as 0 and is not set; Mesh::FindBlendShape gives the
  /// index of a name.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  /// Adds the memory that setting the weight of `index` writes.
  void AddShapeFootprint(int index, Footprint& footprint) const;

  Bounds WorldBounds() const override;
  void Place(Placement& placement) override;

  /// One for each of the mesh's bind poses. The vertices of a bone that is missing or destroyed go with the root
  /// bone, or with the renderer's node when that is not among the bones.
  std::vector<Ref<Node>> bones;
  Ref<Node> rootBone;

private:
  Gl::ShapedCopy* Mould();
  Mat4 SkinMatrix(size_t bone) const;
  template <class Visitor>
  Bounds VisitSkinMatrices(Visitor visit) const;

  FrameList<float> m_shapeWeights;
  bool m_shapesChanged = false;
  /// The moulded vertices, once any weight is not 0.
  NotCopied<std::shared_ptr<Gl::ShapedCopy>> m_shaped;
};

}  // namespace Velmor
