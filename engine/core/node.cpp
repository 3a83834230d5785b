// A node's life and its place in the hierarchy.
#include "engine/core/node.h"

#include <algorithm>
#include <cassert>
#include <deque>

#include "engine/core/engine_log.h"
#include "engine/core/error.h"
#include "engine/core/graveyard.h"
#include "engine/core/large_pages.h"
#include "engine/core/scene.h"
#include "engine/core/skeleton.h"
#include "engine/core/world.h"

namespace Velmor {
namespace {

// Compares the raw pointer inside each unique_ptr, so no owner is needed to search. The search is
// linear and gives the end of the list for an item that is not in it.
template <class T>
auto PositionIn(std::vector<std::unique_ptr<T>>& list, const T* item) {
  return std::ranges::find(list, item, &std::unique_ptr<T>::get);
}

// The item must be in the list, as the position is dereferenced unchecked. Ownership is moved out
// before the erase, which then destroys an empty pointer and not the item; the others keep their
// order.
template <class T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& list, const T* item) {
  const auto position = PositionIn(list, item);
  std::unique_ptr<T> taken = std::move(*position);
  list.erase(position);
  return taken;
}

BlockPool& Pool() {
  // Never destroyed: a node may outlive the statics of this file.
  static BlockPool& pool = *new BlockPool(sizeof(Node));
  return pool;
}

/// Null for no parent. One that has been destroyed is an error: what was meant for it must not turn up as a root.
Node* ParentMeant(const Ref<Node>& parent) { return parent.GetHandle() == Handle() ? nullptr : &*parent; }

}  // namespace

void* Node::operator new([[maybe_unused]] size_t bytes) {
  assert(bytes <= Pool().BlockBytes());
  return Pool().Take();
}

void Node::operator delete(void* node) noexcept { Pool().Give(node); }

// Three cache lines, a bone's first among them: a frame's pages of bones hold 21 of them, against 12 with the rest.
static_assert(sizeof(Node) <= 192);

BlockPool& Node::Rest::Pool() {
  // Never destroyed, as the nodes' own.
  static BlockPool& pool = *new BlockPool(sizeof(Rest));
  return pool;
}

void* Node::Rest::operator new([[maybe_unused]] size_t bytes) {
  assert(bytes <= Pool().BlockBytes());
  return Pool().Take();
}

void Node::Rest::operator delete(void* rest) noexcept { Pool().Give(rest); }

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  std::unique_ptr<Node> owned(new Node(std::move(name)));
  Node& node = *owned;
  if (parent) node.m_rest->layer = parent->m_rest->layer;
  Link(std::move(owned), ParentMeant(parent), Scenes::Receiving());
  // A new node starts with both flags off and takes its real ones from its parent or scene here,
  // once it is linked.
  node.RefreshActive();
  return node;
}

Ref<Node> Node::Assemble(std::string name, Ref<Node> parent, const std::function<void(Node&)>& build) {
  Node& node = *Create(std::move(name), std::move(parent));
  // A node's flags build on its parent's, so holding this one inactive holds back all that `build`
  // puts below it.
  node.m_rest->assembling = true;
  node.RefreshActive();
  try {
    build(node);
  } catch (...) {
    // A half-built node is not left in the scene: it goes at once, and the caller gets the
    // exception.
    node.DestroyNow();
    throw;
  }
  node.m_rest->assembling = false;
  node.RefreshActive();
  return node;
}

void Node::Destroy() { World::Service<Graveyard>().Condemn(this); }

void Node::DestroyNow() {
  if (m_rest->dying || !IsAlive()) return;
  m_rest->dying = true;
  // With `dying` set the whole subtree turns inactive, so its components are reconciled to that
  // before their destroy hooks run.
  RefreshActive();
  Graveyard& graveyard = World::Service<Graveyard>();
  std::vector<Ref<Component>> components = graveyard.TakeComponentList();
  Walk([&components](Node& node) { node.AppendComponents(components); });
  for (const auto& component : components) {
    if (component) component->RunDestroyHook();
  }
  graveyard.GiveBack(std::move(components));
  if (!IsAlive()) return;  // A hook destroyed an ancestor, and this subtree with it.

  // Bury takes over ownership, and the walk below still reads the subtree, so the graveyard must
  // not free it on the spot. The hooks above ran while the node was still in its place in the
  // tree.
  graveyard.Bury(Unlink());
  Walk([](Node& node) {
    for (const auto& component : node.m_rest->components) component->Retire();
    node.Expire();
  });
}

