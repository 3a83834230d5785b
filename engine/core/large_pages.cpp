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
#endif
#endif
#ifndef VELMOR_POISON
#define VELMOR_POISON(start, bytes) ((void)(start), (void)(bytes))
#define VELMOR_UNPOISON(start, bytes) ((void)(start), (void)(bytes))
#define VELMOR_ROOT(start, bytes) ((void)(start), (void)(bytes))
#endif

namespace Velmor {
namespace {

constexpr size_t CACHE_LINE = 64;

/// A region of LARGE_PAGE_BYTES that starts on a multiple of its size, as a large page must: mapped with a region to
/// spare, and trimmed.
void* MapRegion() {
  constexpr size_t MAPPED = 2 * LARGE_PAGE_BYTES;
  void* mapped = mmap(nullptr, MAPPED, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* const start = static_cast<std::byte*>(mapped);
  auto* const region =
      start + (LARGE_PAGE_BYTES - reinterpret_cast<uintptr_t>(start) % LARGE_PAGE_BYTES) % LARGE_PAGE_BYTES;
  auto* const after = region + LARGE_PAGE_BYTES;
  if (region > start) munmap(start, region - start);
  if (after < start + MAPPED) munmap(after, start + MAPPED - after);
  madvise(region, LARGE_PAGE_BYTES, MADV_HUGEPAGE);
  VELMOR_ROOT(region, LARGE_PAGE_BYTES);
  return region;
}

}  // namespace

BlockPool::BlockPool(size_t blockBytes) : m_blockBytes((blockBytes + CACHE_LINE - 1) / CACHE_LINE * CACHE_LINE) {}

void* BlockPool::Take() {
  const std::lock_guard lock(m_mutex);
  if (Free* block = m_free) {
    VELMOR_UNPOISON(block, m_blockBytes);
    m_free = block->next;
    return block;
  }
  if (m_end - m_next < static_cast<ptrdiff_t>(m_blockBytes)) {
    m_next = static_cast<std::byte*>(MapRegion());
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
