// Draws a mesh as stacked shells of fur, in one instanced call, with a material of the shader "Kivo/FurShell". The
// settings and the node's place are read once, at the start: the fur does not follow the node afterwards.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "runtime/namespaces.h"

namespace Kivo {

class StaticFurShell : public Component {
public:
  /// The length of the shader's arrays.
  static constexpr int MAX_LAYERS = 20;

  std::shared_ptr<Mesh> mesh;
  /// More than MAX_LAYERS are not drawn.
  int layerCount = 10;
  /// Centimetres from shell to shell.
  float layerStep = 0.1f;
  /// The share of their thickness that strands lose towards the outermost shell.
  float thinnerSpeed = 0.1f;
  std::shared_ptr<Material> material;
  /// Every strand runs through all the shells, rather than ending in a point at a height of its own.
  bool noDegestion = false;
  /// Turns the material's lightmap keywords on.
  bool requireLightmap = false;
  VELMOR_FIELDS(mesh, layerCount, layerStep, thinnerSpeed, material, noDegestion, requireLightmap)

  /// What each shell is drawn with; null before the start.
  const ShaderValues* Block() const { return m_block.get(); }

protected:
  void OnStart() override;
  void OnFrame() override;

private:
  std::shared_ptr<const ShaderValues> m_block;
  std::vector<Mat4> m_trsMatrices;
};

}  // namespace Kivo
