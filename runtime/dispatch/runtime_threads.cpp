#include "runtime/dispatch/runtime_threads.h"

#include "engine/core/world.h"
#include "engine/java/java.h"

namespace Kivo {
namespace {

struct ThreadStopper {
  ~ThreadStopper() {
    // The logger goes last, since the worker's tasks log.
    RuntimeThreads::Get().worker.Stop(WorkQueue::Pending::Finish);
    RuntimeThreads::Get().logger.Stop();
  }
};

constexpr std::string_view HOST_LOG_CLASS = "cn.vexapp.ruvex.velmor.bridge.log.Log";

}  // namespace

void RuntimeThreads::WriteToHost(const LogRing::Line& line) {
  try {
    // The line's level is the name of the class's method.
    Java::FindClass(HOST_LOG_CLASS).Call(line.level, "Velmor-" + line.tag, line.message);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): there is nowhere left to report it
  }
}

RuntimeThreads& RuntimeThreads::Get() {
  // Never destroyed: a process that exits without stopping the engine would wait for ever to join a thread that is
  // attached to its halted JVM.
  static RuntimeThreads& threads = *new RuntimeThreads();
  if (IsMainThread() && World::Exists()) World::Service<ThreadStopper>();
  return threads;
}

}  // namespace Kivo
