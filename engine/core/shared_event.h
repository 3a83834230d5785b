// An Event for any thread. Listeners run on the thread that raises it, and none runs after its removal has returned.
#pragma once

#include <mutex>

#include "engine/core/event.h"

namespace Velmor {

template <class... Args>
class SharedEvent {
public:
  ListenerToken Add(std::function<void(Args...)> callback) {
    const std::lock_guard lock(m_mutex);
    return m_event.Add(std::move(callback));
  }

  void Remove(ListenerToken token) {
    const std::lock_guard lock(m_mutex);
    m_event.Remove(token);
  }

  void operator()(Args... args) const {
    const std::lock_guard lock(m_mutex);
    m_event(args...);
  }

private:
  mutable std::recursive_mutex m_mutex;
  Event<Args...> m_event;
};

}  // namespace Velmor
