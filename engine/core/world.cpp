/*
 * Sets up the World, runs its frame and takes it down again. Teardown closes the scenes and sweeps
 * the Graveyard first, while all services still stand, then closes the TaskExchange, and only then
 * ends the services.
 */
#include "engine/core/world.h"

#include "engine/core/engine_log.h"
#include "engine/core/graveyard.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/thread.h"
#include "engine/core/time.h"

namespace Velmor {

World::World(std::string firstScene) {
  VELMOR_ASSERT(!s_current);
  s_current = this;
  Time::Reset();
  TaskExchange::Open();
  // Asked for before the first scene opens, so that they are older than the services it brings in,
  // and end after them.
  Service<Graveyard>();
  Service<Scheduler>();
  Scenes::OpenFirst(std::move(firstScene));
}

World::~World() {
  Scenes::CloseAll();
  Service<Graveyard>().Sweep();
  TaskExchange::Close();
  while (!m_serviceEnds.empty()) {
    const auto end = m_serviceEnds.back();
    // Popped before it runs, so that a service first made inside a destructor lands at the back of
    // the list and is ended by this same loop.
    m_serviceEnds.pop_back();
    end();
  }
  s_current = nullptr;
}

void World::Frame(float seconds) {
  Scheduler& scheduler = Service<Scheduler>();
  Time::Advance(seconds);

  TaskExchange::RunPosted();  // Finished downloads, scene loads and unloads.
  Run(Phase::Loads);
  scheduler.ResumeRoutines(Fiber::Queue::AfterLoads);
  Run(Phase::Input);
  scheduler.RunStartHooks();
  scheduler.RunFixedSteps();
  scheduler.RunFrameHooks();
  scheduler.ResumeRoutines(Fiber::Queue::Frame);
  scheduler.RunTimedCalls();
  Run(Phase::Tweens);
  Run(Phase::Animation);
  scheduler.RunStartHooks();  // Of what this frame has created, so that nothing is drawn before it has started.
  scheduler.RunLateHooks();
  Run(Phase::Cameras);
  Run(Phase::Cloth);
  Run(Phase::Layout);
  Run(Phase::Draw);
  Run(Phase::Sound);
  scheduler.ResumeRoutines(Fiber::Queue::EndOfFrame);
  Service<Graveyard>().Sweep();
}

void World::SetPaused(bool paused) {
  // The new state is stored before the hooks run, so a hook that calls SetPaused with the same
  // value changes nothing.
  if (std::exchange(m_paused, paused) != paused) Service<Scheduler>().RunPauseHooks(paused);
}

Event<>& World::On(Phase phase) {
  VELMOR_ASSERT(s_current);
  return s_current->m_phases[static_cast<size_t>(phase)];
}

void World::Run(Phase phase) { Contain(On(phase)); }

}  // namespace Velmor
