// A thing in a scene: a name, a tag, a layer, a place, ordered children, and the components that give it behaviour. Its
// parent owns it or, for a root, its scene. World matrices are worked out when asked for, and only below what has
// moved: moving a node touches no other node, and a matrix is checked against its parent's when it is asked for.
//
// A node's placement is its own, or an entry of a skeleton's, which keeps those of many bones side by side and works
// their world matrices out together (see skeleton.h). Either way the node reads and writes it as its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Velmor {

class BlockPool;
class Scene;
class Skeleton;

/// Where a node is: relative to its parent, and the world matrix worked out from that.
struct NodePlacement {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
  Mat4 world;
};

/// The world matrix of `placement` below a parent's world matrix. Both are affine, which spares a quarter of the
/// product. Inlined, so that the matrix goes from registers to its place.
[[gnu::always_inline]] inline Mat4 WorldOf(const Mat4& parent, const NodePlacement& placement) {
  const auto turned = [&parent](const Vec3& v) { return parent[0] * v.x + parent[1] * v.y + parent[2] * v.z; };
  const glm::mat3 axes = glm::mat3_cast(placement.rotation);
  const Vec3& scale = placement.scale;
  return {turned(axes[0]) * scale.x, turned(axes[1]) * scale.y, turned(axes[2]) * scale.z,
          turned(placement.position) + parent[3]};
}

/// Which placement stays as it is when a node changes parents.
enum class Keep { Local, World };

/// Whether a search enters nodes that are switched off. The node it starts from is always looked at.
enum class Inactive { Skip, Include };

/// Aligned, so that what WorldMatrix reads of a bone lies in one cache line.
class alignas(64) Node final : public Object {
public:
  using List = std::vector<std::unique_ptr<Node>>;

  /// Nodes come from a pool of their own, beside each other (see large_pages.h).
  static void* operator new(size_t bytes);
  static void operator delete(void* node) noexcept;

  /// The last child of `parent`, on its layer; without a parent, a root of the active scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

  /// Creates a node and has `build` fill it in while no hooks run; they run, for all of it, before this returns.
  static Ref<Node> Assemble(std::string name, Ref<Node> parent, const std::function<void(Node&)>& build);

  /// A deep copy with the same local placement; see Component. Throws when a component cannot be copied.
  Ref<Node> Instantiate(Ref<Node> parent = nullptr);

  Ref<Node> AddChild(std::string name) { return Create(std::move(name), this); }

  /// Destroys the subtree at the end of the frame, or at once.
  void Destroy();
  void DestroyNow();

  const std::string& Name() const { return m_rest->name; }
  /// Searches by path see the new name: it changes the StructureVersion.
  void SetName(std::string name) {
    m_rest->name = std::move(name);
    MarkReshaped();
  }
  /// A word that says what kind of thing the node is, for whoever looks at it; copies keep it. Empty for none.
  const std::string& Tag() const { return m_rest->tag; }
  void SetTag(std::string tag) { m_rest->tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_rest->tag == tag; }
  int Layer() const { return m_rest->layer; }
  /// A layer that does not exist is refused with a log line.
  void SetLayer(int layer);

  /// The node's own switch.
  bool IsSwitchedOn() const { return m_rest->switchedOn; }
  void SetActive(bool on);
  /// Switched on, as are all its ancestors, in a scene that is open and not covered.
  bool IsActive() const { return m_rest->active; }
  /// Inactive only because its scene is covered: it would be active were the scene shown.
  bool IsCovered() const { return m_rest->awake && !m_rest->active; }

  // Hierarchy

  /// Empty for a node that is kept alive.
  Ref<Scene> GetScene() const;
  /// Makes this a root that belongs to no scene, and so outlives them all.
  void KeepAlive();

