// Memory for what a frame visits by the thousand, such as the nodes of a crowd's skeletons.
//
// The heap puts each object beside whatever else was made at the time, so the nodes of 120 avatars lie on thousands
// of pages, and a frame that visits them all waits on the processor's table of pages as well as on its caches. This
// memory comes in regions of 2 MiB that the system is asked to back with large pages where it can, so that a crowd's
// nodes lie on a few. Where it has none to give, a region is made of small pages and works the same.
#pragma once

#include <cstddef>
#include <mutex>

namespace Velmor {

constexpr size_t LARGE_PAGE_BYTES = size_t{2} << 20;

/// Blocks of one size, taken from regions that are never handed back. A block given back is the next one taken.
class BlockPool {
public:
  /// `blockBytes` is rounded up to a whole number of cache lines, and each block starts a line.
  explicit BlockPool(size_t blockBytes);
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
  std::mutex m_mutex;
  Free* m_free = nullptr;
  std::byte* m_next = nullptr;
  std::byte* m_end = nullptr;
};

}  // namespace Velmor
