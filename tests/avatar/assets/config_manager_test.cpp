/*
 * Follows the resource, role and goods tables from their sources to the lookups: built-in copies,
 * copies that an earlier run stored in the preferences, and newer ones from the servers. A test
 * first arranges what the servers offer and how they fail, then starts the engine and steps until
 * a gate opens, and finally looks at the tables, the requests and the downloads. The sequence is
 * asked for first, and the resource table and the configuration it points to follow only if
 * something newer is there. The goods travel by a request of their own and have their own gate.
 * Tests that span two starts play the first in EarlierRun, which hands on its preferences.
 */
#include "engine/io/encoding.h"
#include "engine/io/preferences.h"
#include "tests/avatar/assets/assets_test.h"

namespace Kivo {
namespace {

using namespace testing;

// The first two share the prefix that "Gateway.AvatarResRead_*" fits, so one fault covers both and
// leaves the goods alone.
constexpr char GET_SEQUENCE[] = "Gateway.AvatarResRead_GetSequence";
constexpr char GET_RESOURCE[] = "Gateway.AvatarResRead_GetResource";
constexpr char SYNC_GOODS[] = "Gateway.GoodsSvc_SyncGoodsList";

class Configuration : public AssetsTest {
protected:
  // Compares with the servers' sample, which PublishUpdate leaves as it is. Since the number of
  // parts must match too, a part that slipped in from a refused update would show.
  void ExpectBuiltInTables() {
    const GRoleMallConfig& sample = servers.catalogue->mall;
    EXPECT_EQ(Tables().GetAllAvatarPartConfig().size(), sample.parts.size());
    EXPECT_TRUE(Tables().ContainAvatarId(sample.parts.front().part_id));
    EXPECT_THAT(Tables().GetAvatarCommonUrl(), StartsWith(servers.cdn.Url("/ue-resource/Android/11100/")));
    EXPECT_THAT(Tables().GetFaceConfig()->bs, SizeIs(24));
  }

  /// Makes the goods list one of a single good, whose id is that of its part.
  useravatar::GoodV2& ServeOneGood(const std::string& version, int id) {
    // A reference into the catalogue, so the servers offer the new list from the next request on.
    useravatar::SyncGoodsListRsp& list = servers.catalogue->goods;
    list.Clear();
    list.set_lst_ver(version);
    useravatar::GoodV2& good = *list.add_goods();
    good.set_good_id(id);
    good.add_parts(id);
    good.set_tag_type(5);
    // For the caller to add a price, which is left unset here. Not to be used after another call,
    // which clears the list.
    return good;
  }

