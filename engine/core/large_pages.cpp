#include "engine/core/large_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <bit>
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
#define VELMOR_FRAME_POOLS 0
#endif
#endif
#ifndef VELMOR_FRAME_POOLS
#define VELMOR_FRAME_POOLS 1
#endif
#ifndef VELMOR_POISON
#define VELMOR_POISON(start, bytes) ((void)(start), (void)(bytes))
#define VELMOR_UNPOISON(start, bytes) ((void)(start), (void)(bytes))
#define VELMOR_ROOT(start, bytes) ((void)(start), (void)(bytes))
#endif

namespace Velmor {
namespace {

constexpr size_t CACHE_LINE = 64;
constexpr int POOLED_IN_FRAMES = VELMOR_FRAME_POOLS;

std::atomic<bool> s_largePages = true;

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
  madvise(region, LARGE_PAGE_BYTES, s_largePages.load(std::memory_order_relaxed) ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
  VELMOR_ROOT(region, LARGE_PAGE_BYTES);
  return region;
}

}  // namespace

/// Cuts blocks from the regions one after another, whatever their sizes, and maps a region when one runs out. Blocks
/// are poisoned until taken.
class Regions {
public:
  /// `alignment` is a power of two, at most a cache line.
  void* Cut(size_t bytes, size_t alignment) {
    const std::lock_guard lock(m_mutex);
    auto next = (m_next + alignment - 1) & ~(alignment - 1);
    if (!m_next || next + bytes > m_end) {
      m_next = reinterpret_cast<uintptr_t>(MapRegion());
      m_end = m_next + LARGE_PAGE_BYTES;
      VELMOR_POISON(reinterpret_cast<void*>(m_next), LARGE_PAGE_BYTES);  // NOLINT(*-int-to-ptr)
      next = m_next;
    }
    m_next = next + bytes;
    return reinterpret_cast<void*>(next);  // NOLINT(*-int-to-ptr)
  }

private:
  std::mutex m_mutex;
  uintptr_t m_next = 0;
  uintptr_t m_end = 0;
};

namespace {

std::atomic<size_t> s_bytesInUse = 0;
thread_local size_t s_takes = 0;

constexpr size_t SMALLEST_BLOCK = 16;

size_t BlockBytesFor(size_t bytes) {
  bytes = std::max(bytes, SMALLEST_BLOCK);
  return bytes < CACHE_LINE ? std::bit_ceil(bytes) : (bytes + CACHE_LINE - 1) / CACHE_LINE * CACHE_LINE;
}

/// The pools of FrameMemory: one for each power of two up to its largest.
constexpr size_t FRAME_POOLS = std::bit_width(FrameMemory::LARGEST / SMALLEST_BLOCK);

size_t FramePoolFor(size_t bytes) { return std::bit_width((std::max(bytes, SMALLEST_BLOCK) - 1) / SMALLEST_BLOCK); }

BlockPool& FramePool(size_t index) {
  static BlockPool* const pools = [] {
    // Never destroyed, with their regions: blocks may be given back after the statics of this file have gone.
    auto* made = static_cast<BlockPool*>(::operator new(FRAME_POOLS * sizeof(BlockPool)));
    auto& shared = *new Regions;
    for (size_t i = 0; i < FRAME_POOLS; ++i) new (&made[i]) BlockPool(SMALLEST_BLOCK << i, shared);
    return made;
  }();
  return pools[index];
}

}  // namespace

void UseLargePages(bool use) { s_largePages.store(use, std::memory_order_relaxed); }

size_t LargePageBytesInUse() { return s_bytesInUse.load(std::memory_order_relaxed); }

size_t LargePageTakes() { return s_takes; }

BlockPool::BlockPool(size_t blockBytes)
    : m_blockBytes(BlockBytesFor(blockBytes)), m_ownRegions(std::make_unique<Regions>()), m_regions(*m_ownRegions) {}

BlockPool::BlockPool(size_t blockBytes, Regions& regions)
    : m_blockBytes(BlockBytesFor(blockBytes)), m_regions(regions) {}

// What was mapped stays mapped, as every region does.
BlockPool::~BlockPool() = default;

void* BlockPool::Take() {
  void* block = nullptr;
  {
    const std::lock_guard lock(m_mutex);
    if (Free* free = m_free) {
      m_free = free->next;
      block = free;
    }
  }
  if (!block) block = m_regions.Cut(m_blockBytes, std::min(m_blockBytes, CACHE_LINE));
  VELMOR_UNPOISON(block, m_blockBytes);
  ++s_takes;
  s_bytesInUse.fetch_add(m_blockBytes, std::memory_order_relaxed);
  return block;
}

void BlockPool::Give(void* block) noexcept {
  if (!block) return;
  s_bytesInUse.fetch_sub(m_blockBytes, std::memory_order_relaxed);
  const std::lock_guard lock(m_mutex);
  m_free = new (block) Free{m_free};
  // Under AddressSanitizer a block given back may not be read or written until it is taken again; its first bytes
  // hold the list of free blocks.
  VELMOR_POISON(static_cast<std::byte*>(block) + sizeof(Free), m_blockBytes - sizeof(Free));
}

bool FrameMemory::Pooled() { return POOLED_IN_FRAMES != 0; }

// Under AddressSanitizer the heap's, whose checks of what is freed and of what lies beside a block then cover
// components and their lists too: a pool gives a block back at once, and its first bytes hold the list of free blocks.
void* FrameMemory::Take(size_t bytes) {
  if (bytes > LARGEST || POOLED_IN_FRAMES == 0) return ::operator new(bytes);
  return FramePool(FramePoolFor(bytes)).Take();
}

void FrameMemory::Give(void* block, size_t bytes) noexcept {
  if (bytes > LARGEST || POOLED_IN_FRAMES == 0) return ::operator delete(block);
  FramePool(FramePoolFor(bytes)).Give(block);
}

}  // namespace Velmor
