// What the host has to say to the module: replies, answers to callbacks. A real host says it on a thread of its own
// at any moment. The stand-in uses another thread too, but only between frames, so that runs repeat exactly.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "standin/servers/faults.h"

namespace Standin {

/// Runs `action` on a new thread and waits for it. What it throws is thrown here.
void OnHostThread(const std::function<void()>& action);

class Outbox {
public:
  explicit Outbox(const Faults& faults) : m_faults(faults) {}

  /// From any thread. `name` is what the fault list knows the answer by.
  void Post(std::string name, std::function<void()> send);

  /// Sends, in order, whatever is not held back.
  void Flush();

private:
  struct Letter {
    std::string name;
    std::function<void()> send;
  };

  const Faults& m_faults;
  std::mutex m_mutex;
  std::vector<Letter> m_letters;
};

}  // namespace Standin
