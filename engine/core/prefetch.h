// Asking the processor for memory ahead of its use, so that the wait for it overlaps other work. It changes nothing
// that a program computes, only when its memory arrives.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/large_pages.h"

namespace Velmor {

/// Each cache line of the bytes from `start`.
template <bool FOR_WRITING = false>
void PrefetchBytes(const void* start, size_t bytes) {
  constexpr uintptr_t LINE = 64;
  const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~(LINE - 1);
  const uintptr_t end = reinterpret_cast<uintptr_t>(start) + bytes;
  for (uintptr_t line = first; line < end; line += LINE) {
    __builtin_prefetch(reinterpret_cast<const void*>(line), FOR_WRITING ? 1 : 0, 3);  // NOLINT(*-int-to-ptr)
  }
}

/// The first lines of a list that is to be walked from its start: once a walk is under way the processor's own
/// prefetcher follows it, and more requests at once would only queue behind each other.
template <bool FOR_WRITING = false, class T>
void Prefetch(std::span<T> items) {
  constexpr size_t HEAD = 128;
  PrefetchBytes<FOR_WRITING>(items.data(), std::min(items.size_bytes(), HEAD));
}

/// The cache lines that some work wrote outside its own lists the last time, found by following pointers: kept as
/// numbers, so that the next time they can all be asked for at once, ahead of the work, without following anything.
/// A line may have been freed since, or hold something else: asking for it is harmless, and only wasted.
class Footprint {
public:
  void Clear() { m_lines.clear(); }

  /// Allocates nothing once it has held as many lines.
  void Add(const void* start, size_t bytes) {
    constexpr uintptr_t LINE = 64;
    const uintptr_t end = reinterpret_cast<uintptr_t>(start) + bytes;
    for (uintptr_t line = reinterpret_cast<uintptr_t>(start) & ~(LINE - 1); line < end; line += LINE) {
      if (!HasRecently(line)) m_lines.push_back(line);
    }
  }

  /// Asks for the list itself: the first step ahead.
  void PrefetchList() const { Velmor::Prefetch(std::span(m_lines)); }
  /// Asks for every line, to be written: the second.
  void Prefetch() const {
    for (const uintptr_t line : m_lines) {
      __builtin_prefetch(reinterpret_cast<const void*>(line), 1, 3);  // NOLINT(*-int-to-ptr)
    }
  }

  std::span<const uintptr_t> Lines() const { return m_lines; }

private:
  /// Work that goes back and forth between a few objects writes their lines over and over.
  static constexpr size_t RECENT = 4;
  bool HasRecently(uintptr_t line) const {
    const size_t count = m_lines.size();
    for (size_t i = count > RECENT ? count - RECENT : 0; i < count; ++i) {
      if (m_lines[i] == line) return true;
    }
    return false;
  }
  FrameList<uintptr_t> m_lines;
};

}  // namespace Velmor
