/*
 * Holds the mesh and materials of a component, works out its place in the world from its node, and
 * keeps it listed in Live<Renderer> from OnEnable until OnDisable.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/render/live.h"
#include "engine/render/placement.h"

namespace Velmor {

void Renderer::SetSharedMaterials(MaterialList materials) { m_materials = std::move(materials); }

std::shared_ptr<Material> Renderer::SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials[0]; }

const MaterialList& Renderer::OwnMaterials() {
  // Drops the records of copies that have since died, so the list does not grow with each change
  // of materials.
  std::erase_if(m_owned, [](const std::weak_ptr<Material>& owned) { return owned.expired(); });
  for (std::shared_ptr<Material>& material : m_materials) {
    const auto isThis = [&](const std::weak_ptr<Material>& owned) { return owned.lock() == material; };
    // A copy made earlier is kept, so calling again changes nothing. A shared material listed
    // twice becomes two separate copies.
    if (!material || std::ranges::any_of(m_owned, isThis)) continue;
    material = std::make_shared<Material>(*material);
    m_owned.push_back(material);
  }
  return m_materials;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
  OwnMaterials();
  return SharedMaterial();
}

Bounds Renderer::WorldBounds() const {
  return m_mesh ? m_mesh->GetBounds().Transformed(GetNode().WorldMatrix()) : Bounds();
}

void Renderer::Place(Placement& placement) {
  placement.geometry.model = GetNode().WorldMatrix();
  placement.geometry.mirrored = IsMirrored(placement.geometry.model);
  placement.bounds = WorldBounds();
}

void Renderer::OnEnable() { Live<Renderer>().Add(this); }

void Renderer::OnDisable() { Live<Renderer>().Remove(this); }

}  // namespace Velmor