  Ref<Node> Parent() const { return m_parent; }
  /// Without a parent it becomes a root of its scene. Throws when `parent` lies inside this subtree.
  void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
  /// True for the node itself too.
  bool IsInside(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(m_rest->children.size()); }
  /// Empty when out of range.
  Ref<Node> Child(int index) const;
  /// A snapshot, so the hierarchy may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  /// Clamped; a negative index means last.
  void SetSiblingIndex(int index);

  /// By the names that lead down from here, such as "Hips/Spine"; an empty path finds this node.
  Ref<Node> Find(std::string_view path);
  /// The first of that name in the subtree, pre-order, starting with this node.
  Ref<Node> FindInSubtree(std::string_view name, Inactive inactive = Inactive::Include);

  /// Calls `visit(Node&)` on the subtree, pre-order. It must not change the hierarchy.
  template <class Visitor>
  void Walk(Visitor&& visit, Inactive inactive = Inactive::Include) {
    Search([&visit](Node& node) { return visit(node), false; }, inactive);
  }

  /// Changes whenever the subtree's shape does: a parent, the order of siblings, a name, an active flag or a list of
  /// components in it. A cache of what a subtree holds is good while this stands still, whatever changes elsewhere.
  uint64_t StructureVersion() const { return m_structureVersion; }

  // Components. T may be a base class, or an interface that components implement.

