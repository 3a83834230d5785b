// Runs routines at most `maxActive` at a time, in the order in which they were handed in: a routine that finds every
// place taken waits, and starts in the step in which a running one ends. A running routine holds its place however it
// ends (done, stopped, or by an exception). The routines are the owner's, and end with it. An owner that can no longer
// start routines (its node going inactive, or the owner gone) tears the queue down: what waits is dropped, and
// nothing starts. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "runtime/namespaces.h"

namespace Kivo {

class CoroutineQueue {
public:
  /// Throws std::invalid_argument for a `maxActive` of 0.
  CoroutineQueue(uint32_t maxActive, Ref<Component> owner);

  /// Starts the routine now, when a place is free, or queues it.
  void Run(Routine routine);

  uint32_t NumActive() const { return m_state->numActive; }
  size_t NumQueued() const { return m_state->queue.size(); }

private:
  /// Shared with the runners, which may end after the queue.
  struct State {
    uint32_t maxActive;
    Ref<Component> owner;
    std::deque<Routine> queue;
    uint32_t numActive = 0;
  };

  static void Run(const std::shared_ptr<State>& state, Routine routine);
  static Routine CoroutineRunner(std::shared_ptr<State> state, Routine routine);

  std::shared_ptr<State> m_state;
};

}  // namespace Kivo
