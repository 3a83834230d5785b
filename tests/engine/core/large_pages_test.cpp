#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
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

TEST(FrameMemory, CutsWhatIsMadeTogetherOneAfterAnotherWhateverItsSize) {
  if (!FrameMemory::Pooled()) GTEST_SKIP() << "the sanitizer's heap checks these blocks";
  // The sizes of what an avatar's animator makes of its lists as it is bound, with heap blocks between them, and
  // sizes just past those of the pools' blocks.
  const std::vector<size_t> sizes = {24, 300, 8, 1000, 64, 130, 16, 4000, 40, 17, 65, 129, 257, 513, 1025, 2049, 8193};
  std::vector<void*> blocks;
  std::vector<std::unique_ptr<char[]>> between;
  size_t total = 0;
  for (const size_t bytes : sizes) {
    void* block = FrameMemory::Take(bytes);
    std::memset(block, static_cast<int>(blocks.size() + 1), bytes);
    EXPECT_EQ(AddressOf(block) % std::min<size_t>(std::bit_ceil(bytes), 64), 0u) << bytes << " bytes";
    EXPECT_EQ(AddressOf(block) / 64, (AddressOf(block) + std::min<size_t>(bytes, 64) - 1) / 64)
        << "a block of " << bytes << " bytes lies across two lines";
    blocks.push_back(block);
    total += std::bit_ceil(bytes);
    between.push_back(std::make_unique<char[]>(bytes));
  }
  for (const auto& other : between) {
    EXPECT_TRUE(std::ranges::none_of(blocks, [&](void* block) { return AddressOf(block) > AddressOf(other.get()); }) ||
                std::ranges::none_of(blocks, [&](void* block) { return AddressOf(block) < AddressOf(other.get()); }))
        << "a heap block lies among them";
  }
  // Each holds the bytes asked for: none was written over by those taken after it.
  for (size_t i = 0; i < blocks.size(); ++i) {
    const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
    EXPECT_TRUE(std::all_of(bytes, bytes + sizes[i], [&](unsigned char byte) { return byte == i + 1; }))
        << "a block of " << sizes[i] << " bytes holds fewer";
  }
  const auto [lowest, highest] = std::ranges::minmax(blocks, {}, AddressOf);
  // Other tests of this program may have given blocks back, which come first; so may a region's end.
  EXPECT_LT(AddressOf(highest) - AddressOf(lowest), total + LARGE_PAGE_BYTES / 4);

  // What is given back is taken again by a block of its size, and by no other.
  FrameMemory::Give(blocks[1], sizes[1]);
  void* other = FrameMemory::Take(1000);
  EXPECT_NE(other, blocks[1]);
  EXPECT_EQ(FrameMemory::Take(260), blocks[1]);
  FrameMemory::Give(other, 1000);

  // Beyond the largest pooled size, the heap's.
  void* large = FrameMemory::Take(FrameMemory::LARGEST + 1);
  std::memset(large, 1, FrameMemory::LARGEST + 1);
  FrameMemory::Give(large, FrameMemory::LARGEST + 1);
  for (size_t i = 0; i < blocks.size(); ++i) FrameMemory::Give(blocks[i], sizes[i]);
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

/// Something that a frame visits, with a list of its own.
class Keeper : public Component, public InFrameMemory {
public:
  FrameList<int> kept;
};

/// Something that no frame visits.
class Label : public Component {
public:
  std::string text;
};

/// Whether `address` lies between the lowest and the highest of `sorted`.
bool Among(const std::vector<uintptr_t>& sorted, uintptr_t address) {
  const auto next = std::ranges::upper_bound(sorted, address);
  return next != sorted.begin() && next != sorted.end();
}

// A frame reads a line or two of each bone's node: the nodes lie together, with no component or list among them, and
// the components that frames visit lie together too, with their lists, and with no block of the heap, nor any other
// component, among either.
TEST_F(PooledNodes, TheComponentsThatFramesVisitAndTheirListsLieApartFromThemAndFromAllElse) {
  if (!FrameMemory::Pooled()) GTEST_SKIP() << "the sanitizer's heap checks components and lists";
  std::vector<uintptr_t> nodes;
  std::vector<uintptr_t> components;
  std::vector<std::unique_ptr<char[]>> between;
  std::vector<uintptr_t> labels;
  for (int i = 0; i < 40; ++i) {
    const Ref<Node> node = Node::Create("bone");
    const Ref<Keeper> keeper = node->AddComponent<Keeper>();
    keeper->kept.assign(10 + i, i);
    nodes.push_back(AddressOf(&*node));
    components.insert(components.end(), {AddressOf(&*keeper), AddressOf(keeper->kept.data())});
    between.push_back(std::make_unique<char[]>(sizeof(Keeper)));
    labels.push_back(AddressOf(&*node->AddComponent<Label>()));
  }
  std::ranges::sort(nodes);
  std::ranges::sort(components);
  for (const uintptr_t component : components) EXPECT_FALSE(Among(nodes, component)) << "a component among the nodes";
  for (const auto& other : between) {
    EXPECT_FALSE(Among(nodes, AddressOf(other.get()))) << "a heap block among the nodes";
    EXPECT_FALSE(Among(components, AddressOf(other.get()))) << "a heap block among the components";
  }
  for (const uintptr_t label : labels) {
    EXPECT_FALSE(Among(nodes, label)) << "an unvisited component among the nodes";
    EXPECT_FALSE(Among(components, label)) << "an unvisited component among the visited";
  }
}

}  // namespace
}  // namespace Velmor
