// Where an answer of the host's is delivered: on the main thread if the question came from there, otherwise on a
// pooled task. The host itself answers on any thread it likes.
#pragma once

#include <functional>
#include <memory>

#include "runtime/namespaces.h"

namespace Kivo {

class CallerThread {
public:
  /// A function for any thread, which copies its arguments and calls `callback` with them on the side of the thread
  /// that is running now. The main thread also destroys its own callbacks, whose captures may be for it alone.
  template <class... Args>
  static std::function<void(Args...)> Bind(std::function<void(Args...)> callback) {
    using Callback = std::function<void(Args...)>;
    const CallerThread caller;
    const std::shared_ptr<Callback> shared(new Callback(std::move(callback)), [caller](Callback* unused) {
      caller.Dispose(std::shared_ptr<Callback>(unused));
    });
    return [caller, shared](Args... args) {
      if (*shared) caller.Deliver([shared, ... args = std::move(args)] { (*shared)(args...); });
    };
  }

private:
  CallerThread();

  void Deliver(std::function<void()> step) const;
  void Dispose(std::shared_ptr<void> callback) const;

  bool m_onMainThread;
};

}  // namespace Kivo
