// Counts this thread's calls of operator new, for work that must allocate nothing once it has run. A test program
// includes it in one of its sources: it replaces the program's operator new.
#pragma once

#include <cstdlib>
#include <new>

namespace Velmor::Testing {

inline thread_local size_t t_allocations = 0;

inline size_t Allocations() { return t_allocations; }

}  // namespace Velmor::Testing

void* operator new(size_t size) {
  ++Velmor::Testing::t_allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
