// Counts this thread's calls of operator new and the blocks that it takes from the engine's pools (see large_pages.h),
// for work that must allocate nothing once it has run. A test program includes it in one of its sources: it replaces
// the program's operator new.
#pragma once

#include <cstdlib>
#include <new>

#include "engine/core/large_pages.h"

namespace Velmor::Testing {

inline thread_local size_t t_allocations = 0;

inline size_t Allocations() { return t_allocations + LargePageTakes(); }

/// False under ThreadSanitizer, whose runtime keeps operator new: a test of the count skips itself there.
inline constexpr bool COUNTS_ALLOCATIONS = !__has_feature(thread_sanitizer);

}  // namespace Velmor::Testing

// ThreadSanitizer's runtime has an operator new of its own, which a program cannot replace.
#if !__has_feature(thread_sanitizer)
void* operator new(size_t size) {
  ++Velmor::Testing::t_allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
#endif