void Node::SetLayer(int layer) {
  if (Layers::Mask(layer) == 0)
    return EngineLog::Error("There is no layer " + std::to_string(layer) + " for " + m_rest->name);
  m_rest->layer = layer;
}

void Node::SetActive(bool on) {
  m_rest->switchedOn = on;
  RefreshActive();
}

void Node::RefreshActive() {
  // One list for each depth of nesting, as a hook may switch other nodes; kept, so that switching a recycled cell on
  // or off allocates nothing. Nodes are for the main thread.
  static std::deque<std::vector<Ref<Component>>> s_lists;
  static size_t s_depth = 0;
  if (s_depth == s_lists.size()) s_lists.emplace_back();
  // Stays valid when a nested call adds a list, because a deque does not move its elements when it
  // grows at the end. A vector would.
  std::vector<Ref<Component>>& affected = s_lists[s_depth];
  affected.clear();
  const uint64_t before = s_structureVersion;
  SpreadActive(affected);
  // A changed counter means that some flag below did change. The ancestors are then stamped in one
  // pass, and not once for each node.
  if (s_structureVersion != before && m_parent) m_parent->MarkReshaped();
  ++s_depth;
  try {
    for (const auto& component : affected) {
      // A hook that ran earlier in this loop may have destroyed this component.
      if (component) component->Reconcile();
    }
  } catch (...) {
    --s_depth;
    throw;
  }
  --s_depth;
  affected.clear();
}

/// Every flag is settled before any hook runs, so that a hook sees the whole subtree in its new state.
void Node::SpreadActive(std::vector<Ref<Component>>& affected) {
  const bool own = m_rest->switchedOn && !m_rest->assembling && !m_rest->dying;
  // A root takes the place of a parent's flag from its scene. The null test covers a root that is
  // in no scene.
  const bool awake = own && (m_parent ? m_parent->m_rest->awake : m_rest->scene && m_rest->scene->m_open);
  const bool active = awake && (m_parent ? m_parent->m_rest->active : !m_rest->scene->m_covered);
  // With both flags unchanged nothing below can change through this node, so the walk ends here.
  // Switching on a child of an inactive parent therefore runs no hooks.
  if (active == m_rest->active && awake == m_rest->awake) return;
  m_rest->awake = awake;
  m_rest->active = active;
  m_structureVersion = ++s_structureVersion;  // The caller stamps the ancestors, once.
  AppendComponents(affected);
  for (const auto& child : m_rest->children) child->SpreadActive(affected);
}

Scene& Node::Home() const { return m_parent ? m_parent->Home() : *m_rest->scene; }

Ref<Scene> Node::GetScene() const { return !IsAlive() || &Home() == &Scenes::KeptAlive() ? nullptr : &Home(); }

void Node::KeepAlive() { MoveTo(nullptr, Scenes::KeptAlive(), Keep::World); }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  if (!IsAlive() || ParentMeant(parent) == m_parent) return;
  // IsInside is true for the node itself, so this also refuses a node as its own parent.
  if (parent && parent->IsInside(*this)) throw Error("\"" + m_rest->name + "\" cannot become its own descendant");
  MoveTo(parent.Get(), Home(), keep);
}

void Node::MoveTo(Node* parent, Scene& scene, Keep keep) {
  if (!IsAlive()) return;
  if (keep == Keep::Local) {
    Link(Unlink(), parent, scene);
  } else {
    // The world placement has to be read before Unlink, while the old parent still counts in it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Link(Unlink(), parent, scene);
    SetPosition(position);
    SetRotation(rotation);
    // With a local scale of one, WorldScale gives what the ancestors alone contribute.
    SetLocalScale(Vec3(1));
    const Vec3 inherited = WorldScale();
    // Worked out for each axis: a world scale of 6 below an inherited 2 becomes a local 3. Where
    // the inherited scale is 0 the quotient is dropped and the old world scale is taken as it is.
    SetLocalScale(glm::mix(scale / inherited, scale, glm::equal(inherited, Vec3(0))));
  }
  for (const auto& component : m_rest->components) component->OnAttach(keep == Keep::World);
  RefreshActive();
}

