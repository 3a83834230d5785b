/*
 * Calls RoleNetwork against test servers and checks both the command that goes out and what comes
 * back. Reply hands a callback to the call, steps until it is answered and returns the values as a
 * tuple; the other helpers wrap it for single calls. The servers keep avatars, outfits and
 * favourites for the length of a test, so versions, pages and quotas depend on the calls made
 * before.
 */
#include "avatar/assets/role_network.h"

#include <thread>

#include "engine/core/thread.h"
#include "tests/avatar/assets/assets_test.h"

namespace Kivo {
namespace {

using namespace testing;
using namespace useravatar;

// The signed-in user, whose outfits come back marked as their own.
constexpr uint64_t USER = 10001;
constexpr uint64_t FRIEND = 20002;

class AvatarService : public AssetsTest {
protected:
  void SetUp() override { Start(); }

  /// Gives `send` a callback, and returns what that is called with.
  template <class... Values>
  std::tuple<Values...> Reply(auto send) {
    // Shared with the callback, so that a second call arriving after this function has returned
    // still finds the first answer and is reported instead of writing to a dead local.
    const auto reply = std::make_shared<std::optional<std::tuple<Values...>>>();
    send([reply](const Values&... values) {
      EXPECT_TRUE(IsMainThread());
      EXPECT_FALSE(*reply) << "called back twice";
      reply->emplace(values...);
    });
    StepUntil([&] { return reply->has_value(); }, "the reply", 1);
    return **reply;
  }

  // For calls whose callback takes a single bool.
  bool Succeeds(auto send) { return std::get<0>(Reply<bool>(send)); }

  // Returns success, outfit id, outfit URL and version. An empty id has the server make a new
  // outfit; a given one saves over that outfit.
  auto Save(const GRoleAvatarModel& model, const std::string& ootdId = "") {
    return Reply<bool, std::string, std::string, int64_t>(
        [&](auto done) { RoleNetwork::SaveAvatar(model, "photo", "", ootdId, done); });
  }

  Avatar OwnAvatar() {
    // The failure callback is left empty, so a failure appears as a reply that never comes.
    return std::get<0>(Reply<GetAvatarRsp>([](auto done) { RoleNetwork::GetAvatar(done, {}); })).avatar();
  }

  Avatar OwnAvatar(Gender gender) {
    const auto send = [=](auto done) { RoleNetwork::GetAvatarByGender(gender, done, {}); };
    return std::get<0>(Reply<GetAvatarRsp>(send)).avatar();
  }

  ListOOTDsRsp Favourites(uint32_t count, const std::string& cursor = "") {
    const auto send = [&](auto done) { RoleNetwork::FetchListFavourites(count, cursor, done); };
    return std::get<1>(Reply<bool, ListOOTDsRsp>(send));
  }

  bool AddToFavourite(const std::string& id) {
    return Succeeds([&](auto done) { RoleNetwork::AddToFavourite(id, done); });
  }

