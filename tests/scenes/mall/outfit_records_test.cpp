// What the outfit page makes of the servers' replies and of scanned texts, the expiry of kept outfits, and the queue
// that renders previews one at a time.
#include <limits>

#include "engine/core/time.h"
#include "kivo/useravatar/ootd.pb.h"
#include "scenes/mall/grole_mall_friend_go.h"
#include "scenes/mall/outfits/grole_my_outfits_view_controller.h"
#include "scenes/mall/outfits/grole_private_view_contoller.h"
#include "scenes/mall/widgets/coroutine_queue.h"
#include "tests/engine/core/world_fixture.h"

namespace Kivo {
namespace {

using namespace naxel::kivo::useravatar;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;

// ModelOf is run twice on one message, first without author and quota, then with them. A
// sub-message that is absent has to come out as empty text, false or 0.
TEST(OutfitRecord, AnAbsentAuthorOrQuotaIsNobodysAndABadColourIsLeftOut) {
  OOTD ootd;
  ootd.set_ootd_id("7");
  ootd.set_gender(2);
  OOTDDress& dress = *ootd.add_dresses();
  dress.set_part_id(9043);
  // "red" lacks the number sign and "#zz" has digits that are not hexadecimal, so one area of
  // three survives. A bad colour costs its area, not the dress.
  for (const char* rgb : {"#ff8800", "red", "#zz"}) {
    auto& area = *dress.mutable_customized()->add_color_areas();
    area.set_area(1);
    area.set_rgb(rgb);
  }
  const GRoleOOTDModel model = GRoleMyOutfitsViewController::ModelOf(ootd);
  EXPECT_EQ(model.authorUid, "");
  EXPECT_EQ(model.authorName, "");
  EXPECT_FALSE(model.isOfficial);
  EXPECT_FALSE(model.isSelf);
  EXPECT_EQ(model.totalQuota, 0);
  EXPECT_EQ(model.usedQuota, 0);
  EXPECT_EQ(model.gender, Gender::Female);
  ASSERT_EQ(model.dressList.size(), 1u);
  ASSERT_EQ(model.dressList[0].customized.colorAreas.size(), 1u) << "only a number sign and hexadecimal digits";
  EXPECT_EQ(model.dressList[0].customized.colorAreas[0].rgb, Velmor::Color::Hex(0xff8800));

  ootd.mutable_author()->set_uid(20002);
  ootd.mutable_author()->set_is_my_own(true);
  ootd.mutable_quota()->set_total(5);
  ootd.mutable_quota()->set_used(2);
  const GRoleOOTDModel own = GRoleMyOutfitsViewController::ModelOf(ootd);
  EXPECT_EQ(own.authorUid, "20002");
  EXPECT_TRUE(own.isSelf);
  EXPECT_EQ(own.totalQuota - own.usedQuota, 3);
}

// A message with no field set serializes to no bytes, so the first digest is MD5's for empty
// input. One added outfit already has to change it.
TEST(OutfitRecord, TheFirstPageIsComparedByTheMd5OfItsBytes) {
  ListOOTDsRsp reply;
  EXPECT_EQ(GRoleMyOutfitsViewController::GetMessageMd5(reply), "d41d8cd98f00b204e9800998ecf8427e");
  reply.add_ootds()->set_ootd_id("1");
  EXPECT_NE(GRoleMyOutfitsViewController::GetMessageMd5(reply), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(ScannedText, OnlyAnAbsoluteUrlHasParametersAndTheyAreDecoded) {
  using Params = std::map<std::string, std::string>;
  EXPECT_THAT(GRolePrivateViewContoller::GetUrlParams("https://kivo.example/outfit?ootdId=1000902&from=card#top"),
              Optional(ElementsAre(Pair("from", "card"), Pair("ootdId", "1000902"))));
  // A plus sign decodes to a space, a name without an equals sign gets an empty value, "=v" keeps
  // its empty name, and of two ootdId the first wins: 1, not 2.
  EXPECT_THAT(
      GRolePrivateViewContoller::GetUrlParams("https://h/x?name=%E6%90%AD+%E9%85%8D&empty&=v&ootdId=1&ootdId=2"),
      Optional(ElementsAre(Pair("", "v"), Pair("empty", ""), Pair("name", "搭 配"), Pair("ootdId", "1"))));
  // An absolute link without a query gives an empty map, which a caller can tell from nullopt, the
  // answer for text that is no link.
  EXPECT_THAT(GRolePrivateViewContoller::GetUrlParams("https://h/no-query"), Optional(Params()));
  // Refused in turn: no scheme (twice), a bare path, an empty scheme, an empty host, and a scheme
  // that begins with a digit.
  for (const char* text : {"hello", "1000902", "/outfit?ootdId=1", "://h/?ootdId=1", "https:///?ootdId=1", "9x://h"}) {
    EXPECT_EQ(GRolePrivateViewContoller::GetUrlParams(text), std::nullopt) << text;
  }
}

TEST(Expiry, TheTimeLeftCountsWholeDaysAndHours) {
  constexpr int64_t NOW = 1716206400;  // 2024-05-20 12:00 UTC
  WallClock::Set(NOW * 1000);
  // Minutes are cut off, not rounded: 5 hours 59 minutes count as 5 hours, 40 minutes as 0. The
  // day part is left out when it is 0, the hour part is not.
  const std::pair<int64_t, std::string> cases[] = {
      {NOW + 86400 + 5 * 3600 + 59 * 60, "1天5小时后过期"},
      {NOW + 40 * 60, "0小时后过期"},
      {NOW + 3 * 86400, "3天0小时后过期"},
      {NOW + 23 * 3600 + 3599, "23小时后过期"},
  };
  for (const auto& [expiry, text] : cases) EXPECT_EQ(GRoleMyGridViewCell::GetTimeUntilExpiration(expiry), text);
  EXPECT_TRUE(GRoleMyGridViewCell::IsExpired(NOW - 1));
  // An outfit is expired once its expiry is strictly in the past, so the second itself still
  // counts.
  EXPECT_FALSE(GRoleMyGridViewCell::IsExpired(NOW));
}

TEST(Expiry, TimesBeyondTheYear9999AreItsLastSecond) {
  constexpr int64_t NOW = 1716206400;  // 2024-05-20 12:00 UTC
  WallClock::Set(NOW * 1000, 0);
  // Both values overflow 64 bits when turned into milliseconds: 9.3e15 x 1000 exceeds about
  // 9.22e18. They are held to 253402300799, the last second of 9999. From NOW that leaves
  // 251686094399 seconds, or 2913033 days and 43199 seconds, hence 11 whole hours.
  for (const int64_t far : {int64_t{9'300'000'000'000'000}, std::numeric_limits<int64_t>::max()}) {
    EXPECT_EQ(GRoleMyGridViewCell::GetTimeUntilExpiration(far), "2913033天11小时后过期") << far;
    EXPECT_FALSE(GRoleMyGridViewCell::IsExpired(far));
    EXPECT_EQ(GRoleReceiveCell::GetDateTime(far), "9999-12-31 23:59:59") << far;
  }
  EXPECT_TRUE(GRoleMyGridViewCell::IsExpired(std::numeric_limits<int64_t>::min()));
  EXPECT_EQ(GRoleReceiveCell::GetDateTime(NOW), "2024-05-20 12:00:00");
}

class Queue : public Velmor::WorldFixture {
protected:
  // Declared before queue, because members are initialized in this order and the queue is built
  // from it.
  Ref<Component> owner = Node::Create("Owner")->AddComponent<GRoleMallFriendGo>();
  CoroutineQueue queue{1, owner};
  std::vector<std::string> events;

  // The start is logged inside the body, so it dates from when the queue starts the job, not from
  // the call that makes it. With 0 frames the body never suspends. The name is taken by value,
  // since a job may still wait when the caller's text is gone.
  Routine Job(std::string name, int frames) {
    events.push_back(name + " starts at " + std::to_string(Time::FrameCount()));
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame{};
    events.push_back(name + " ends at " + std::to_string(Time::FrameCount()));
  }

  Routine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("no picture");
  }
};

TEST_F(Queue, RunsOneAtATimeInOrderEachStartingInTheStepInWhichTheOneBeforeEnds) {
  const int64_t start = Time::FrameCount();
  queue.Run(Job("a", 2));
  queue.Run(Job("b", 1));
  queue.Run(Job("c", 0));
  EXPECT_EQ(queue.NumActive(), 1u);
  EXPECT_EQ(queue.NumQueued(), 2u);
  // a runs from frame 0 to 2, b from 2 to 3, and c starts and ends in 3. The fourth step shows
  // that nothing follows.
  Step(4);
  const auto at = [&](int frame) { return std::to_string(start + frame); };
  EXPECT_THAT(events, ElementsAre("a starts at " + at(0), "a ends at " + at(2), "b starts at " + at(2),
                                  "b ends at " + at(3), "c starts at " + at(3), "c ends at " + at(3)));
  EXPECT_EQ(queue.NumActive(), 0u);
}

TEST_F(Queue, APlaceIsFreedHoweverTheRoutineEnds) {
  queue.Run(Failing());
  queue.Run(Job("after a failure", 0));
  Step(2);
  EXPECT_THAT(events,
              ElementsAre(testing::StartsWith("after a failure starts"), testing::StartsWith("after a failure ends")));

  events.clear();
  queue.Run(Job("stopped", 5));
  queue.Run(Job("next", 0));
  // The stopped routine never logs an end, yet its place is freed: "next" runs within this very
  // call, with no Step in between.
  owner->StopAllRoutines();
  EXPECT_THAT(events, ElementsAre(testing::StartsWith("stopped starts"), testing::StartsWith("next starts"),
                                  testing::StartsWith("next ends")));
  EXPECT_THROW(CoroutineQueue(0, {}), std::invalid_argument);
}

TEST_F(Queue, AnOwnerThatGoesInactiveStartsNothingMoreAndDropsWhatWaits) {
  std::vector<std::string> errors;
  const ListenerToken listening = EngineLog::Listen([&](const std::string& line, auto&, LogKind kind) {
    if (kind >= LogKind::Error) errors.push_back(line);
  });
  queue.Run(Job("running", 5));
  queue.Run(Job("waiting", 0));
  // Going inactive ends the running job, which would otherwise let the next one start. A start on
  // an inactive node would log an error, so the queue drops what waits instead.
  owner->GetNode().SetActive(false);
  EngineLog::StopListening(listening);
  EXPECT_THAT(errors, IsEmpty()) << "nothing is started on the inactive node";
  EXPECT_THAT(events, ElementsAre(testing::StartsWith("running starts")));
  EXPECT_EQ(queue.NumActive(), 0u);
  EXPECT_EQ(queue.NumQueued(), 0u);

  owner->GetNode().SetActive(true);
  queue.Run(Job("later", 0));
  EXPECT_THAT(events, ElementsAre(testing::StartsWith("running starts"), testing::StartsWith("later starts"),
                                  testing::StartsWith("later ends")));
}

}  // namespace
}  // namespace Kivo
