/*
 * Follows requests for a character from the host's call to the answer, through description lookup,
 * model download and placement. A test sends a request, disturbs it by holding or failing traffic,
 * by covering or closing the page or by a newer request, and then awaits its outcome. Beside the
 * answer it checks which character is left: a Ref turns false once its object is destroyed, which
 * tells a replaced avatar from one that was kept.
 */
#include "kivo/useravatar/useravatar.pb.h"
#include "standin/servers/avatar_server.h"
#include "tests/scenes/companion/profile/profile_test.h"

namespace Kivo {
namespace {

constexpr IdentityType ExternalNpc = IdentityType::ExternalNpc;
using testing::IsEmpty;
using testing::SizeIs;

class ProfileLoading : public ProfileTest {
protected:
  /// From now on the servers' replies name no avatar.
  void ServeNoDescriptions() {
    using namespace naxel::kivo::useravatar;
    // The lookup succeeds here but brings a default reply. That is another case than faults.Fail,
    // under which the lookup itself fails.
    servers.gateway.On<GetOtherAvatarReq>("Gateway.AvatarSvc_GetOtherAvatar",
                                          [](const auto&) { return GetOtherAvatarRsp(); });
  }
};

TEST_F(ProfileLoading, KeepsTheOwnAvatarOutOfSightUntilTheRestingHeightIsKnown) {
  Open();
  // Asks for another user by the old call, which must lead neither to a lookup nor to an answer.
  const int legacy = Ask("UserCenterBridge.InitAvatar", {HER});
  Tell("SetIsZoomIn", {true});
  // The answer says that the avatar exists, not that it can be seen: it stays parked until
  // SetAvatarHeight.
  EXPECT_EQ(Outcome(Request(SELF)), YES);
  EXPECT_EQ(Avatar()->GetRoleType(), GRole::RoleType::Dov1);
  EXPECT_THAT(Commands("Gateway.AvatarSvc_GetOtherAvatar"), IsEmpty());
  EXPECT_TRUE(IsParked());
  EXPECT_THAT(Answers(legacy), IsEmpty());

  const Image empty = Screenshot("parked");
  Tell("SetAvatarHeight", {REST});
  Step(5);
  EXPECT_NE(Screenshot("placed").pixels, empty.pixels);
}

TEST_F(ProfileLoading, RedressesTheSameUserAndReplacesAnother) {
  Show(HER);
  const Ref<GRole> first = Avatar();
  *servers.avatars->AvatarOf(HER).mutable_dresses() = servers.avatars->AvatarOf(HER + 2).dresses();
  // Kept from before the request, as the same object is about to change its clothes.
  const std::vector<int> worn = first->GetAvatarIdList();
  EXPECT_EQ(Outcome(Request(HER)), YES);
  EXPECT_EQ(Avatar(), first);
  EXPECT_NE(first->GetAvatarIdList(), worn);
  EXPECT_FALSE(IsParked());

  EXPECT_EQ(Outcome(Request(HIM)), YES);
  EXPECT_FALSE(first);
  EXPECT_THAT(Characters(), SizeIs(1));
  EXPECT_EQ(Avatar()->GetGender(), Gender::Male);
}

TEST_F(ProfileLoading, RecreatesAnAvatarWhoseGenderHasChanged) {
  Show(SELF);
  const Ref<GRole> first = Avatar();
  // Same user, but now with a woman's description. The existing avatar cannot be re-dressed into
  // that, so it has to go.
  servers.avatars->AvatarOf(servers.loggedInUser) = servers.avatars->AvatarOf(HER);
  EXPECT_EQ(Outcome(Request(SELF)), YES);
  EXPECT_FALSE(first);
  EXPECT_EQ(Avatar()->GetGender(), Gender::Female);
}

TEST_F(ProfileLoading, RecreatesAnAvatarThatAChangeOfOutfitLeftUnready) {
  Show(HER);
  const Ref<GRole> first = Avatar();
  auto& dresses = *servers.avatars->AvatarOf(HER).mutable_dresses();
  const auto worn = std::exchange(dresses, servers.avatars->AvatarOf(HER + 2).dresses());
  // Holds back parts of the new outfit, so that the avatar is caught in the middle of changing.
  faults.Hold("*/avatar9*");
  Outcome(Request(HER));
  ASSERT_FALSE(first->isReady());

  // User, gender and outfit are again those of the start, so only the unready state can be the
  // reason for a new avatar. The hold is still on.
  dresses = worn;
  EXPECT_EQ(Outcome(Request(HER)), YES);
  EXPECT_FALSE(first);
}

TEST_F(ProfileLoading, AnswersFalseOnceWhenADescriptionCannotBeHad) {
  Show(HER);
  faults.Fail(DESCRIPTIONS);
  // Whoever is shown decides the path: a request for her re-dresses, one for him creates. Both
  // have to report the failure.
  EXPECT_EQ(Outcome(Request(HER)), NO) << "while re-dressing";
  EXPECT_EQ(Outcome(Request(HIM)), NO) << "while creating";

  faults.Restore();
  EXPECT_EQ(Outcome(Request(HIM)), YES);

  // He is on show now, so the two paths swap users. For an external character an empty reply ends
  // the request, whereas a failed lookup is retried.
  ServeNoDescriptions();
  EXPECT_EQ(Outcome(Request(HIM)), NO) << "while re-dressing";
  EXPECT_EQ(Outcome(Request(HER)), NO) << "while creating";
  EXPECT_EQ(Outcome(Request(AI, ExternalNpc)), NO);
}

TEST_F(ProfileLoading, AnswersFalseOnceWhenAModelCannotBeHad) {
  Tolerate("*pb资源表里缺少id*");
  Open();
  EXPECT_EQ(Outcome(Request(HER, ExternalNpc)), NO) << "her description names no model";
  faults.Fail("*/avatar[0-9]*");
  EXPECT_EQ(Outcome(Request(HER)), NO);
  EXPECT_EQ(Outcome(Request(AI, ExternalNpc)), NO);

  faults.Restore();
  Wait(10);  // Until the failed download has been swept away.
  EXPECT_EQ(Outcome(Request(AI, ExternalNpc)), YES);
}

// Behind another scene the page is still the host's: a request waits for it. Without a page there is none.
TEST_F(ProfileLoading, WaitsBehindACoverAndAnswersFalseWithoutAPage) {
  Show(HER);
  Cover();
  const int kept = Request(HIM);
  Tell("SetAvatarHeight", {REST});
  Wait(2);
  // The height is known and two seconds have passed, so only the cover can be holding the request
  // back.
  EXPECT_THAT(Answers(kept), IsEmpty()) << "a hidden page creates no avatar";
  CloseScene("Cover");
  EXPECT_EQ(Outcome(kept), YES);
  EXPECT_EQ(Avatar()->uin, std::to_string(HIM));

  faults.Hold(DESCRIPTIONS);
  const int cutShort = Request(HIM);
  CloseScene(SCENE);
  // Lets the reply through only after the page has closed. It must not create an avatar in a scene
  // that is gone, as the last check confirms.
  faults.Restore();
  EXPECT_EQ(Outcome(cutShort), NO);
  EXPECT_EQ(Outcome(Request(HIM)), NO);
  EXPECT_FALSE(Scenes::FindComponent<GRole>());
}

TEST_F(ProfileLoading, LetsTheModuleStopWithARequestOpen) {
  Open();
  faults.Hold(DESCRIPTIONS);
  Request(HER);
  // One frame gets the held lookup under way, so that Stop meets work in progress.
  Step();
  EXPECT_NO_THROW(Stop());
}

TEST_F(ProfileLoading, FinishesALoadWhileHidden) {
  Open();
  Tell("SetAvatarHeight", {REST});
  // Asked before the cover, unlike the request that waits behind one: a load already begun runs to
  // its end while hidden. Its motion has to play once the page is back.
  const int request = Request(HER);
  Cover();
  EXPECT_EQ(Outcome(request), YES);
  CloseScene("Cover");
  Wait(1);
  EXPECT_TRUE(Avatar()->animator->IsPlaying());
}

TEST_F(ProfileLoading, ShowsTheNewestOfOverlappingRequests) {
  Show(HER);
  // He is overtaken before his load ends and gets NO. The repeated request for her does not
  // overtake the first one: both are answered YES, with a single character between them.
  const int overtaken = Request(HIM);
  const int again = Request(HER);
  const int twice = Request(HER);
  EXPECT_EQ(Outcome(overtaken), NO);
  EXPECT_EQ(Outcome(again), YES);
  EXPECT_EQ(Outcome(twice), YES);
  EXPECT_THAT(Characters(), SizeIs(1));
  EXPECT_EQ(Avatar()->uin, std::to_string(HER));
}

TEST_F(ProfileLoading, RetriesAnExternalLookupEverySecond) {
  Open();
  faults.Fail(DESCRIPTIONS);
  const int request = Request(AI, ExternalNpc);
  Wait(3.6f);
  // One lookup at once and one after each second: at 0, 1, 2 and 3 s. Until one succeeds the
  // request stays unanswered.
  EXPECT_THAT(Commands(DESCRIPTIONS), SizeIs(4));
  EXPECT_THAT(Answers(request), IsEmpty());

  faults.Restore();
  EXPECT_EQ(Outcome(request), YES);
  EXPECT_EQ(Container()->FindComponent<Animator>()->CurrentState(), "idle");
}

TEST_F(ProfileLoading, DiscardsTheLookupOfAnEarlierUser) {
  Open();
  // Gives him the mascot's model, so that a wrongly continued lookup would show as a download from
  // MASCOT_URL.
  servers.avatars->AvatarOf(HIM).set_model_id(100001);
  faults.Hold(DESCRIPTIONS);
  const int earlier = Request(HIM, ExternalNpc);
  // The frame between the requests sends the first lookup, so both replies are held and then
  // released together.
  Step();
  const int later = Request(AI, ExternalNpc);
  Step();
  faults.Restore();
  EXPECT_EQ(Outcome(earlier), NO);
  EXPECT_EQ(Outcome(later), YES);
  EXPECT_THAT(Downloads(MASCOT_URL), IsEmpty());
  EXPECT_THAT(Downloads(AI_MODEL_URL), SizeIs(1));
}

TEST_F(ProfileLoading, BringsBackTheExternalCharacterThatIsShown) {
  Show(AI, ExternalNpc);
  const std::vector<Ref<Node>> shown = Characters();
  const Vec3 place = Container()->Position();
  const int request = Request(AI, ExternalNpc);
  // Asking again hides the character first, then puts the same node back where it stood.
  EXPECT_TRUE(IsParked());
  EXPECT_EQ(Outcome(request), YES);
  EXPECT_EQ(Characters(), shown);
  EXPECT_EQ(Container()->Position(), place);
}

TEST_F(ProfileLoading, ShowsOneCharacterWhenOnlyTheIdentityChanges) {
  Show(SELF);
  // Swaps the avatar for the mascot without a request, so there is no answer to await.
  ASSERT_TRUE(Invoke("MotionCaptureBridge.LoadTuvik"));
  Wait(1);
  EXPECT_THAT(Characters(), SizeIs(1));
  EXPECT_FALSE(Avatar());

  // The user stays the same throughout, so a check by user alone would keep the wrong kind of
  // character. The last step returns to an avatar from an external one.
  for (const IdentityType identity : {IdentityType::GRole, IdentityType::NPC, ExternalNpc, IdentityType::GRole}) {
    EXPECT_EQ(Outcome(Request(AI, identity)), YES);
    EXPECT_THAT(Characters(), SizeIs(1));
    EXPECT_EQ(static_cast<bool>(Avatar()), identity == IdentityType::GRole);
  }
}

}  // namespace
}  // namespace Kivo
