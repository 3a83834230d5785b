// Draws stored lists of copies of meshes every frame, in instanced batches, without a node for each.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct ManualInstanceData {
  /// Its first sub-mesh is drawn.
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> mat;
  /// Into the world, one for each copy.
  std::vector<Mat4> TRSMatrix;
  VELMOR_FIELDS(mesh, mat, TRSMatrix)
};

class ManualInstanceDataCollector : public Component {
public:
  static constexpr size_t BATCH_SIZE = 1022;

  std::vector<ManualInstanceData> datas;
  /// These two record what the lists were made from, for whoever edits the scene.
  std::vector<Ref<Node>> instancedObj;
  bool hideOriginal = false;
  VELMOR_FIELDS(datas, instancedObj, hideOriginal)

protected:
  void OnFrame() override;
};

}  // namespace Kivo
