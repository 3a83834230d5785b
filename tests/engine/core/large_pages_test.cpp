#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/large_pages.h"
#include "engine/core/scene.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

uintptr_t AddressOf(const void* memory) { return reinterpret_cast<uintptr_t>(memory); }

TEST(BlockPools, GiveWholeLinesApartOverManyRegionsAndTakeBackWhatWasGiven) {
  BlockPool pool(200);
  EXPECT_EQ(pool.BlockBytes(), 256u);
  // More than one region holds, each block written whole.
  const size_t count = 2 * LARGE_PAGE_BYTES / pool.BlockBytes() + 3;
  std::vector<void*> blocks;
  for (size_t i = 0; i < count; ++i) {
    blocks.push_back(pool.Take());
    std::memset(blocks.back(), static_cast<int>(i), pool.BlockBytes());
  }
  for (const void* block : blocks) EXPECT_EQ(AddressOf(block) % 64, 0u);
  std::ranges::sort(blocks);
  for (size_t i = 1; i < count; ++i) ASSERT_GE(AddressOf(blocks[i]) - AddressOf(blocks[i - 1]), pool.BlockBytes());

  pool.Give(blocks[5]);
  pool.Give(blocks[9]);
  EXPECT_EQ(pool.Take(), blocks[9]);
  EXPECT_EQ(pool.Take(), blocks[5]);
  for (void* block : blocks) pool.Give(block);
}

class PooledNodes : public WorldFixture {};

TEST_F(PooledNodes, LieApartFromTheHeapEachOnItsOwnLines) {
  // As an avatar's bones are made, with their names, components and lists in between.
  std::vector<Ref<Node>> bones;
  std::vector<std::unique_ptr<char[]>> between;
  for (int i = 0; i < 60; ++i) {
    bones.push_back(Node::Create("bone", bones.empty() ? nullptr : bones.back()));
    between.push_back(std::make_unique<char[]>(sizeof(Node)));
  }
  std::set<uintptr_t> addresses;
  for (const Ref<Node>& bone : bones) addresses.insert(AddressOf(&*bone));
  ASSERT_EQ(addresses.size(), bones.size());
  for (const uintptr_t address : addresses) EXPECT_EQ(address % 64, 0u);
  for (const auto& other : between) {
    const auto next = addresses.upper_bound(AddressOf(other.get()));
    EXPECT_TRUE(next == addresses.begin() || next == addresses.end()) << "a heap block lies among the nodes";
  }

  // A node destroyed gives its block to the next one made.
  const uintptr_t last = AddressOf(&*bones.back());
  bones.back()->Destroy();
  Step();
  EXPECT_EQ(AddressOf(&*Node::Create("again")), last);
}

}  // namespace
}  // namespace Velmor
