#include "scenes/mall/widgets/coroutine_queue.h"

#include <stdexcept>

namespace Kivo {
namespace {

/// Gives the place back when the runner's frame goes, and hands it to the oldest routine that waits.
template <class State, class Run>
struct Place {
  std::shared_ptr<State> state;
  Run run;

  Place(std::shared_ptr<State> taken, Run next) : state(std::move(taken)), run(next) { ++state->numActive; }
  Place(const Place&) = delete;
  ~Place() {
    --state->numActive;
    if (state->queue.empty()) return;
    Routine next = std::move(state->queue.front());
    state->queue.pop_front();
    run(state, std::move(next));
  }
};

}  // namespace

CoroutineQueue::CoroutineQueue(uint32_t maxActive, Ref<Component> owner)
    : m_state(std::make_shared<State>(State{maxActive, std::move(owner)})) {
  if (maxActive == 0) throw std::invalid_argument("maxActive: Must be at least one");
}

void CoroutineQueue::Run(Routine routine) { Run(m_state, std::move(routine)); }

void CoroutineQueue::Run(const std::shared_ptr<State>& state, Routine routine) {
  // As a scene closes, a runner that its node's deactivation stops would hand its place to the next.
  if (!state->owner || !state->owner->CanStartRoutines()) return state->queue.clear();
  if (state->numActive < state->maxActive) {
    state->owner->StartRoutine(CoroutineRunner(state, std::move(routine)));
  } else {
    state->queue.push_back(std::move(routine));
  }
}

Routine CoroutineQueue::CoroutineRunner(std::shared_ptr<State> state, Routine routine) {
  const Place place(std::move(state),
                    [](const std::shared_ptr<State>& shared, Routine next) { Run(shared, std::move(next)); });
  co_await std::move(routine);
}

}  // namespace Kivo
