/*
 * Builds a node whose mesh and collider are both chosen by the primitive's type, under the given
 * parent or as a root.
 */
#include "engine/input/primitives.h"

#include "engine/input/collider.h"
#include "engine/render/renderer.h"

namespace Velmor {

Ref<Node> CreatePrimitive(PrimitiveType type, std::string name, Node* parent) {
  const Ref<Node> node = parent ? parent->AddChild(std::move(name)) : Node::Create(std::move(name));
  const auto renderer = node->AddComponent<MeshRenderer>();
  // Each primitive gets a material of its own, so changing one leaves the others alone.
  renderer->SetSharedMaterials({std::make_shared<Material>("Velmor/Lit")});
  switch (type) {
    case PrimitiveType::Quad:
      renderer->SetMesh(Mesh::Quad());
      // The flat collider matches the quad's mesh.
      node->AddComponent<BoxCollider>()->size = {1, 1, 0};
      break;
    case PrimitiveType::Cube:
      renderer->SetMesh(Mesh::Cube());
      node->AddComponent<BoxCollider>();
      break;
    case PrimitiveType::Capsule:
      renderer->SetMesh(Mesh::Capsule());
      node->AddComponent<CapsuleCollider>();
      break;
  }
  return node;
}

}  // namespace Velmor
