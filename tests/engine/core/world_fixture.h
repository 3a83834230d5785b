// A world to test in, and a journal of what happened in it.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine_log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Velmor {

using Journal = std::vector<std::string>;

class WorldFixture : public testing::Test {
protected:
  ~WorldFixture() override { EngineLog::StopListening(m_listening); }

  void Step(int frames = 1, float seconds = 0.1f) {
    for (int i = 0; i < frames; ++i) world.Frame(seconds);
  }

  /// What has been noted since the last call.
  Journal Noted() { return std::exchange(journal, {}); }
  auto Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }

  /// Notes `what` and the frame once the wait is over.
  template <class Wait>
  Routine NoteAfter(Wait wait, std::string what) {
    co_await std::move(wait);
    journal.push_back(what + " in " + std::to_string(Time::FrameCount()));
  }

  /// Waits long, and notes "released" when it ends and lets go of what it holds.
  Routine Holding() {
    const std::shared_ptr<void> held(nullptr, [this](void*) { journal.push_back("released"); });
    co_await Seconds{100};
  }

  Journal journal;
  Journal logged;
  World world;

private:
  ListenerToken m_listening = EngineLog::Listen([this](const std::string& line, auto&&...) { logged.push_back(line); });
};

}  // namespace Velmor
