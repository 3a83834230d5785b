// Asking the processor for memory ahead of its use, so that the wait for it overlaps other work. It changes nothing
// that a program computes, only when its memory arrives.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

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

}  // namespace Velmor
