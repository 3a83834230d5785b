/*
 * Checks how the mascot is loaded, replaced and animated, and what happens when a downloaded
 * bundle holds no model. The loading tests hold, fail or replace the bundle at its address and
 * watch the answer to the host's request. The others read the state and normalized time of the
 * mascot's Animator while the page height changes, much as the avatar's motions are tested.
 */
#include "avatar/assets/config_manager.h"
#include "engine/assets/bundle_request.h"
#include "engine/assets/format/bundle_writer.h"
#include "tests/scenes/companion/profile/profile_test.h"

namespace Kivo {
namespace {

using Standin::Point;
using testing::IsEmpty;
using testing::SizeIs;

constexpr IdentityType NPC = IdentityType::NPC;

class ProfileMascot : public ProfileTest {
protected:
  // Looked up anew on each call, because a request may replace the mascot; it gives null while the
  // container holds none.
  static Ref<Animator> Player() { return Container()->FindComponent<Animator>(); }
};

TEST_F(ProfileMascot, AnswersOnceItExists) {
  Open();
  faults.Hold(MASCOT_URL);
  const int request = Request(SELF, NPC);
  Tell("SetAvatarHeight", {REST});
  // Heights that arrive during the load must not bring the answer forward.
  Tell("SetUIHeight", {REST + 0.05f});
  Wait(2);
  EXPECT_THAT(Answers(request), IsEmpty());

  faults.Restore();
  EXPECT_EQ(Await(request).text, "True");
  const std::vector<Ref<Node>> shown = Characters();
  EXPECT_THAT(shown, SizeIs(1));
  // The same user's mascot is kept, not loaded again: the very same nodes come back.
  EXPECT_EQ(Outcome(Request(SELF, NPC)), YES);
  EXPECT_EQ(Characters(), shown);
}

TEST_F(ProfileMascot, AnswersFalseWhenItsLoadFailsOrIsStopped) {
  Open();
  faults.Fail(MASCOT_URL);
  EXPECT_EQ(Outcome(Request(SELF, NPC)), NO);

  faults.Restore();
  faults.Hold(MASCOT_URL);
  const int overtaken = Request(SELF, NPC);
  const int avatar = Request(SELF);
  // Releases the bundle of the mascot after the avatar has been asked for. The late bundle must
  // not add a second character.
  faults.Restore();
  EXPECT_EQ(Outcome(overtaken), NO);
  EXPECT_EQ(Outcome(avatar), YES);
  EXPECT_THAT(Characters(), SizeIs(1));
  // Neither the failure nor the stopped load may keep a later one from succeeding.
  EXPECT_EQ(Outcome(Request(SELF, NPC)), YES);
}

// A request and the model it leads to. name becomes the end of the test's name, modelId gives the
// address at which the bundle is replaced, and what is how the log speaks of the model.
struct UnfitModel {
  std::string name;
  int uid;
  IdentityType identity;
  int modelId;
  std::string what;
};

class ProfileModels : public ProfileTest, public testing::WithParamInterface<UnfitModel> {};

TEST_P(ProfileModels, ThatCannotServeAnswerFalseAndAreDroppedFromTheCache) {
  Open();
  Tolerate();
  const UnfitModel& model = GetParam();
  const std::string url = GConfigManager::Instance().GetAvatarUrl(model.modelId);
  // A sound bundle, whose first asset is a text and no model.
  const BundleData noModel{.assets = {{AssetKind::Text, 0}}, .texts = {{"Notes", "{}"}}};
  // Publish takes the path alone, so the server's own address is cut off the front. It has to
  // happen before the request, which would otherwise fetch the real model.
  servers.cdn.Publish(url.substr(servers.cdn.Url().size()), WriteBundle(noModel));
  // The download itself succeeds; the fault comes to light only when the model is taken from the
  // bundle.
  EXPECT_EQ(Outcome(Request(model.uid, model.identity)), NO);
  EXPECT_THAT(Logged(model.what + " cannot serve, and is dropped from the cache: its first asset is no "), SizeIs(1));
  // If the file stayed, later requests would find the same useless bundle in the cache.
  EXPECT_FALSE(std::filesystem::exists(BundleRequest::CachePath(url)));
}

// The user with the mascot, and the user whose external character is model 100002.
INSTANTIATE_TEST_SUITE_P(Profile, ProfileModels,
                         testing::Values(UnfitModel{"Mascot", 0, NPC, 100001, "mascot 100001"},
                                         UnfitModel{"ExternalCharacter", 30003, IdentityType::ExternalNpc, 100002,
                                                    "npc 100002"}),
                         [](const auto& info) { return info.param.name; });

// A scene that covers the page while the mascot loads holds the load, which ends once the page is back, as the
// user's own avatar does.
TEST_F(ProfileMascot, ALoadThatAnotherSceneCoversEndsOnceThePageIsBack) {
  Open();
  faults.Hold(MASCOT_URL);
  const int loading = Request(SELF, NPC);
  // Gives the load a few frames to start before the other scene covers the page.
  Step(3);
  OpenScene("AvatarShotScene");
  faults.Restore();
  Wait(2);
  // The bundle has been available for two seconds, so it is the cover that delays the answer.
  EXPECT_THAT(Answers(loading), IsEmpty());
  CloseScene("AvatarShotScene");
  EXPECT_EQ(Outcome(loading), YES);
  EXPECT_TRUE(Player());
  EXPECT_EQ(Player()->Controller()->name, "TuvikAnimateController");
}

// The mascot that the host asks for while another scene covers the page comes once the page is back.
TEST_F(ProfileMascot, TakesTheMascotAskedForBehindACoverOnceThePageIsBack) {
  Show(HER);
  const Ref<GRole> her = Avatar();
  Cover();
  Invoke("MotionCaptureBridge.LoadTuvik");
  Wait(1);
  EXPECT_TRUE(her) << "a hidden page keeps its character";
  CloseScene("Cover");
  // LoadTuvik gives no answer to wait for, so the animator's controller tells when the mascot is
  // there. The null check covers the frames without a character.
  StepUntil([] { return Player() && Player()->Controller()->name == "TuvikAnimateController"; }, "the mascot");
}

TEST_F(ProfileMascot, PlaysItsStatesByTheHeight) {
  Show(SELF, NPC);
  EXPECT_EQ(Player()->Controller()->name, "TuvikAnimateController");
  EXPECT_EQ(Player()->CurrentState(), "IdleActionAnim");
  Wait(0.5f);
  const float played = Player()->NormalizedTime();
  Tell("SetUIHeight", {REST});
  // The page is already at rest, so repeating the height must not restart the state.
  EXPECT_EQ(Player()->NormalizedTime(), played);
  // The first state plays once and then freezes at its end, with speed 0 and a normalized time of
  // about 1.
  StepUntil([] { return Player()->speed == 0; }, "the held pose");
  EXPECT_NEAR(Player()->NormalizedTime(), 1, 0.02);

  // The pull sets the time of the transition within a band of 0.1: 0.03 / 0.1 = 0.3.
  Tell("SetUIHeight", {REST + 0.03f});
  Wait(0.5f);
  EXPECT_EQ(Player()->CurrentState(), "LyingToIdleAnim");
  EXPECT_NEAR(Player()->NormalizedTime(), 0.3f, 1e-3);

  Tell("ZoomAvatar", {true});
  Tell("SetUIHeight", {1.0f});
  // A normalized time counts the loops passed, so more than 2 shows that the zoomed state repeats
  // instead of freezing.
  StepUntil([] { return Player()->NormalizedTime() > 2; }, "the second loop");
  EXPECT_EQ(Player()->CurrentState(), "ZoomInAnim");

  // Coming down from the zoom, the opposite transition runs backwards in height: 1 - 0.3 = 0.7.
  Tell("SetUIHeight", {REST + 0.03f});
  EXPECT_EQ(Player()->CurrentState(), "IdleToLyingAnim");
  EXPECT_NEAR(Player()->NormalizedTime(), 0.7f, 1e-3);
}

TEST_F(ProfileMascot, MovesByWholeFixedStepsAndCannotBeTurned) {
  Show(SELF, NPC);
  const float length = Player()->Clip("IdleActionAnim")->Length();
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    // Normalized time times length gives seconds. std::remainder measures the distance to the
    // nearest multiple of 0.02 s, so it is near 0 just above and just below one.
    EXPECT_NEAR(std::remainder(Player()->NormalizedTime() * length, 0.02f), 0, 1e-4);
  }
  // A drag of 200 pixels, more than twice what turns an avatar by over 30 degrees.
  Drag(Point{500, 300}, Point{300, 300});
  EXPECT_EQ(Characters().front()->Rotation(), Quat());
}

TEST_F(ProfileMascot, StartsAfreshForAnotherUser) {
  Show(SELF, NPC);
  const Ref<Node> first = Characters().front();
  EXPECT_EQ(Outcome(Request(HER, NPC)), YES);
  EXPECT_FALSE(first);
  // The new mascot starts with its first state again and plays it to the held end.
  StepUntil([] { return Player()->speed == 0; }, "the held pose", 20);
}

}  // namespace
}  // namespace Kivo
