// The components that show a mesh. Sub-mesh i is drawn with material i: a shorter list of materials hides the rest.
// A renderer is drawn while it is enabled and its node is active.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/large_pages.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Velmor {

struct Placement;

using MaterialList = std::vector<std::shared_ptr<Material>>;

class Renderer : public Component, public InFrameMemory {
public:
  const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
  virtual void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

  /// The materials as they are, which other renderers may be showing too. An entry may be null.
  const MaterialList& SharedMaterials() const { return m_materials; }
  void SetSharedMaterials(MaterialList materials);
  /// The first of them, or null.
  std::shared_ptr<Material> SharedMaterial() const;

  /// Materials that only this renderer shows: each shared one is replaced by a copy of the same name, once.
  const MaterialList& OwnMaterials();
  std::shared_ptr<Material> OwnMaterial();

  /// The box in the world around what it would draw now.
  virtual Bounds WorldBounds() const;

  bool castsShadows = true;
  bool receivesShadows = true;
  /// Among transparent objects, a higher order is drawn later whatever its distance.
  int sortingOrder = 0;

  /// For the renderer: says where the mesh is and how it is bent.
  virtual void Place(Placement& placement);
  /// For the renderer: the number of the last view that a level-of-detail group kept it out of.
  uint64_t hiddenInView = 0;
  /// The Time::FrameCount of the last frame in which a camera drew it or its shadow.
  int64_t drawnInFrame = -1;

protected:
  Renderer() = default;

  void OnEnable() override;
  void OnDisable() override;

private:
  std::shared_ptr<Mesh> m_mesh;
  MaterialList m_materials;
  /// The copies that were made for this renderer.
  NotCopied<std::vector<std::weak_ptr<Material>>> m_owned;
};

/// Shows a rigid mesh where its node is.
class MeshRenderer : public Renderer {};

}  // namespace Velmor
