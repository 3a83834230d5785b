#include "runtime/dispatch/main_handler.h"

#include <deque>
#include <mutex>

#include "engine/core/thread.h"
#include "runtime/objects/alive_factory.h"

namespace Kivo {
namespace {

/// Outside the component, which other threads may not touch. They may still post while the process exits.
std::mutex s_mutex;
[[clang::no_destroy]] std::deque<std::function<void()>> s_tasks;
bool s_closed = false;

std::function<void()> TakeTask() {
  const std::lock_guard lock(s_mutex);
  if (s_tasks.empty()) return nullptr;
  auto task = std::move(s_tasks.front());
  s_tasks.pop_front();
  return task;
}

}  // namespace

void MainHandler::Init() {
  AliveFactory::KeepAlive<MainHandler>();
  const std::lock_guard lock(s_mutex);
  s_closed = false;
}

void MainHandler::Post(std::function<void()> action) {
  if (!action) return;
  if (IsMainThread()) return action();
  const std::lock_guard lock(s_mutex);
  if (!s_closed) s_tasks.push_back(std::move(action));
}

void MainHandler::OnFrame() {
  while (const auto task = TakeTask()) task();
}

void MainHandler::OnDestroy() {
  std::unique_lock lock(s_mutex);
  s_closed = true;
  const auto dropped = std::exchange(s_tasks, {});
  lock.unlock();  // What they have captured may post as it dies.
}

}  // namespace Kivo
