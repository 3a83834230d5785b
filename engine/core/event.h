// A multicast event, for one thread. Listeners run in the order in which they were added. While it is being
// raised it may be raised again, changed or destroyed: a listener added meanwhile waits for the next time, and one
// removed meanwhile is not called. Raising allocates nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Velmor {

/// Names one listener of one event. `None` names none, and can be removed without effect.
enum class ListenerToken : uint64_t { None };

inline ListenerToken NewListenerToken() {
  static std::atomic<uint64_t> last;
  return ListenerToken{++last};
}

template <class... Args>
class Event {
public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  /// The copy of a component starts without listeners.
  Event(const Event&) {}
  Event& operator=(const Event&) = delete;

  ListenerToken Add(Callback callback) { return Insert({.callback = std::move(callback)}); }

  /// A listener that leaves by itself when `owner` is destroyed, and so may capture it.
  ListenerToken Add(Ref<Object> owner, Callback callback) {
    return Insert({.callback = std::move(callback), .owner = std::move(owner), .owned = true});
  }

  void Remove(ListenerToken token) {
    RemoveIf([token](const Listener& listener) { return listener.token == token; });
  }

  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool IsEmpty() const { return !m_listeners || m_listeners->empty(); }

  void operator()(Args... args) const {
    const std::shared_ptr<List> listeners = m_listeners;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
      if (listener->IsListening()) listener->callback(args...);
    }
  }

private:
  struct Listener {
    Callback callback;
    Ref<Object> owner;
    bool owned = false;
    bool removed = false;
    ListenerToken token = NewListenerToken();

    bool IsListening() const { return !removed && (!owned || owner); }
  };
  using List = std::vector<std::shared_ptr<Listener>>;

  ListenerToken Insert(Listener listener) {
    Remove(ListenerToken::None);  // Sheds the listeners whose owners are gone, and leaves a list of our own.
    return m_listeners->emplace_back(std::make_shared<Listener>(std::move(listener)))->token;
  }

  /// Replaces the list, since a dispatch may be walking the old one.
  template <class Predicate>
  void RemoveIf(Predicate matches) {
    auto kept = std::make_shared<List>();
    if (m_listeners) {
      for (const auto& listener : *m_listeners) {
        if (matches(*listener)) listener->removed = true;
        if (listener->IsListening()) kept->push_back(listener);
      }
    }
    m_listeners = std::move(kept);
  }

  std::shared_ptr<List> m_listeners;
};

}  // namespace Velmor
