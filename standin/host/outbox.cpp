/*
 * Queues sends from any thread until Flush runs those not held back, on one new thread that it
 * waits for.
 */
#include "standin/host/outbox.h"

#include <future>

namespace Standin {

void OnHostThread(const std::function<void()>& action) { std::async(std::launch::async, action).get(); }

void Outbox::Post(std::string name, std::function<void()> send) {
  const std::lock_guard lock(m_mutex);
  m_letters.push_back({std::move(name), std::move(send)});
}

void Outbox::Flush() {
  std::vector<Letter> due;
  {
    const std::lock_guard lock(m_mutex);
    std::vector<Letter> held;
    for (Letter& letter : m_letters) (m_faults.Holds(letter.name) ? held : due).push_back(std::move(letter));
    m_letters = std::move(held);
  }
  if (due.empty()) return;
  // The lock is released by now, so a letter may post another, which then waits for the next
  // flush.
  OnHostThread([&] {
    for (const Letter& letter : due) letter.send();
  });
}

}  // namespace Standin
