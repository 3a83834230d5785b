/*
 * Works out the values of each shell once, as arrays in a block, and then draws one instance for
 * each shell every frame. The instances share one matrix, so only the arrays tell the shells
 * apart.
 */
#include "kit/environment/static_fur_shell.h"

#include <algorithm>
#include <array>

#include "engine/core/node.h"
#include "engine/render/graphics.h"

namespace Kivo {

void StaticFurShell::OnStart() {
  const int layers = std::clamp(layerCount, 0, MAX_LAYERS);
  std::array<float, MAX_LAYERS> sharpness{};
  std::array<float, MAX_LAYERS> steps{};
  std::array<float, MAX_LAYERS> percents{};
  for (int i = 0; i < layers; ++i) {
    // From centimetres to metres: at a layerStep of 0.1 the fourth shell gets 0.003.
    steps[i] = layerStep * static_cast<float>(i) * 0.01f;
    // Ends at exactly 1: ten layers run from 0.1 to 1.
    percents[i] = static_cast<float>(i + 1) / static_cast<float>(layers);
  }
  if (!noDegestion) {
    // No strand is as high as 2.
    sharpness.fill(2);
    // Entries past the last layer keep the 2; with noDegestion all of them stay 0.
    std::copy_n(percents.begin(), layers, sharpness.begin());
  }

  const auto block = std::make_shared<ShaderValues>();
  block->SetFloats("_Furshell_Sharpness", sharpness);
  block->SetFloats("_Furshell_Step", steps);
  block->SetFloats("_Furshell_PercentID", percents);
  block->SetFloat("_Furshell_ThinnerSpeed", thinnerSpeed);
  m_block = block;
  m_trsMatrices.assign(layers, GetNode().WorldMatrix());

  if (requireLightmap && material) {
    material->SetKeyword("LIGHTMAP_ON", true);
    material->SetKeyword("DIRLIGHTMAP_COMBINED", true);
  }
}

void StaticFurShell::OnFrame() { Graphics::DrawInstanced(mesh, 0, material, m_trsMatrices, m_block); }

}  // namespace Kivo