Node::List& Node::Siblings() const { return m_parent ? m_parent->m_rest->children : m_rest->scene->m_roots; }

std::unique_ptr<Node> Node::Unlink() {
  if (m_skeleton) m_skeleton->Disband();
  // Must come before `m_parent` is cleared, as the old ancestors are reached through it. The
  // second call, below, stamps this node alone.
  if (m_parent) m_parent->MarkReshaped();
  std::unique_ptr<Node> self = TakeFrom(Siblings(), this);
  m_parent = nullptr;
  m_rest->scene = nullptr;
  MarkReshaped();
  return self;
}

// Parent and scene are set first because Siblings chooses the list from them. The node need not
// have moved itself: a new parent alone makes its world matrix stale.
void Node::Link(std::unique_ptr<Node> node, Node* parent, Scene& scene) {
  node->m_parent = parent;
  node->m_rest->scene = parent ? nullptr : &scene;
  node->MarkMoved();
  Node& linked = *node;
  node->Siblings().push_back(std::move(node));
  linked.MarkReshaped();
}

// One new stamp goes to the whole chain up to the root. The counter only grows, so the stamp
// differs from each one given before.
void Node::MarkReshaped() {
  const uint64_t stamp = ++s_structureVersion;
  for (Node* node = this; node; node = node->m_parent) node->m_structureVersion = stamp;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

Ref<Node> Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? m_rest->children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(m_rest->children.size());
  for (const auto& child : m_rest->children) children.emplace_back(*child);
  return children;
}

// The index counts places after the node has been taken out. With A, B, C, moving A to 1 gives B,
// A, C; an index of 3 exceeds the two left and means last.
void Node::SetSiblingIndex(int index) {
  if (!IsAlive()) return;
  List& siblings = Siblings();
  std::unique_ptr<Node> self = TakeFrom(siblings, this);
  const bool last = index < 0 || index > std::ssize(siblings);
  siblings.insert(last ? siblings.end() : siblings.begin() + index, std::move(self));
  if (m_parent) m_parent->MarkReshaped();
}

Ref<Node> Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view name = path.substr(0, path.find('/'));
  // The min keeps substr within the path when no slash follows. "Hips/Spine" leaves "Spine";
  // "Spine" leaves an empty path, which ends the descent at that child.
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  for (const auto& child : m_rest->children) {
    if (child->m_rest->name != name) continue;
    // Siblings may share a name, so when the rest of the path fails below one, the next is tried.
    if (Ref<Node> found = child->Find(rest)) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindInSubtree(std::string_view name, Inactive inactive) {
  Ref<Node> found;
  Search(
      [&](Node& node) {
        if (node.m_rest->name == name) found = node;
        return static_cast<bool>(found);
      },
      inactive);
  return found;
}

// Does not reconcile the component. AddComponent does so right after, while Instantiate leaves it
// to the refresh at the end of Assemble.
Component& Node::Attach(std::unique_ptr<Component> component, const Component::Kind& kind) {
  if (!IsAlive()) ThrowNullReference(typeid(Node));
  component->m_node = this;
  // Instantiate copies the component through this pointer, so the kind must outlive it.
  component->m_kind = &kind;
  MarkReshaped();
  // Refers to the component and not to its slot, so it holds even if OnAttach makes the list grow.
  Component& attached = *m_rest->components.emplace_back(std::move(component));
  attached.OnAttach(false);
  return attached;
}

// The component must belong to this node, as TakeFrom does not check. It goes to the graveyard and
// is not deleted here.
void Node::Discard(Component& component) {
  World::Service<Graveyard>().Bury(TakeFrom(m_rest->components, &component));
  MarkReshaped();
}

}  // namespace Velmor
