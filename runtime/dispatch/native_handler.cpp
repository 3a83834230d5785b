/*
 * Hands actions to the runtime's shared worker queue, wrapped so that an exception ends in the
 * log.
 */
#include "runtime/dispatch/native_handler.h"

#include "engine/core/error.h"
#include "runtime/dispatch/runtime_threads.h"
#include "runtime/log/log.h"

namespace Kivo {

void NativeHandler::Post(std::function<void()> action) {
  if (!action) return;
  RuntimeThreads::Get().worker.Post([action = std::move(action)] {
    try {
      action();
    } catch (...) {
      const ErrorReport error = Describe(std::current_exception());
      // Joined beforehand and passed without arguments, so that braces in the message are not read
      // as placeholders.
      Log::e("NativeHandler", "message: " + error.message + ", stack: " + error.stack);
    }
  });
}

int NativeHandler::ThreadId() { return RuntimeThreads::Get().worker.ThreadId(); }

}  // namespace Kivo
