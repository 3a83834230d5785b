/*
 * Exercises a ring buffer that takes log lines from several threads and hands them to a writer on
 * its own thread. Written is that writer: it stores each line and can hold the ring's thread at a
 * gate, so that a test can fill the ring while nothing drains. A test that closes the gate must
 * open it before it stops the ring or waits for it, since both last until the waiting lines are
 * written.
 */
#include "runtime/log/log_ring.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Kivo {
namespace {

using namespace testing;

/// What the ring's thread wrote, as "level tag message", with a gate that holds the thread at its next line.
class Written {
public:
  // The returned function keeps a pointer to this object, so a Written must outlive its ring. The
  // tests ensure this by declaring it first, as locals are destroyed in reverse order.
  LogRing::Writer Writer() {
    return [this](const LogRing::Line& line) {
      std::unique_lock lock(m_mutex);
      // The wait releases the mutex while the gate is closed, so Open and Lines can still take it.
      m_changed.wait(lock, [this] { return m_open; });
      m_lines.push_back(std::string(line.level) + " " + line.tag + " " + line.message);
    };
  }

  void Close() { Set(false); }
  void Open() { Set(true); }

  std::vector<std::string> Lines() {
    const std::lock_guard lock(m_mutex);
    return m_lines;
  }

private:
  void Set(bool open) {
    {
      const std::lock_guard lock(m_mutex);
      m_open = open;
    }
    // Notified after the lock is released, so the woken thread need not wait for it again.
    m_changed.notify_all();
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_open = true;
  std::vector<std::string> m_lines;
};

std::vector<std::string> Numbered(const std::string& prefix, size_t count) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < count; ++i) lines.push_back(prefix + std::to_string(i));
  return lines;
}

TEST(LogRing, WritesLinesInTheirOrderAndKeepsNoneOfTheCallersText) {
  Written written;
  LogRing ring("Test", written.Writer());
  std::string message = "first";
  ring.Write("i", "Tag", message);
  // Changing the string right after the call shows that Write took its own copy, for the ring's
  // thread may not have read the line yet.
  message = "changed at once";
  ring.Write("e", std::string("Other"), "second, longer than the first");
  ring.Write("d", "Tag", "");
  ring.Stop();
  EXPECT_THAT(written.Lines(), ElementsAre("i Tag first", "e Other second, longer than the first", "d Tag "));
}

TEST(LogRing, AFullRingGrowsAndLosesNothing) {
  Written written;
  LogRing ring("Test", written.Writer());
  written.Close();
  // More than three times the first capacity, so with the gate closed the ring has to grow more
  // than once or by a large step.
  const std::vector<std::string> lines = Numbered("line ", 3 * LogRing::FIRST_CAPACITY + 5);
  for (const std::string& line : lines) ring.Write("i", "T", line);
  EXPECT_GE(ring.Capacity(), 3 * LogRing::FIRST_CAPACITY);
  written.Open();
  ring.Stop();
  std::vector<std::string> expected;
  for (const std::string& line : lines) expected.push_back("i T " + line);
  EXPECT_EQ(written.Lines(), expected);
}

// Long lines pass through every slot in turn over a long session; a slot keeps no more than a line's room for them.
TEST(LogRing, GivesBackTheMemoryOfLongLinesOnceWritten) {
  Written written;
  LogRing ring("Test", written.Writer());
  // Measured before any line is written, as the bound that the ring must return to.
  const size_t usual = ring.KeptBytes();
  written.Close();
  // The tag is long as well, so its memory has to be given back like that of the message.
  const std::string tag(LogRing::LINE_ROOM, 't');
  // One fewer than the ring holds, so that the short line below finds room without growing it.
  for (const std::string& line : Numbered(std::string(20 * LogRing::LINE_ROOM, 'x'), LogRing::FIRST_CAPACITY - 1)) {
    ring.Write("d", tag, line);
  }
  // Half of the slots is a loose bound that shows the long lines are really counted before their
  // release is checked.
  EXPECT_GT(ring.KeptBytes(), 20 * LogRing::LINE_ROOM * (LogRing::FIRST_CAPACITY / 2));
  written.Open();
  ring.Write("d", "T", "short");
  ring.Stop();
  // One fewer than the capacity in long lines plus the short one makes exactly FIRST_CAPACITY.
  ASSERT_EQ(written.Lines().size(), LogRing::FIRST_CAPACITY);
  EXPECT_EQ(ring.Capacity(), LogRing::FIRST_CAPACITY);
  EXPECT_LE(ring.KeptBytes(), usual);
}

TEST(LogRing, KeepsTheOrderOfEachOfSeveralThreads) {
  constexpr int THREADS = 4;
  constexpr int LINES = 2000;
  Written written;
  LogRing ring("Test", written.Writer());
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&ring, t] {
      for (int i = 0; i < LINES; ++i) ring.Write("d", std::to_string(t), std::to_string(i));
    });
  }
  for (std::thread& thread : threads) thread.join();
  ring.Stop();

  std::vector<int> next(THREADS, 0);
  for (const std::string& line : written.Lines()) {
    int thread = -1;
    int number = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "d %d %d", &thread, &number), 2) << line;
    // Each thread numbers its lines from 0, so its next line must carry the count seen so far. How
    // the threads' lines interleave is left open.
    ASSERT_EQ(number, next.at(thread)) << "thread " << thread;
    ++next[thread];
  }
  EXPECT_THAT(next, Each(LINES));
}

TEST(LogRing, StoppingWritesTheLinesThatWaitAndDropsLaterOnes) {
  Written written;
  LogRing ring("Test", written.Writer());
  written.Close();
  const std::vector<std::string> lines = Numbered("", 100);
  for (const std::string& line : lines) ring.Write("w", "T", line);
  written.Open();
  ring.Stop();
  // A line written after Stop is dropped, and a second Stop has no further effect.
  ring.Write("w", "T", "too late");
  ring.Stop();
  std::vector<std::string> expected;
  for (const std::string& line : lines) expected.push_back("w T " + line);
  EXPECT_EQ(written.Lines(), expected);
}

TEST(LogRing, CountsAsBackgroundWorkUntilItsLastLineIsWritten) {
  Written written;
  LogRing ring("Test", written.Writer());
  for (int round = 0; round < 20; ++round) {
    written.Close();
    for (int i = 0; i < 50; ++i) ring.Write("i", "T", "line");
    // The gate opens on another thread while this one waits. If the ring counted as idle with
    // lines still pending, the check below would find fewer than 50 more lines per round.
    std::thread opener([&] { written.Open(); });
    BackgroundWork::WaitUntilIdle();
    EXPECT_EQ(written.Lines().size(), 50U * (round + 1));
    opener.join();
  }
}

}  // namespace
}  // namespace Kivo
