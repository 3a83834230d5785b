// Scene objects and the weak handles to them.
//
// A scene owns its nodes, and a node its children and components. Every other reference is a Ref: it tests false
// once its object is destroyed, and throws NullReference when dereferenced then. A Ref may be copied on any
// thread, but is tested and followed on the main thread only.
//
// The memory of a destroyed object lasts until the frame ends. So `this`, and any pointer or reference on the
// stack, is safe whatever a callee destroys; but none may be stored, or kept across a co_await.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmor {

class Object;

/// A slot of the object table, and which of that slot's occupants is meant. No occupant has generation 0.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  uint64_t Key() const { return uint64_t{generation} << 32 | slot; }
  bool operator==(const Handle&) const = default;
};

/// Where handles are looked up. Only Object, Ref and the instantiation of subtrees have a use for it.
class ObjectTable {
public:
  using Copies = std::unordered_map<uint64_t, Handle>;

  static Object* Find(Handle handle) {
    if (handle.generation == 0) return nullptr;
    const Slot& slot = s_slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }

  static Handle Reserve();
  static void Fill(Handle handle, Object* object) { s_slots[handle.slot].object = object; }
  /// Where Find looks, to ask for that memory ahead (see Footprint).
  static const void* SlotOf(Handle handle) { return s_slots.data() + handle.slot; }
  static void Release(Handle handle);
  static size_t LiveCount() { return s_slots.size() - s_free.size(); }

  /// While a subtree is being copied, the handle of an object inside it turns into that of its copy.
  static Handle Remap(Handle handle) {
    if (!s_copies) [[likely]]
      return handle;
    const auto copy = s_copies->find(handle.Key());
    return copy == s_copies->end() ? handle : copy->second;
  }
  static void SetCopies(const Copies* copies) { s_copies = copies; }

private:
  struct Slot {
    Object* object;
    uint32_t generation;
  };

  static inline constinit std::vector<Slot> s_slots;
  static inline constinit std::vector<uint32_t> s_free;
  static inline constinit thread_local const Copies* s_copies = nullptr;
};

/// The base of scenes, nodes and components, and of anything else on the main thread that hands out Refs to itself.
class Object {
public:
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  bool IsAlive() const { return ObjectTable::Find(m_handle) != nullptr; }
  Handle GetHandle() const { return m_handle; }

protected:
  Object();
  Object(const Object& original);

  /// From now on every Ref to this object tests false.
  void Expire() { ObjectTable::Release(m_handle); }

private:
  Handle m_handle;
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);

/// Says, while it lives, for whom the code that runs is running: a component or a node, whose hooks, routines,
/// timed calls and guarded callbacks are run under one. A node made meanwhile without a parent becomes a root of the
/// owner's scene, whichever scene is active; an owner that is kept alive, or none, leaves that to the active scene.
/// Main thread only.
class RunningFor {
public:
  explicit RunningFor(Handle owner) : m_previous(std::exchange(s_current, owner)) {}
  explicit RunningFor(const Object& owner) : RunningFor(owner.GetHandle()) {}
  ~RunningFor() { s_current = m_previous; }
  RunningFor(const RunningFor&) = delete;
  RunningFor& operator=(const RunningFor&) = delete;

  static Handle Current() { return s_current; }

private:
  static inline constinit Handle s_current;
  Handle m_previous;
};

/// T is a kind of Object, or an interface that some objects implement.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_handle(object ? HandleOf(*object) : Handle()) {}
  Ref(T& object) : m_handle(HandleOf(object)) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : m_handle(other.GetHandle()) {}

  Ref(const Ref& other) : m_handle(ObjectTable::Remap(other.m_handle)) {}
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;

  explicit operator bool() const { return ObjectTable::Find(m_handle) != nullptr; }

  /// Null when there is no object.
  T* Get() const {
    if constexpr (std::derived_from<T, Object>) {
      return static_cast<T*>(ObjectTable::Find(m_handle));
    } else {
      return dynamic_cast<T*>(ObjectTable::Find(m_handle));
    }
  }

  T& operator*() const {
    T* object = Get();
    if (!object) ThrowNullReference(typeid(T));
    return *object;
  }
  T* operator->() const { return &**this; }

  /// Empty when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(ObjectTable::Find(m_handle));
  }

  /// Stays the same after the object is destroyed, and so can key a map.
  Handle GetHandle() const { return m_handle; }

  /// Whether both were made from the same object. To ask whether it is gone, test the Ref itself.
  friend bool operator==(const Ref& a, const Ref& b) { return a.m_handle == b.m_handle; }
  friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
  static Handle HandleOf(T& object) {
    if constexpr (std::derived_from<T, Object>) {
      return object.GetHandle();
    } else {
      return dynamic_cast<const Object&>(object).GetHandle();
    }
  }

  Handle m_handle;
};

/// Binds a late callback (a reply, a host answer, a timer) to its owner: the call is dropped when the owner is gone
/// by then. The callback may therefore capture the owner, as in `Guarded(this, [this] { ... })`.
template <class Callback>
auto Guarded(Ref<Object> owner, Callback callback) {
  return [owner, callback = std::move(callback)]<class... Args>(Args&&... args)
    requires std::invocable<const Callback&, Args...>
  {
    if (!owner) return;
    const RunningFor scope(*owner);
    callback(std::forward<Args>(args)...);
  };
}

/// Calls a stored callback, if there is one, through a copy: it may replace or clear itself.
template <class... Params, class... Args>
void CallIfSet(const std::function<void(Params...)>& callback, Args&&... args) {
  if (!callback) return;
  const std::function<void(Params...)> copy = callback;
  copy(std::forward<Args>(args)...);
}

/// A component's field that its copies do not inherit, such as a cache or something held: they start with a new T.
template <class T>
struct NotCopied : T {
  using T::T;
  using T::operator=;
  NotCopied() = default;
  NotCopied(const NotCopied&) : T() {}
};

}  // namespace Velmor

template <class T>
struct std::hash<Velmor::Ref<T>> {
  size_t operator()(const Velmor::Ref<T>& ref) const noexcept { return std::hash<uint64_t>()(ref.GetHandle().Key()); }
};
