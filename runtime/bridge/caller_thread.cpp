#include "runtime/bridge/caller_thread.h"

#include "engine/core/error.h"
#include "engine/core/thread.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/log/log.h"

namespace Kivo {

CallerThread::CallerThread() : m_onMainThread(IsMainThread()) {}

void CallerThread::Deliver(std::function<void()> step) const {
  if (m_onMainThread) return MainHandler::Post(std::move(step));
  RunInBackground([step = std::move(step)] {
    try {
      step();
    } catch (...) {
      // The failure ends this task and is none of the exception reporter's business.
      Log::w("CallerThread", "a callback failed: {0}", Describe(std::current_exception()));
    }
  });
}

void CallerThread::Dispose(std::shared_ptr<void> callback) const {
  if (m_onMainThread && !IsMainThread()) PostToMain([callback = std::move(callback)] {});
}

}  // namespace Kivo
