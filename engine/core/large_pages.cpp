#include "engine/core/large_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define VELMOR_POISON(start, bytes) ASAN_POISON_MEMORY_REGION(start, bytes)
#define VELMOR_UNPOISON(start, bytes) ASAN_UNPOISON_MEMORY_REGION(start, bytes)
// What lies in these regions points into the heap, and the leak checker looks for such pointers in the heap alone.
#define VELMOR_ROOT(start, bytes) __lsan_register_root_region(start, bytes)
#define VELMOR_UNROOT(start, bytes) __lsan_unregister_root_region(start, bytes)
#endif
#endif
#ifndef VELMOR_POISON
#define VELMOR_POISON(start, bytes) ((void)(start), (void)(bytes))
#define VELMOR_UNPOISON(start, bytes) ((void)(start), (void)(bytes))
#define VELMOR_ROOT(start, bytes) ((void)(start), (void)(bytes))
#define VELMOR_UNROOT(start, bytes) ((void)(start), (void)(bytes))
#endif

namespace Velmor {
namespace {

constexpr size_t CACHE_LINE = 64;

size_t WholeRegions(size_t bytes) { return (bytes + LARGE_PAGE_BYTES - 1) / LARGE_PAGE_BYTES * LARGE_PAGE_BYTES; }

}  // namespace

/// Mapped with a region to spare and trimmed, so that it starts on a multiple of a large page, as such a page must.
void* MapLargePages(size_t bytes) {
  const size_t size = WholeRegions(bytes);
  void* mapped = mmap(nullptr, size + LARGE_PAGE_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* const start = static_cast<std::byte*>(mapped);
  auto* const region =
      start + (LARGE_PAGE_BYTES - reinterpret_cast<uintptr_t>(start) % LARGE_PAGE_BYTES) % LARGE_PAGE_BYTES;
  if (region > start) munmap(start, region - start);
  if (std::byte* const after = region + size; after < start + size + LARGE_PAGE_BYTES) {
    munmap(after, start + size + LARGE_PAGE_BYTES - after);
  }
  madvise(region, size, MADV_HUGEPAGE);
  VELMOR_ROOT(region, size);
  return region;
}

void UnmapLargePages(void* start, size_t bytes) noexcept {
  if (!start) return;
  VELMOR_UNROOT(start, WholeRegions(bytes));
  munmap(start, WholeRegions(bytes));
}

BlockPool::BlockPool(size_t blockBytes) : m_blockBytes((blockBytes + CACHE_LINE - 1) / CACHE_LINE * CACHE_LINE) {}

void* BlockPool::Take() {
  const std::lock_guard lock(m_mutex);
  if (Free* block = m_free) {
    VELMOR_UNPOISON(block, m_blockBytes);
    m_free = block->next;
    return block;
  }
  if (m_end - m_next < static_cast<ptrdiff_t>(m_blockBytes)) {
    m_next = static_cast<std::byte*>(MapLargePages(LARGE_PAGE_BYTES));
    m_end = m_next + LARGE_PAGE_BYTES;
    VELMOR_POISON(m_next, LARGE_PAGE_BYTES);
  }
  VELMOR_UNPOISON(m_next, m_blockBytes);
  return std::exchange(m_next, m_next + m_blockBytes);
}

void BlockPool::Give(void* block) noexcept {
  if (!block) return;
  const std::lock_guard lock(m_mutex);
  m_free = new (block) Free{m_free};
  // Under AddressSanitizer a block given back may not be read or written until it is taken again; its first bytes
  // hold the list of free blocks.
  VELMOR_POISON(static_cast<std::byte*>(block) + sizeof(Free), m_blockBytes - sizeof(Free));
}

}  // namespace Velmor
