// Memory for what a frame visits by the thousand: the nodes of a crowd's skeletons, the components on them that the
// engine's passes visit (see InFrameMemory) and the lists that those keep.
//
// The heap puts each object beside whatever else was made at the time, so the state of 120 avatars lies on thousands
// of pages, and a frame that visits it all waits on the processor's table of pages as well as on its caches. This
// memory comes in regions of 2 MiB that the system is asked to back with large pages where it can, and blocks are cut
// from them one after another, whatever their size: what is made together, such as an avatar, lies together, on a
// few pages. The nodes have regions of their own, apart from the components and lists, and what frames seldom read of
// a node lies in regions of a third kind (see Node::Rest): a frame reads a line or two of each bone's node, and on
// small pages, where the system has no large ones to give, a crowd's bones then lie on fewer of them. What frames do
// not visit, such as the other components and the lists that a plain frame never reads, comes from the heap, apart from
// all of these, so that what they do visit lies closer together.
//
// Regions are never handed back. A block given back is the next one of its size taken.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace Velmor {

constexpr size_t LARGE_PAGE_BYTES = size_t{2} << 20;

/// Whether the regions mapped from now on are to be backed with large pages, as the system is asked by default. With
/// false they keep to small pages whatever the system would give, as on a phone that grants none: for measuring.
void UseLargePages(bool use);

/// Of the blocks of every pool, those taken and not given back, in bytes: memory that the heap's own figures leave out.
size_t LargePageBytesInUse();
/// The blocks that this thread has taken from every pool.
size_t LargePageTakes();

/// Regions that blocks are cut from, one after another.
class Regions;

/// Blocks of one size. Those of a cache line or more start a line; smaller ones are powers of two, which share lines
/// and never lie across two.
class BlockPool {
public:
  /// In regions of its own, apart from every other pool's blocks.
  explicit BlockPool(size_t blockBytes);
  /// In `regions`, shared with other pools.
  BlockPool(size_t blockBytes, Regions& regions);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* Take();
  void Give(void* block) noexcept;

  size_t BlockBytes() const { return m_blockBytes; }

private:
  struct Free {
    Free* next;
  };

  size_t m_blockBytes;
  std::unique_ptr<Regions> m_ownRegions;
  Regions& m_regions;
  std::mutex m_mutex;
  Free* m_free = nullptr;
};

/// Blocks of any size up to LARGEST from pools of powers of two; larger ones from the heap, as are all of them under
/// AddressSanitizer. For objects and lists that are visited in every frame, and made once.
class FrameMemory {
public:
  static constexpr size_t LARGEST = size_t{64} << 10;
  /// False under AddressSanitizer.
  static bool Pooled();

  static void* Take(size_t bytes);
  /// `bytes` as given to Take.
  static void Give(void* block, size_t bytes) noexcept;
};

/// A base for the objects that the engine's passes visit in every frame, such as animators and renderers: they come
/// from FrameMemory, beside what was made with them. Whatever else is made with them comes from the heap, apart.
struct InFrameMemory {
  static void* operator new(size_t bytes) { return FrameMemory::Take(bytes); }
  static void operator delete(void* block, size_t bytes) noexcept { FrameMemory::Give(block, bytes); }
};

/// For the lists of what a frame visits (see FrameMemory).
template <class T>
struct FrameAllocator {
  using value_type = T;

  FrameAllocator() = default;
  template <class U>
  FrameAllocator(const FrameAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

  T* allocate(size_t count) {
    if (count > size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(FrameMemory::Take(count * sizeof(T)));
  }
  void deallocate(T* items, size_t count) noexcept { FrameMemory::Give(items, count * sizeof(T)); }

  template <class U>
  bool operator==(const FrameAllocator<U>& /*other*/) const {
    return true;
  }
};

/// A list that a frame visits.
template <class T>
using FrameList = std::vector<T, FrameAllocator<T>>;

}  // namespace Velmor
