// The lines on their way to the host's log: a ring of kept lines that any thread fills and a thread of its own
// empties, in the order in which they were written. Each slot has room for a line of LINE_ROOM characters from the
// start and keeps that room from line to line, so that a line asks for memory only when it is longer than that, or
// more lines wait than ever before; a full ring grows and loses nothing. A longer line's memory goes back once it has
// been written: were it kept, the slots would come to hold one each of the longest lines, the mall's of 5 KB among
// them.
// While a line waits or is being written, the ring counts as BackgroundWork.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/thread.h"
#include "runtime/namespaces.h"

namespace Kivo {

class LogRing {
public:
  struct Line {
    const char* level = "";
    std::string tag;
    std::string message;
  };
  /// Called on the ring's thread, one line at a time.
  using Writer = std::function<void(const Line&)>;

  static constexpr size_t FIRST_CAPACITY = 64;
  static constexpr size_t LINE_ROOM = 256;

  LogRing(const std::string& threadName, Writer writer);
  ~LogRing() { Stop(); }
  LogRing(const LogRing&) = delete;
  LogRing& operator=(const LogRing&) = delete;

  /// `level` must outlive the line. Does nothing once the ring has been told to stop.
  void Write(const char* level, std::string_view tag, std::string_view message);

  /// Writes the lines that wait and ends the thread, which must not call this.
  void Stop();

  /// How many lines the ring holds before it grows.
  size_t Capacity() const;
  /// The memory that the slots keep for their texts.
  size_t KeptBytes() const;

private:
  void Work(const std::string& threadName);
  /// Doubles the ring, whose every slot holds a line.
  void Grow();
  /// Gives each slot from `first` on room for a line.
  void MakeRoom(size_t first);

  const Writer m_writer;
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Line> m_slots = std::vector<Line>(FIRST_CAPACITY);
  size_t m_first = 0;
  size_t m_count = 0;
  /// Lives from the first line that waits until the ring's thread has written the last.
  std::optional<BackgroundWork> m_busy;
  bool m_stopping = false;
  std::thread m_thread;
};

}  // namespace Kivo
