/*
 * Checks the event caller and a few small helpers for resolution, time, name hashing and file
 * deletion. The event tests change the handler list from inside a running dispatch, where order
 * matters most. The others compare results with fixed numbers, after setting the screen or clock
 * they read.
 */
#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "runtime/util/event_caller.h"
#include "runtime/util/file_helper.h"
#include "runtime/util/main_common_utils.h"
#include "runtime/util/name_pointer.h"
#include "runtime/util/time_utility.h"
#include "standin/servers/temporary_folder.h"

namespace Kivo {
namespace {

TEST(EventCaller, AHandlerAddedDuringADispatchWaitsForTheNext) {
  EventCaller events;
  int sum = 0;
  const auto add = [&](const std::any& value) { sum += std::any_cast<int>(value); };
  // This handler adds another copy on each dispatch. The first is added during 1 and called with
  // 10, the second is added during 10 and not called, so the sum is 10; immediate calls would make
  // it 21.
  events.AddEvent("e", [&](auto&) { events.AddEvent("e", add); });
  events.DispatchEvent("e", 1);
  events.DispatchEvent("e", 10);
  events.DispatchEvent("other", 100);
  EXPECT_EQ(sum, 10);
}

TEST(EventCaller, RefusesRemovalOnlyWhileThatEventIsDispatched) {
  EventCaller events;
  const auto other = events.AddEvent("other", [](auto&) { ADD_FAILURE(); });
  EventCaller::HandlerId own{};
  own = events.AddEvent("e", [&](auto&) {
    events.RemoveEvent("other", other);
    events.RemoveEvent("e", own);
  });
  EXPECT_THAT([&] { events.DispatchEvent("e"); },
              testing::ThrowsMessage<std::logic_error>("dispatchingEvent can't remove!!!!!!"));
  // The same removal now succeeds, so the dispatch that threw did not leave the event marked as
  // running.
  events.RemoveEvent("e", own);
  events.DispatchEvent("e");
  events.DispatchEvent("other");
}

TEST(EventCaller, AHandlerRemovedInANestedDispatchIsNotCalled) {
  EventCaller events;
  events.AddEvent("outer", [&](auto&) { events.DispatchEvent("inner"); });
  const auto removed = events.AddEvent("outer", [](auto&) { ADD_FAILURE(); });
  // The outer dispatch is still under way, but the removal is accepted because inner is the one
  // being dispatched. The outer loop must then skip the handler.
  events.AddEvent("inner", [&](auto&) { events.RemoveEvent("outer", removed); });
  events.DispatchEvent("outer");
}

TEST(Utilities, TheResolutionIsCappedDownToAMinimumScale) {
  World world;
  Screen& screen = Screen::Current();
  // 2340 is brought down to 1334, a scale of about 0.570, and 1080 times that is 615.7, cut to
  // 615. A minimum of 1.5 wins over the cap and enlarges 720 to 1080.
  for (const auto& [width, height, minimum, expected] : {std::tuple{1080, 2340, 0.5f, std::pair{615, 1334}},
                                                         {720, 1280, 0.5f, {720, 1280}},
                                                         {720, 1280, 1.5f, {1080, 1920}}}) {
    screen.viewWidth = width;
    screen.viewHeight = height;
    MainCommonUtils::ResolveResolution(minimum);
    EXPECT_EQ(std::pair(screen.Width(), screen.Height()), expected);
  }
}

TEST(Utilities, SecondsRoundHalfToEven) {
  // 1.5 and 2.5 seconds both give 2, the even neighbour, where rounding halves up would give 3 for
  // the latter.
  for (const auto& [milliseconds, seconds] : {std::pair{1499, 1}, {1500, 2}, {2500, 2}, {2501, 3}}) {
    WallClock::Set(milliseconds);
    EXPECT_EQ(TimeUtility::GetTimestampSeconds(), seconds);
  }
}

TEST(Utilities, NamesHashAsUnsignedBytes) {
  World world;
  // 5381 * 33 is 177573, and XOR with 65, the byte of "A", gives 177636.
  EXPECT_EQ(UTF8Comparer::GetHashCode(NamePointer(*Node::Create("A"))), 177636);
  // Read as a signed char this byte would be -1 and flip the high bits of the hash too.
  EXPECT_EQ(UTF8Comparer::GetHashCode("\xFF"), (5381 * 33) ^ 255);
  EXPECT_FALSE(UTF8Comparer::Equals("abc", std::string_view("ab")));
}

TEST(Utilities, DeleteFileLeavesFoldersAlone) {
  const Standin::TemporaryFolder folder;
  const auto file = folder.Path() / "file";
  WriteFile(file, "");
  // The file comes twice: the second call finds it missing and must not throw.
  for (const auto& path : {file, file, folder.Path()}) FileHelper::DeleteFile(path);
  EXPECT_TRUE(is_empty(folder.Path()));
}

}  // namespace
}  // namespace Kivo
