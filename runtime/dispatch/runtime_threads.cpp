#include "runtime/dispatch/runtime_threads.h"

#include "engine/core/world.h"

namespace Kivo {
namespace {

struct ThreadStopper {
  ~ThreadStopper() {
    // The logger goes last, since the worker's tasks log.
    RuntimeThreads::Get().worker.Stop(WorkQueue::Pending::Finish);
    RuntimeThreads::Get().logger.Stop(WorkQueue::Pending::Finish);
  }
};

}  // namespace

RuntimeThreads& RuntimeThreads::Get() {
  // Never destroyed: a process that exits without stopping the engine would wait for ever to join a thread that is
  // attached to its halted JVM.
  static RuntimeThreads& threads = *new RuntimeThreads();
  if (IsMainThread() && World::Exists()) World::Service<ThreadStopper>();
  return threads;
}

}  // namespace Kivo