  // The version sent with the first request of this run; at() throws if there was none.
  std::string AskedGoodsVersion() { return Commands(SYNC_GOODS).at(0).As<useravatar::SyncGoodsListReq>().req_ver(); }
};

TEST_F(Configuration, AColdStartWithCurrentTablesAsksOnceAndDownloadsNothing) {
  StartAndUpdate();
  // The first check found the tables current, so asking again must send nothing.
  Tables().tryRequestResConfigs();
  Step(3);

  ExpectBuiltInTables();
  ASSERT_THAT(Commands(GET_SEQUENCE), SizeIs(1));
  EXPECT_EQ(Commands(GET_SEQUENCE)[0].As<avatares::GetSequenceReq>().ShortDebugString(),
            R"(client_platform: 1 client_version: "1.2.0")");
  EXPECT_THAT(Logged("seq :3354:1698751903 curResSeq:3354:1698751903"), SizeIs(1));
  EXPECT_THAT(Commands(GET_RESOURCE), IsEmpty());
  EXPECT_THAT(Downloads("*.json"), IsEmpty());
  EXPECT_EQ(AskedGoodsVersion(), "");
  EXPECT_THAT(Tables().GetAllGoods(2), Not(IsEmpty()));
  // Nothing newer came, so nothing is stored, and the next start would again use the built-in
  // tables.
  EXPECT_FALSE(Preferences::HasKey(GConfigManager::Resource_Local));
  EXPECT_FALSE(Preferences::HasKey(GConfigManager::Table_Local));
}

TEST_F(Configuration, WithoutNetworkTheBuiltInTablesServeAtOnce) {
  faults.Fail("Gateway.AvatarResRead_*");
  faults.Fail(SYNC_GOODS);
  Tolerate("*GetSequence error*");
  StartAndUpdate();

  ExpectBuiltInTables();
  EXPECT_THAT(Logged("GetSequence error code:503msg:"), Not(IsEmpty()));
  // Goods have no built-in copy, so unlike the tables they are missing until the servers answer.
  EXPECT_THAT(Tables().GetAllGoods(2), IsEmpty());
}

TEST_F(Configuration, TheGateOpensAfterTenSecondsAndALateUpdateStillApplies) {
  PublishUpdate();
  faults.Hold(CONFIG_PATH);
  Start();
  // Called only to fetch the instance before the wait, so that the ten seconds do not hang on a
  // later first use.
  Tables();
  Wait(9.5f);
  EXPECT_FALSE(Tables().GetIsUpdateDone());
  Wait(1);
  EXPECT_TRUE(Tables().GetIsUpdateDone());
  // An open gate means that waiting is over, not that the update has been applied.
  EXPECT_FALSE(Tables().GetAvatarConfig(NEW_PART, false));

  // The download was held and not failed, so it can still finish and change the tables behind the
  // open gate.
  faults.Restore();
  StepUntil([] { return Tables().GetAvatarConfig(NEW_PART, false) != nullptr; }, "the late configuration");
}

TEST_F(Configuration, TheGoodsHaveAGateOfTheirOwn) {
  faults.Hold(SYNC_GOODS);
  Start();
  Tables();
  Wait(2);
  EXPECT_FALSE(Tables().GetIsGoodsSyncDone());
  faults.Restore(SYNC_GOODS);
  // The short limit tells an opening by the answer from one by the ten-second timer.
  StepUntil([] { return Tables().GetIsGoodsSyncDone(); }, "the goods' answer", 2);
  EXPECT_TRUE(Tables().ContainMallIconId(5)) << "the sample content's tops";
  EXPECT_FALSE(Tables().ContainMallIconId(99));
}

TEST_F(Configuration, TheGoodsGateOpensOnAFailure) {
  faults.Fail(SYNC_GOODS, 1);
  Start();
  StepUntil([] { return Tables().GetIsGoodsSyncDone(); }, "the goods' failure", 2);
  EXPECT_THAT(Tables().GetAllGoods(5), IsEmpty());
}

TEST_F(Configuration, TheGoodsGateOpensAfterTenSecondsWithoutAnAnswer) {
  faults.Hold(SYNC_GOODS);
  Start();
  Tables();
  Wait(10.5f);
  EXPECT_TRUE(Tables().GetIsGoodsSyncDone());
}

TEST_F(Configuration, AnUpdateIsFetchedOnceAndKeptForTheNextStart) {
  PublishUpdate();
  // The table's key for a part is 10000 plus its id, so 10777 is what a lookup of part 777 finds.
  const std::string path = ListResource(10777, "10777/2/avatar777");
  ServeOneGood("v1", NEW_PART).mutable_price_info()->set_is_free(true);
  // Checked three times: in the first run, straight after the next start, and once that start's
  // own check is over.
  const auto expectUpdated = [&] {
    EXPECT_EQ(Tables().GetAvatarUrl(NEW_PART), servers.cdn.Url(path));
    EXPECT_TRUE(Tables().GetAvatarConfig(NEW_PART, false));
    EXPECT_TRUE(Tables().GetPartFree(NEW_PART));
    EXPECT_THAT(Tables().GetFaceConfig()->bs, SizeIs(24)) << "the update has no face configuration of its own";
  };

  EarlierRun([&] {
    StartAndUpdate();
    expectUpdated();
    // The update lists only part 777, so a built-in part that is still found shows that the two
    // are merged.
    EXPECT_TRUE(Tables().GetAvatarConfig(servers.catalogue->mall.parts.front().part_id, false));
    EXPECT_THAT(Commands(GET_RESOURCE), SizeIs(1));
    EXPECT_THAT(Downloads(CONFIG_PATH), SizeIs(1));

    // Unlike a check that finds the tables current, one that brought an update does not bar the
    // next. The goods are not asked for again.
    Tables().tryRequestResConfigs();
    Step(3);
    EXPECT_THAT(Commands(GET_SEQUENCE), SizeIs(2)) << "an update allows another check";
    EXPECT_THAT(Commands(SYNC_GOODS), SizeIs(1));
  });

  Start();
  // Comes before any wait for the servers, so it is the stored copies that serve here.
  expectUpdated();
  AwaitUpdate();
  expectUpdated();
  EXPECT_THAT(Commands(GET_RESOURCE), IsEmpty());
  EXPECT_THAT(Downloads(CONFIG_PATH), IsEmpty());
  // The stored list's version goes with the request, so that the servers can tell what this user
  // already has.
  EXPECT_EQ(AskedGoodsVersion(), "v1");
}

struct BrokenConfig {
  const char* name;
  /// Null: the CDN is down.
  const char* text;
  // The end of the logged line, which tells a failed download from a text that cannot be used.
  const char* error;
};

class BrokenConfiguration : public Configuration, public WithParamInterface<BrokenConfig> {};

// The resource table arrives whole, and only the configuration that it points to is broken. The
// next start finds that table stored, with a sequence that matches the servers', and must still
// fetch the configuration.
TEST_P(BrokenConfiguration, ChangesNothingAndIsAskedForAgainAtTheNextStart) {
  PublishUpdate();
  EarlierRun([&] {
    if (GetParam().text) {
      // Replaces the text for the earlier run alone; the later start gets what PublishUpdate put
      // there.
      servers.cdn.Publish(CONFIG_PATH, GetParam().text);
    } else {
      faults.Fail(CONFIG_PATH);
    }
    Tolerate("*request RoleConfig error*");
    StartAndUpdate();
    ExpectBuiltInTables();
    EXPECT_THAT(Logged(std::string("request RoleConfig error in Role. ") + GetParam().error), Not(IsEmpty()));
  });

  StartAndUpdate();
  EXPECT_THAT(Logged("res use localInfo"), SizeIs(1));
  EXPECT_TRUE(Tables().GetAvatarConfig(NEW_PART, false));
}

// OtherJson parses but holds no role configuration. BadFace lists part 777 properly beside face
// settings whose inner JSON is cut off, and the whole is refused, part included. The names become
// the ends of the tests' names.
INSTANTIATE_TEST_SUITE_P(
    , BrokenConfiguration,
    Values(BrokenConfig{"Down", nullptr, "download error!"}, BrokenConfig{"Garbage", "<html>", "parse error!"},
           BrokenConfig{"OtherJson", R"({"error": "busy"})", "parse error!"},
           BrokenConfig{"BadFace", R"({"mall": {"parts": [{"part_id": 777}], "faceConfig": "{"}})", "parse error!"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Configuration, RepliesThatDoNotParseLeaveTheStoredTablesAlone) {
  PublishUpdate();
  ServeOneGood("v1", NEW_PART);
  EarlierRun([&] { StartAndUpdate(); });

  // The sequence's reply is spoilt too. It cannot show that the stored table is current, so the
  // resource table is asked for once, and that reply is unreadable as well.
  faults.Corrupt("Gateway.AvatarResRead_*");
  faults.Corrupt(SYNC_GOODS);
  Tolerate("*GetResource error*");
  Start();
  // Read before the update ends, so that anything it writes over the stored copies shows in the
  // comparison below.
  const std::string resources = Preferences::GetString(GConfigManager::Resource_Local);
  const std::string goods = Preferences::GetString(GConfigManager::Good_Local);
  AwaitUpdate();

  EXPECT_THAT(Commands(GET_RESOURCE), SizeIs(1));
  EXPECT_NO_THROW(Tables().GetAvatarCommonUrl());
  EXPECT_EQ(Preferences::GetString(GConfigManager::Resource_Local), resources);
  EXPECT_EQ(Preferences::GetString(GConfigManager::Good_Local), goods);
  EXPECT_TRUE(Tables().GetRoleGood(NEW_PART));
}

TEST_F(Configuration, DamagedStoredCopiesCountAsAbsent) {
  EarlierRun([&] {
    Start();
    // Each copy is damaged at another layer: text that is not base64, base64 whose bytes are no
    // goods list, and JSON that breaks off.
    Preferences::SetString(GConfigManager::Resource_Local, "not base64!");
    Preferences::SetString(GConfigManager::Good_Local, ToBase64("\xff\xff\xff"));
    Preferences::SetString(GConfigManager::Table_Local, R"({"mall": [)");
    Preferences::Save();
  });
  StartAndUpdate();

  ExpectBuiltInTables();
  EXPECT_THAT(Logged("is damaged"), SizeIs(2));
  EXPECT_THAT(Logged("parse table local error:"), SizeIs(1));
  // A damaged list must not pass on a version, or the servers might send only what is newer and
  // leave the rest missing.
  EXPECT_EQ(AskedGoodsVersion(), "");
  EXPECT_THAT(Tables().GetAllGoods(2), Not(IsEmpty()));
}

TEST_F(Configuration, NewGoodsJoinTheStoredOnesAndOneWithoutAPriceIsNotFree) {
  ServeOneGood("v1", 1).mutable_price_info()->set_is_free(true);
  EarlierRun([&] { StartAndUpdate(); });
  // The list now holds good 2 alone, so good 1 can only come from the stored copy.
  ServeOneGood("v2", 2);
  StartAndUpdate();

  EXPECT_THAT(Tables().GetAllGoods(5),
              ElementsAre(Pointee(Field(&RoleGood::goodId, 1)), Pointee(Field(&RoleGood::goodId, 2))));
  EXPECT_TRUE(Tables().GetPartFree(1));
  EXPECT_FALSE(Tables().GetPartFree(2));
}

TEST_F(Configuration, ReuseKeepsTheBuiltInRoleConfiguration) {
  PublishUpdate();
  ListResource(10777, "part");
  Start();
  Node::Assemble("Tables", nullptr, [](Node& node) { node.AddComponent<GConfigManager>()->IsReuse = 1; });
  Wait(1);

  // The resource table was updated and knows part 777 by its key 10777, while the role
  // configuration, which the next line reads, stayed built in.
  EXPECT_TRUE(Tables().ContainAvatarId(NEW_PART));
  EXPECT_FALSE(Tables().GetAvatarConfig(NEW_PART, false));
  EXPECT_THAT(Downloads(CONFIG_PATH), IsEmpty());
  EXPECT_FALSE(Tables().GetIsUpdateDone()) << "only the timer ends this wait";
}

TEST_F(Configuration, RecordsAreLinkedAndTheirExclusionsRead) {
  // Part 771 names 772 as its sub-part, and 772 names one that does not exist, which must do no
  // harm. The exclusion lists are well formed, empty, partly unreadable and unclosed.
  PublishUpdate({
      .goods = {{.good_id = 1, .part_ids = {771, 772}, .tab_type = 2},
                {.good_id = 2, .part_ids = {772}, .tab_type = 3}},
      .parts = {{.part_id = 771, .excluded_types_data = "{6,11}", .sub_id = 772},
                {.part_id = 772, .excluded_types_data = "{}", .sub_id = UNKNOWN_ID},
                {.part_id = 773, .excluded_types_data = "{4,x, 7}"},
                {.part_id = 774, .excluded_types_data = "{"}},
      .faceParts = {{.part_id = 775, .excluded_types_data = "{5}"}},
      .faceConfig = R"({"bs": [{"name": "wink"}]})",
      .anim = {{.animId = 776, .peerAnimId = 778}},
  });
  StartAndUpdate();

  using enum AvatarPartType;
  // The link is stored on 771 as sub_id, and the child's parent_id is filled in from it.
  EXPECT_EQ(Tables().GetAvatarConfig(772, true)->parent_id, 771);
  EXPECT_THAT(Tables().GetAvatarDelPartList(771), ElementsAre(Sock, Foot));
  EXPECT_THAT(Tables().GetAvatarDelPartList(772), IsEmpty());
  // The unreadable x is skipped and the space before 7 does not matter, so 4 and 7 remain.
  EXPECT_THAT(Tables().GetAvatarDelPartList(773), ElementsAre(Bottom, Cap));
  EXPECT_THAT(Tables().GetAvatarDelPartList(774), IsEmpty());
  EXPECT_THAT(Logged("解析屏蔽部位失败 avatarConfig.excluded_types_data:"), SizeIs(3));
  EXPECT_THAT(Tables().GetFaceDelPartList(775), ElementsAre(FacePartType::FaceMakeup));
  // Good 1 consists of two parts, so it is the single good of neither. Part 772 also has good 2 to
  // itself, and that one is found.
  EXPECT_FALSE(Tables().GetSingleGoodItem(771));
  EXPECT_EQ(Tables().GetSingleGoodItem(772)->good_id, 2);
  EXPECT_EQ(Tables().GetAnimConfig(776)->peerAnimId, 778);
  EXPECT_EQ(Tables().GetFaceConfig()->bs.at(0).name, "wink");
}

TEST_F(Configuration, MissingIdsThrowOrLog) {
  Tolerate("*资源表里缺少id:30999*");
  StartAndUpdate();

  const auto throws = [](const char* text) { return ThrowsMessage<Error>(StrEq(text)); };
  // Each kind adds its own base to the id before the lookup: 999 becomes 10999 for a part, 12999
  // for a face and 40999 for a room.
  EXPECT_THAT([] { Tables().GetAvatarUrl(UNKNOWN_ID); }, throws("pb资源表里缺少id:10999"));
  EXPECT_THAT([] { Tables().GetFaceUrl(UNKNOWN_ID); }, throws("pb资源表里缺少id:12999"));
  EXPECT_THAT([] { Tables().GetRoomUrl(UNKNOWN_ID); }, throws("pb资源表里缺少id:40999"));
  EXPECT_THAT([] { Tables().GetAvatarDelPartList(UNKNOWN_ID); }, throws("avatar配置表里缺少id:999"));

  // From here on a missing id gives an empty or null answer and a line in the log, where the
  // lookups above throw.
  EXPECT_EQ(Tables().GetAnimationUrl("999"), "");
  EXPECT_EQ(Tables().GetMallIconUrl("999"), "");
  EXPECT_THAT(Tables().GetFaceDelPartList(UNKNOWN_ID), IsEmpty());
  EXPECT_FALSE(Tables().GetAnimConfig(UNKNOWN_ID));
  EXPECT_FALSE(Tables().GetRoleGood(UNKNOWN_ID));
  EXPECT_FALSE(Tables().GetPartFree(UNKNOWN_ID));
  for (const char* line : {"资源表里缺少id:20999", "GConfigManager资源表里缺少id:30999", "face配置表里缺少id:999",
                           "anim配置表里缺少id:999", "商城配置表里缺少id:999", "商城配置表里缺少部件id:999"}) {
    EXPECT_THAT(Logged(line), Not(IsEmpty())) << line;
  }

  // Ids come from other users' avatars.
  EXPECT_FALSE(Tables().ContainAvatarId(INT64_MAX));
  // With the parts' base added, -1 would become 9999, just below the keys of parts.
  EXPECT_FALSE(Tables().ContainAvatarId(-1));
  // The largest int plus the faces' base of 12000 no longer fits an int.
  EXPECT_FALSE(Tables().ContainFaceId(INT32_MAX));
}

}  // namespace
}  // namespace Kivo
