// Instantiating a subtree. The copy's nodes are made first and handles are set aside for its components, so that
// by the time a component's copy constructor copies a Ref, the object it should point at already has a name.
#include "engine/core/error.h"
#include "engine/core/node.h"

namespace Velmor {
namespace {

/// Has copied Refs remapped while it lives, and gives back the handles that a failed copy left unused.
class Remapping {
public:
  explicit Remapping(const ObjectTable::Copies& copies) : m_copies(copies) { ObjectTable::SetCopies(&copies); }

  ~Remapping() {
    ObjectTable::SetCopies(nullptr);
    for (const auto& [original, copy] : m_copies) {
      if (!ObjectTable::Find(copy)) ObjectTable::Release(copy);
    }
  }

private:
  const ObjectTable::Copies& m_copies;
};

}  // namespace

Ref<Node> Node::Instantiate(Ref<Node> parent) {
  const auto originals = FindComponents<Component>(Inactive::Include);
  return Assemble(m_rest->name, nullptr, [&](Node& root) {
    ObjectTable::Copies copies;
    CopyShape(root, copies);
    root.SetParent(parent);  // Only now: the parent may lie inside what is copied.
    for (const auto& original : originals) copies[original.GetHandle().Key()] = ObjectTable::Reserve();

    const Remapping remapping(copies);
    for (const auto& reference : originals) {
      const Component& original = *reference;
      std::unique_ptr<Component> copy = original.m_kind->copy(original);
      if (!copy) throw Error("a " + TypeName(typeid(original)) + " cannot be copied");
      Object* node = ObjectTable::Find(ObjectTable::Remap(original.GetNode().GetHandle()));
      static_cast<Node*>(node)->Attach(std::move(copy), *original.m_kind);
    }
  });
}

void Node::CopyShape(Node& copy, ObjectTable::Copies& copies) const {
  copies[GetHandle().Key()] = copy.GetHandle();
  copy.SetLocalPosition(LocalPosition());
  copy.SetLocalRotation(LocalRotation());
  copy.SetLocalScale(LocalScale());
  copy.m_rest->tag = m_rest->tag;
  copy.m_rest->layer = m_rest->layer;
  copy.m_rest->switchedOn = m_rest->switchedOn;
  for (const auto& child : m_rest->children) child->CopyShape(*copy.AddChild(child->m_rest->name), copies);
}

}  // namespace Velmor
