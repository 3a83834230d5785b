/*
 * Replaces the global operator new and delete to keep a call count per thread and a byte total for
 * the process, and reads the other figures from malloc and /proc.
 */
#include "bench/app/heap.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>

#include "engine/core/large_pages.h"

namespace {

thread_local size_t s_allocationCount = 0;
std::atomic<int64_t> s_objectBytes = 0;

}  // namespace

void* operator new(size_t size) {
  ++s_allocationCount;
  if (void* memory = std::malloc(size)) {
    // The usable size can exceed the request, but delete can ask for it again, so each block takes
    // off what it added.
    s_objectBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    return memory;
  }
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  // Null has a usable size of 0, so deleting it changes nothing.
  s_objectBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
  std::free(memory);
}
void operator delete(void* memory, size_t /*size*/) noexcept { operator delete(memory); }

namespace Bench {

size_t AllocationCount() { return s_allocationCount + Velmor::LargePageTakes(); }

double HeapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that malloc maps singly are in hblkhd, not in uordblks.
  return static_cast<double>(heap.uordblks + heap.hblkhd + Velmor::LargePageBytesInUse());
}

double ObjectBytes() {
  return static_cast<double>(s_objectBytes.load(std::memory_order_relaxed) + Velmor::LargePageBytesInUse());
}

double HeapFreeBytes() { return static_cast<double>(mallinfo2().fordblks); }

double ResidentBytes() {
  double allPages = 0;
  double residentPages = 0;
  // Both figures are in pages, the total first.
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace Bench
