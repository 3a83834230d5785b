#include "engine/core/prefetch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Velmor {
namespace {

constexpr uintptr_t LINE = 64;

TEST(Footprints, KeepEachLineOfWhatWasWrittenOnceWhileItRecurs) {
  alignas(LINE) static char memory[8 * LINE];
  const auto lineOf = [](size_t offset) { return reinterpret_cast<uintptr_t>(memory) + offset; };
  Footprint footprint;
  // A range that starts in one line and ends two lines on.
  footprint.Add(memory + 60, 70);
  EXPECT_EQ(std::vector(footprint.Lines().begin(), footprint.Lines().end()),
            (std::vector{lineOf(0), lineOf(LINE), lineOf(2 * LINE)}));
  // What was written a moment ago is not taken again, what was written long ago is.
  footprint.Add(memory + LINE + 8, 4);
  for (int line = 3; line < 7; ++line) footprint.Add(memory + line * LINE, 1);
  footprint.Add(memory, 1);
  EXPECT_EQ(footprint.Lines().size(), 8u);
  EXPECT_EQ(footprint.Lines().back(), lineOf(0));
  footprint.Add(&memory[0], 0);
  EXPECT_EQ(footprint.Lines().size(), 8u) << "nothing written, no line";

  footprint.Clear();
  EXPECT_TRUE(footprint.Lines().empty());
}

TEST(Footprints, AskForLinesThatHaveBeenFreedHarmlessly) {
  Footprint footprint;
  {
    const auto block = std::make_unique<char[]>(4 * LINE);
    footprint.Add(block.get(), 4 * LINE);
  }
  footprint.PrefetchList();
  footprint.Prefetch();
  EXPECT_GE(footprint.Lines().size(), 4u);
}

}  // namespace
}  // namespace Velmor
