/*
 * Carries lines from any thread to one writing thread through a circular buffer under a single
 * mutex. Write fills the slot behind the last waiting line and wakes the thread. Work swaps the
 * oldest line out, frees its slot and calls the writer unlocked, so that a slow write holds up no
 * caller.
 */
#include "runtime/log/log_ring.h"

#include <pthread.h>

#include <utility>

#include "engine/core/engine_log.h"

namespace Kivo {
namespace {

// Linux allows 16 bytes with the closing null, and pthread_setname_np refuses a longer name
// instead of cutting it.
constexpr size_t MAX_THREAD_NAME = 15;

}  // namespace

LogRing::LogRing(const std::string& threadName, Writer writer) : m_writer(std::move(writer)) {
  MakeRoom(0);
  m_thread = std::thread(&LogRing::Work, this, threadName);
}

void LogRing::Write(const char* level, std::string_view tag, std::string_view message) {
  const std::lock_guard lock(m_mutex);
  if (m_stopping) return;
  if (m_count == m_slots.size()) Grow();
  // Wraps past the end: with 64 slots, the first line in slot 62 and three waiting, the next goes
  // into slot 1.
  Line& slot = m_slots[(m_first + m_count) % m_slots.size()];
  slot.level = level;
  slot.tag.assign(tag);
  slot.message.assign(message);
  ++m_count;
  if (!m_busy) m_busy.emplace();
  m_changed.notify_one();
}

void LogRing::Grow() {
  std::vector<Line> grown(m_slots.size() * 2);
  // Unrolls the ring so that the oldest line lands in slot 0. With 64 slots and m_first at 3, old
  // slot 0 moves to slot 61.
  for (size_t i = 0; i < m_count; ++i) grown[i] = std::move(m_slots[(m_first + i) % m_slots.size()]);
  const size_t first = m_slots.size();
  m_slots.swap(grown);
  m_first = 0;
  MakeRoom(first);
}

void LogRing::MakeRoom(size_t first) {
  for (size_t i = first; i < m_slots.size(); ++i) {
    m_slots[i].tag.reserve(LINE_ROOM / 8);
    m_slots[i].message.reserve(LINE_ROOM);
  }
}

size_t LogRing::Capacity() const {
  const std::lock_guard lock(m_mutex);
  return m_slots.size();
}

size_t LogRing::KeptBytes() const {
  const std::lock_guard lock(m_mutex);
  size_t bytes = 0;
  for (const Line& slot : m_slots) bytes += slot.tag.capacity() + slot.message.capacity();
  return bytes;
}

void LogRing::Stop() {
  {
    const std::lock_guard lock(m_mutex);
    // Set under the lock, or the thread could miss the wake-up between testing its condition and
    // falling asleep.
    m_stopping = true;
  }
  m_changed.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void LogRing::Work(const std::string& threadName) {
  pthread_setname_np(pthread_self(), threadName.substr(0, MAX_THREAD_NAME).c_str());
  // The line being written trades its texts with the slot that it leaves, so both keep their memory.
  Line line;
  line.tag.reserve(LINE_ROOM / 8);
  line.message.reserve(LINE_ROOM);
  const auto giveBackLong = [](std::string& text, size_t room) {
    if (text.capacity() <= room) return;
    std::string().swap(text);
    text.reserve(room);
  };
  std::unique_lock lock(m_mutex);
  while (true) {
    m_changed.wait(lock, [this] { return m_stopping || m_count > 0; });
    // An empty ring gets past the wait only when stopping, so waiting lines are written before the
    // thread ends.
    if (m_count == 0) return;
    Line& slot = m_slots[m_first];
    line.level = slot.level;
    line.tag.swap(slot.tag);
    line.message.swap(slot.message);
    m_first = (m_first + 1) % m_slots.size();
    --m_count;
    lock.unlock();
    try {
      m_writer(line);
    } catch (...) {
      EngineLog::Unhandled(std::current_exception());
    }
    giveBackLong(line.tag, LINE_ROOM / 8);
    giveBackLong(line.message, LINE_ROOM);
    lock.lock();
    // Other threads may have added lines during the write, so the count is read again under the
    // lock.
    if (m_count == 0) m_busy.reset();
  }
}

}  // namespace Kivo
