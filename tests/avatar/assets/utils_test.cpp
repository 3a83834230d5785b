/*
 * Checks the helpers that format colours and bytes, draw poses by gender, choose a room by the
 * hour and log errors, each through direct calls without any download.
 */
#include <set>

#include "avatar/assets/display_poses.h"
#include "avatar/assets/role_texts.h"
#include "avatar/assets/role_utils.h"
#include "avatar/assets/room_utils.h"
#include "engine/core/random.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;

TEST(RoleTexts, ColoursAreRoundedAndClampedAndBytesSpaced) {
  // Values are clamped to 0 and 1 before scaling: 1.2 gives ff, -0.1 gives 00, and 0.5 is 127.5,
  // rounded up to 80. Not-a-number becomes 00 and infinity ff.
  EXPECT_EQ(RoleUtils::ConvertColorHex({1.2f, -0.1f, 0.5f, 0}), "#ff0080");
  EXPECT_EQ(RoleUtils::ConvertColorHex({0.02f, NAN, INFINITY}), "#0500ff");
  EXPECT_EQ(RoleUtils::ByteToHex("\x0a\xff"), "0A FF");
  EXPECT_EQ(RoleUtils::ByteToHex(""), "");
}

TEST(RolePoses, OnlyFemalesTakeTheFemaleLists) {
  Random::Seed(1);
  const auto draws = [](int (*pick)(Gender), Gender gender) {
    std::set<int> ids;
    // A hundred draws from a fixed seed bring up each id of these short lists. The set sorts them,
    // so they are compared in ascending order.
    for (int i = 0; i < 100; ++i) ids.insert(pick(gender));
    return ids;
  };
  EXPECT_THAT(draws(RoleUtils::GetOOTDAnimationId, Gender::Female), ElementsAre(100031, 100032, 100033, 100035));
  EXPECT_THAT(draws(RoleUtils::GetAvatarAnimationId, Gender::NoGender), ElementsAre(100059, 100060));
  EXPECT_THAT(draws(RoleUtils::GetAvatarShareAnimationId, Gender::Female), ElementsAre(100132));
}

TEST(Rooms, TheDayLastsFromSixToEighteenLocalTime) {
  constexpr int HOUR = 3600;
  constexpr int ZONE_HOURS = 2;
  for (const auto [second, room] :
       {std::pair{6 * HOUR - 1, 21001}, {6 * HOUR, 11001}, {18 * HOUR, 11001}, {18 * HOUR + 1, 21001}}) {
    // The clock takes UTC milliseconds and an offset in minutes: six o'clock local time at +2
    // hours is 4 * 3600 * 1000. Both 6:00:00 and 18:00:00 still count as day.
    WallClock::Set(int64_t{second - ZONE_HOURS * HOUR} * 1000, ZONE_HOURS * 60);
    EXPECT_EQ(RoomUtils::GetCurTimeRoomId(1001), room) << second;
  }
}

class RoleLog : public Standin::HostTest, public WithParamInterface<bool> {};

TEST_P(RoleLog, ErrorsAreReportedToTheHostOnlyInADebugVersion) {
  options.debug = GetParam();
  Start();
  // The braces must reach the log as they are, not be taken for a format argument.
  RoleUtils::ErrorLog("GRole", "3", "lost {0}");
  Step();

  EXPECT_THAT(Logged("] 3 # lost {0}"), ElementsAre(FieldsAre("Velmor-GRole", 'e', _)));
  EXPECT_THAT(UntoleratedErrors(), SizeIs(options.debug ? 1 : 0));
  Tolerate();
}

INSTANTIATE_TEST_SUITE_P(, RoleLog, Bool());

}  // namespace
}  // namespace Kivo