  template <std::derived_from<Component> T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added = component.get();
    Attach(std::move(component), Component::KindOf<T>()).Reconcile();
    return added;
  }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : m_rest->components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    AppendComponents(found);
    return found;
  }

  /// The same, added to a list of the caller's, which may be reused so that a frame allocates nothing.
  template <class T>
  void AppendComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : m_rest->components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  /// The first in the subtree, pre-order, starting with this node.
  template <class T>
  Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    Search([&found](Node& node) { return static_cast<bool>(found = node.GetComponent<T>()); }, inactive);
    return found;
  }

  template <class T>
  std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Walk([&found](Node& node) { node.AppendComponents(found); }, inactive);
    return found;
  }

  /// The nearest on this node or above it.
  template <class T>
  Ref<T> FindComponentAbove() const {
    for (const Node* node = this; node; node = node->m_parent) {
      if (Ref<T> found = node->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // Placement relative to the parent

  const Vec3& LocalPosition() const { return m_placement->position; }
  const Quat& LocalRotation() const { return m_placement->rotation; }
  const Vec3& LocalScale() const { return m_placement->scale; }
  Vec3 LocalEuler() const { return ToEuler(LocalRotation()); }
  Mat4 LocalMatrix() const { return Compose(LocalPosition(), LocalRotation(), LocalScale()); }

  void SetLocalPosition(const Vec3& position) { Place(m_placement->position, position); }
  void SetLocalRotation(const Quat& rotation) { Place(m_placement->rotation, rotation); }
  void SetLocalScale(const Vec3& scale) { Place(m_placement->scale, scale); }
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

  // Placement in the world

  const Mat4& WorldMatrix() const {
    if (*m_checkedAtOf != s_placementCount) Recheck();
    return m_placement->world;
  }

  /// Differs from what it last was whenever the world matrix may.
  uint32_t WorldVersion() const {
    if (m_skeleton) [[unlikely]]
      return SkeletonVersion();
    return WorldMatrix(), m_worldVersion;
  }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// Approximate below a parent that is both rotated and scaled unevenly.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * AXIS_X; }
  Vec3 Up() const { return Rotation() * AXIS_Y; }
  Vec3 Forward() const { return Rotation() * AXIS_Z; }

  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(const Vec3& point, const Vec3& up = AXIS_Y) { SetRotation(FacingRotation(point - Position(), up)); }
  /// Turns the node by `degrees` about the line through `point` along `axis` (both in the world), moving it with the
  /// turn, the way `AngleAxis(degrees, axis)` turns.
  void TurnAbout(const Vec3& point, const Vec3& axis, float degrees);

  Vec3 ToWorld(const Vec3& localPoint) const { return MultiplyPoint(WorldMatrix(), localPoint); }
  /// Zero along an axis that is scaled to nothing.
  Vec3 ToLocal(const Vec3& worldPoint) const;

private:
  friend class Component;
  friend class Scene;
  friend class Skeleton;

  explicit Node(std::string name) : m_rest(std::make_unique<Rest>(std::move(name))) {}

  /// Stops at the first node for which `matches` is true.
  template <class Predicate>
  bool Search(Predicate&& matches, Inactive inactive) {
    if (matches(*this)) return true;
    for (const auto& child : m_rest->children) {
      if ((child->m_rest->switchedOn || inactive == Inactive::Include) && child->Search(matches, inactive)) return true;
    }
    return false;
  }

  template <class T>
  void Place(T& part, const T& value) {
    part = value;
    MarkMoved();
  }

  void MarkMoved() {
    m_moved = true;
    ++s_placementCount;
    if (m_skeleton) [[unlikely]]
      TellSkeleton();
  }
  void TellSkeleton() const;
  uint32_t SkeletonVersion() const;
  void Recheck() const;

  List& Siblings() const;
  Scene& Home() const;
  std::unique_ptr<Node> Unlink();
  static void Link(std::unique_ptr<Node> node, Node* parent, Scene& scene);
  void MoveTo(Node* parent, Scene& scene, Keep keep);

  Component& Attach(std::unique_ptr<Component> component, const Component::Kind& kind);
  void Discard(Component& component);
  void CopyShape(Node& copy, ObjectTable::Copies& copies) const;

  void RefreshActive();
  void SpreadActive(std::vector<Ref<Component>>& affected);

  /// What the engine's frames seldom read of a node, in memory of its own: its place in the tree below its parent, its
  /// components, its name and its switches. A frame reads a crowd's bones, each for its world matrix; those lines then
  /// share their pages with each other, and not with the rest of their nodes.
  struct Rest {
    static void* operator new(size_t bytes);
    static void operator delete(void* rest) noexcept;
    /// Apart from the nodes' own.
    static BlockPool& Pool();

    explicit Rest(std::string name) : name(std::move(name)) {}

    Scene* scene = nullptr;  // Of a root only.
    List children;
    // After the children, so that they die first: a skeleton gives its bones their placements back as it goes.
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
    int layer = Layers::DEFAULT;
    bool switchedOn = true;
    bool active = false;
    bool awake = false;  // Active but for a cover of its scene.
    bool assembling = false;
    bool dying = false;
  };

  // What a world matrix is worked out from, and what the tree asks of a node most. What WorldMatrix reads comes first,
  // to share a cache line. A bone of a skeleton writes none of it when asked: its skeleton keeps its matrix good, and
  // its node's line stays as it was.
  const uint64_t* m_checkedAtOf = &m_checkedAt;  // m_checkedAt, or that of m_skeleton for all of its bones.
  NodePlacement* m_placement = &m_own;           // m_own, or the node's entry in the placements of m_skeleton.
  mutable uint64_t m_checkedAt = 0;  // The s_placementCount at which the world matrix was last known to be good.
  mutable uint32_t m_worldVersion = 0;
  mutable uint32_t m_parentWorldVersion = 0;  // That the world matrix was worked out from.
  mutable bool m_moved = true;                // Its own placement or its parent has changed since then.
  uint32_t m_joint = 0;                       // Its index among the skeleton's joints.
  Skeleton* m_skeleton = nullptr;             // The one that holds its placement, if any; see Skeleton.
  Node* m_parent = nullptr;
  std::unique_ptr<Rest> m_rest;
  uint64_t m_structureVersion = 0;
  NodePlacement m_own;

  /// Stamps this node and its ancestors, whose subtrees have changed shape.
  void MarkReshaped();

  static inline uint64_t s_structureVersion = 0;  // The last stamp given.
  /// Counts the changes, anywhere, to local placements and parents. While it stands still, a world matrix that has
  /// been checked stays good.
  static inline uint64_t s_placementCount = 1;
};

}  // namespace Velmor