  // Reads the server's state directly, so it adds nothing to the recorded commands.
  std::string OutfitOf(uint64_t user) { return servers.avatars->AvatarOf(user).ootd_id(); }
};

TEST_F(AvatarService, UsersComeDressedInPartsOfTheTables) {
  const auto [other] = Reply<GetOtherAvatarRsp>([](auto done) { RoleNetwork::GetOtherAvatar(FRIEND, done, {}); });
  EXPECT_EQ(OwnAvatar().gender(), 1);
  EXPECT_EQ(other.avatar().gender(), 2);
  for (const Avatar& avatar : {OwnAvatar(), OwnAvatar(Gender::Female), other.avatar()}) {
    EXPECT_THAT(avatar.dresses(), Not(IsEmpty()));
    EXPECT_THAT(avatar.faces(), SizeIs(4));
    for (const Dress& dress : avatar.dresses()) EXPECT_TRUE(Tables().ContainAvatarId(dress.part_id()));
    for (const Face& face : avatar.faces()) EXPECT_TRUE(Tables().ContainFaceId(face.part_id()));
  }
  // The pattern takes in the requests for the user's own avatar, for the female one and for the
  // friend's, so the login flag and the timeout are checked on each of them.
  for (const Standin::Command& command : Commands("Gateway.AvatarSvc_*")) {
    EXPECT_TRUE(command.withoutLogin);
    EXPECT_EQ(command.timeout, 30000);
  }
}

TEST_F(AvatarService, WhatIsSavedComesBack) {
  // Taken before the save, to show later that saving a female avatar leaves the male one
  // untouched.
  const std::string male = OwnAvatar().ShortDebugString();
  const GRoleAvatarModel model{
      .gender = Gender::Female,
      .skinColor = {0.8f, 0.2f, 0.2f, 0},
      .dressList = {{7, {{{1, {1, 0.5f, 0}}, {2, {0, 0, 1}}}}}, {8}},
      .faceList = {{.partId = 408, .faceParams = "{}"}, {9, {{{1, {0, 0, 0}}}}}},
      .isFaceChange = true,
  };
  const auto [saved, ootdId, ootdUrl, version] = Save(model);

  // Channels are scaled by 255 and rounded: 0.5 gives 127.5 and so 80, 0.8 gives 204 or cc, and
  // 0.2 gives 51 or 33. The skin's fourth component is not sent, although the field is named argb.
  // Part 8 has no colours and still carries an empty customized field.
  EXPECT_EQ(Commands("*SaveAvatar").at(0).As<SaveAvatarReq>().ShortDebugString(),
            R"(dresses { part_id: 7 customized { color_areas { area: 1 rgb: "#ff8000" } )"
            R"(color_areas { area: 2 rgb: "#0000ff" } } } dresses { part_id: 8 customized { } } )"
            R"(photo_url: "photo" skin_color { argb: "#cc3333" } gender: 2 )"
            R"(facees { part_id: 408 params: "{}" customized { } } )"
            R"(facees { part_id: 9 customized { color_areas { area: 1 rgb: "#000000" } } } is_face_change: true)");
  EXPECT_TRUE(saved);
  // A new avatar has version 1, so the first save makes it 2. The second save below passes the
  // outfit's id and gets the same id and URL back with version 3.
  EXPECT_EQ(version, 2);
  EXPECT_THAT(ootdUrl, EndsWith("?ootdId=" + ootdId));

  const Avatar avatar = OwnAvatar();
  EXPECT_EQ(avatar.ootd_id(), ootdId);
  EXPECT_EQ(avatar.dresses(0).customized().color_areas(1).rgb(), "#0000ff");
  EXPECT_EQ(avatar.faces(0).params(), "{}");
  EXPECT_EQ(OwnAvatar(Gender::Male).ShortDebugString(), male);
  EXPECT_THAT(Save(model, ootdId), FieldsAre(true, ootdId, ootdUrl, 3));
}

TEST_F(AvatarService, ASaveThatIsRefusedOrLostFails) {
  // The part is put on sale but not among the user's own things, so wearing it must be refused.
  // The bag, read first, shows that the good is listed.
  GoodV2& good = *servers.catalogue->goods.add_goods();
  good.set_good_id(NEW_PART);
  good.add_parts(NEW_PART);
  const auto [bag] = Reply<GetBagRsp>([](auto done) { RoleNetwork::GetBag(done, {}); });
  EXPECT_EQ(bag.self_items().rbegin()->ShortDebugString(), "good_id: 777");

  // The caller gets the same answer for a refusal as for a lost request: false and empty values.
  // Just the log tells the server's code and reason, and the version stays at 1.
  EXPECT_THAT(Save({.gender = Gender::Male, .dressList = {{NEW_PART}}}), FieldsAre(false, "", "", 0));
  EXPECT_THAT(Logged("SaveAvatar Fail 1 part 777 must be bought first"),
              ElementsAre(Field(&Standin::LogLine::level, 'e')));
  EXPECT_EQ(OwnAvatar().version(), 1);

  faults.Fail("*SaveAvatar");
  EXPECT_THAT(Save({.gender = Gender::Male}), FieldsAre(false, "", "", 0));
}

TEST_F(AvatarService, AFailureIsLoggedUnderItsSourceAndReachesTheMainThread) {
  faults.Fail("*GetOtherAvatar");
  const auto failure = Reply<int, std::string>([](auto failed) {
    // The call is made on another thread, which is joined before the lambda returns, so the
    // captured references stay valid. Reply then checks that the failure arrives on the main
    // thread.
    std::thread([&] { RoleNetwork::GetOtherAvatar(FRIEND, [](const auto&) { FAIL(); }, failed, "3"); }).join();
  });

  EXPECT_THAT(failure, FieldsAre(503, "the service is unavailable"));
  EXPECT_THAT(Logged("3 # GetOtherAvatar uin:20002"), SizeIs(1));
  EXPECT_THAT(Logged("3 # GetOtherAvatar Fail 503 the service"), ElementsAre(Field(&Standin::LogLine::level, 'e')));
}

TEST_F(AvatarService, PlatformsBelowTwoAreAndroid) {
  // Pairs of the forced platform and the one sent: -1, 0 and 1 all go out as 1, while 2 and 5 pass
  // unchanged. The step lets the request reach the server before the latest command is read.
  for (const auto [forced, sent] : {std::pair{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 5}}) {
    RoleNetwork::GetResource({}, {}, forced);
    Step();
    EXPECT_EQ(Commands("*GetResource").back().As<avatares::ResourceReq>().ShortDebugString(),
              Format(R"(client_platform: {0} client_version: "1.2.0" total_flag: true)", sent));
  }
}

TEST_F(AvatarService, FavouritesAreAddedPagedAndRemoved) {
  // The literal is given its type because the braced list needs elements of one type.
  for (const uint64_t author : {uint64_t{5}, FRIEND, USER}) ASSERT_TRUE(AddToFavourite(OutfitOf(author)));
  EXPECT_FALSE(AddToFavourite("nothing"));

  // Favourites come newest first. Added in the order 5, FRIEND, USER, the first page of two holds
  // USER and FRIEND, and the cursor leads to a second page with just the outfit of 5.
  const ListOOTDsRsp first = Favourites(2);
  ASSERT_THAT(first.ootds(), SizeIs(2));
  EXPECT_TRUE(first.has_more());
  EXPECT_TRUE(first.ootds(0).author().is_my_own());
  EXPECT_FALSE(first.ootds(1).author().is_my_own());
  const ListOOTDsRsp second = Favourites(2, first.next_cursor());
  EXPECT_THAT(second.ootds(), ElementsAre(Property(&OOTD::ootd_id, OutfitOf(5))));
  EXPECT_FALSE(second.has_more());

  EXPECT_TRUE(Succeeds([&](auto done) { RoleNetwork::RemoveFromFavourite(OutfitOf(FRIEND), done); }));
  EXPECT_THAT(Favourites(20).ootds(), SizeIs(2));
}

TEST_F(AvatarService, SharingUsesUpAnOutfitsQuotaAndIsRecorded) {
  const std::string id = OutfitOf(FRIEND);
  // Five different users, one of them twice, use up the quota, so the signed-in user's own attempt
  // fails.
  for (const uint64_t saver : {1, 2, 2, 3, 4, 5}) servers.outfits->AddToFavourites(saver, id);
  EXPECT_FALSE(AddToFavourite(id));

  // Asks for one record from cursor "1". The history runs oldest first, so that passes over saver
  // 1 and returns saver 2, with more to follow.
  const auto [success, page] = Reply<bool, ListOOTDSharedHistoryRsp>(
      [&](auto done) { RoleNetwork::FetchListOOTDSharedHistory(1, "1", id, done); });
  EXPECT_THAT(page.records(), ElementsAre(Property(&ListOOTDSharedHistoryRsp::Record::uid, 2)));
  EXPECT_TRUE(page.has_more());
}

TEST_F(AvatarService, AnOutfitKeepsItsPicturesAndAnUnknownOneIsAFailure) {
  const auto query = [&](const std::string& id) {
    return Reply<bool, QueryOOTDRsp>([&](auto done) { RoleNetwork::QueryOOTD(id, done); });
  };
  const auto poster = [&](const std::string& id) {
    return Reply<bool, std::string>([&](auto done) { RoleNetwork::GetOOTDPoster(id, done); });
  };
  const std::string id = OutfitOf(USER);
  // Poster and preview are set by separate calls on the same outfit, and neither may overwrite the
  // other.
  EXPECT_TRUE(Succeeds([&](auto done) { RoleNetwork::SetOOTDPoster(id, "poster", done); }));
  EXPECT_TRUE(Succeeds([&](auto done) { RoleNetwork::SaveOOTDPreviewURL(id, "preview", done); }));

  EXPECT_THAT(poster(id), FieldsAre(true, "poster"));
  EXPECT_THAT(query(id), FieldsAre(true, Property(&QueryOOTDRsp::ootd, Property(&OOTD::preview_url, "preview"))));
  EXPECT_THAT(poster("nothing"), FieldsAre(false, ""));
  // The response that comes with a failure is left unchecked; what counts is the false and the one
  // log line.
  EXPECT_THAT(query("nothing"), FieldsAre(false, _));
  EXPECT_THAT(Logged("QueryOOTD Fail 0"), SizeIs(1));
}

}  // namespace
}  // namespace Kivo
