/*
 * Plays loops, motions and pokes on two dressed avatars that share a RoomSceneAnim and a
 * foreground. A test publishes its clips, starts the pair, then sends states or motions and lets
 * time pass. The callback given to Init notes each action as it begins, and the answers to motions
 * gather separately, so order and timing can be compared with the two-second clips. Downloads that
 * are held or failed open up the moments in between.
 */
#include "avatar/model/animation/room_scene_anim.h"

#include "tests/avatar/model/animation/motion_test.h"

namespace Kivo {
namespace {

using enum RoomAnimStateType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A man on the left, a woman on the right.
constexpr int64_t LEFT = 20001, RIGHT = 20002;
constexpr int LEFT_OFFLINE = 100176, LEFT_TYPING = 100172, LEFT_POKE = 100164;
constexpr int RIGHT_ONLINE = 100167, RIGHT_POKE = 100163;
constexpr int WAVE = 700001, BOW = 700002, UNKNOWN = 799999;

class Pairs : public MotionTest {
protected:
  void SetUp() override {
    // UNKNOWN is left out, so that a motion without a resource can be asked for. One action of
    // each side also moves scenery, and each has its own node, so a moved cup or vase tells whose
    // action moved it.
    for (const int id : {LEFT_TYPING, LEFT_POKE, RIGHT_ONLINE, WAVE, BOW}) Publish(id, {});
    Publish(LEFT_OFFLINE, {.scenery = "Cup"});
    Publish(RIGHT_POKE, {.scenery = "Vase"});
  }

  void StartPair() {
    StartOnStage();
    left = GRoleManager::Instance().CreateGRoleByUin(LEFT);
    right = GRoleManager::Instance().CreateGRoleByUin(RIGHT);
    foreground = Node::Create("Foreground_props")->AddComponent<ForegroundAnimator>();
    // The names must equal the scenery names published in SetUp, since the clips find their nodes
    // by name.
    cup = foreground->GetNode().AddChild("Cup");
    vase = foreground->GetNode().AddChild("Vase");
    pair = Node::Create("Pair")->AddComponent<RoomSceneAnim>();
    // The scene leaves the placing of the avatar to this callback: without RefreshRolePos a motion
    // would not be shown aside.
    pair->Init(0, *left, *right, foreground, [this](const std::string& uin, int actionId, bool isMotion) {
      begun.push_back(actionId);
      pair->RefreshRolePos(uin, isMotion);
    });
    AwaitDressed(left);
    AwaitDressed(right);
    // Gives the first loops time to begin, so that most tests start with both avatars already
    // looping.
    Wait(0.5f);
  }

  void SetLeft(RoomAnimStateType state) { pair->SetStateType(left->uin, state); }
  // The two ids are the man's and the woman's. The left avatar is the man, so the woman's can stay
  // 0.
  void Send(int id, const std::string& name) { pair->PlayAnimationByAction({LEFT, id, 0, 1}, Noting(name)); }
  void PokeBoth() {
    pair->PlayPoke(left->uin, [](const std::string&) {});
  }

  /// The actions that begin within this many seconds.
  std::vector<int> BegunIn(float seconds) {
    // Earlier actions are forgotten first, so the result holds just those of this stretch, in the
    // order they began.
    begun.clear();
    Wait(seconds);
    return begun;
  }

  Ref<GRole> left, right;
  Ref<ForegroundAnimator> foreground;
  Ref<Node> cup, vase;
  Ref<RoomSceneAnim> pair;
  std::vector<int> begun;
};

TEST_F(Pairs, BothStartTheirFirstActionsAndEveryPokeTogether) {
  faults.Hold(MotionUrl(LEFT_OFFLINE));
  faults.Hold(MotionUrl(RIGHT_POKE));
  StartPair();
  // Only the left's first clip is held back, yet the right does not begin alone.
  EXPECT_THAT(begun, IsEmpty());
  faults.Restore(MotionUrl(LEFT_OFFLINE));
  EXPECT_THAT(BegunIn(1), testing::UnorderedElementsAre(LEFT_OFFLINE, RIGHT_ONLINE));
  EXPECT_EQ(Progress(left), Progress(right));

  PokeBoth();
  EXPECT_THAT(BegunIn(1), IsEmpty());
  faults.Restore();
  EXPECT_THAT(BegunIn(1), testing::UnorderedElementsAre(LEFT_POKE, RIGHT_POKE));
  EXPECT_EQ(Progress(left), Progress(right));
  // One of the poke's two seconds is over, so it ends within this stretch and both loops come
  // back.
  EXPECT_THAT(BegunIn(5), testing::UnorderedElementsAre(LEFT_OFFLINE, RIGHT_ONLINE));
}

TEST_F(Pairs, AMotionIsPlayedAsideAndHandsBackToWhatCameMeanwhile) {
  StartPair();
  Send(WAVE, "wave");
  EXPECT_THAT(BegunIn(0.5f), ElementsAre(WAVE));
  ASSERT_GT(left->GetShoeOffset(), 0);
  // During a motion the avatar stands 0.44 to the side and is lowered by the height of its shoes.
  EXPECT_EQ(left->GetNode().Position(), Vec3(0.44f, -left->GetShoeOffset(), 0));

  SetLeft(Typing);
  Send(WAVE, "again");
  // The wave has played for half a second and lasts two, so typing cannot begin in this second but
  // does in the next. The repeated wave is refused at once, which is why its answer comes first.
  EXPECT_THAT(BegunIn(1), IsEmpty());
  EXPECT_THAT(BegunIn(1), ElementsAre(LEFT_TYPING));
  EXPECT_THAT(answers, ElementsAre("again False", "wave True"));
  EXPECT_EQ(left->GetNode().Position().x, 0);
}

TEST_F(Pairs, AMotionThatIsRefusedOrReplacedIsAnsweredFalseOnce) {
  StartPair();
  // In turn: a type other than 1, a uin that is neither avatar's, and an action that has no id for
  // the woman.
  pair->PlayAnimationByAction({LEFT, WAVE, WAVE, 2}, Noting("type"));
  pair->PlayAnimationByAction({5, WAVE, WAVE, 1}, Noting("stranger"));
  pair->PlayAnimationByAction({RIGHT, WAVE, 0, 1}, Noting("gender"));
  Send(-3, "negative");
  faults.Hold(MotionUrl(BOW));
  Send(BOW, "loading");
  Wait(0.5f);
  // The wave replaces the bow while that is still loading, which answers the bow with false. The
  // poke then does the same to the wave.
  Send(WAVE, "poked");
  Wait(0.5f);
  faults.Restore();
  PokeBoth();
  Wait(0.5f);
  Send(BOW, "during poke");
  // Long enough for the poke to end and for a second answer to turn up, if there were one.
  Wait(5);
  EXPECT_THAT(answers, ElementsAre("type False", "stranger False", "gender False", "negative False", "loading False",
                                   "poked False", "during poke False"));
  EXPECT_EQ(left->animator->CurrentAnimationId(), LEFT_OFFLINE);
}

TEST_F(Pairs, AFailedMotionHandsBackButAFailedLoopWaitsForTheNextRequest) {
  faults.Fail(MotionUrl(LEFT_TYPING));
  Tolerate();
  StartPair();
  Send(UNKNOWN, "unknown");
  EXPECT_THAT(BegunIn(1), ElementsAre(UNKNOWN, LEFT_OFFLINE));
  EXPECT_THAT(answers, ElementsAre("unknown False"));

  SetLeft(Typing);
  // Two and a half minutes without a second attempt: a failed loop is not retried by itself, only
  // when a state is set again.
  EXPECT_THAT(BegunIn(150), ElementsAre(LEFT_TYPING));
  faults.Restore();
  SetLeft(Typing);
  EXPECT_THAT(BegunIn(1), ElementsAre(LEFT_TYPING));
  EXPECT_TRUE(left->animator->IsPlaying());
}

TEST_F(Pairs, TypingThatEndsBeforeItHasLoadedRestartsTheLoopOnce) {
  StartPair();
  faults.Hold(MotionUrl(LEFT_TYPING));
  SetLeft(Typing);
  Step(3);
  SetLeft(EndType);
  EXPECT_THAT(BegunIn(1), ElementsAre(LEFT_OFFLINE));
  // It is still known as the current action, and a state that avatars do not show changes nothing.
  SetLeft(OffLine);
  SetLeft(Speaking);
  EXPECT_THAT(BegunIn(1), IsEmpty());
  EXPECT_THAT(Logged("SetStateType: stateInfo is null"), SizeIs(1));
}

TEST_F(Pairs, AMotionOutlastsTheHidingOfItsScene) {
  StartPair();
  faults.Hold(MotionUrl(WAVE));
  Send(WAVE, "wave");
  Step(3);
  pair->GetNode().SetActive(false);
  faults.Restore();
  SetLeft(Typing);
  Wait(1);
  pair->GetNode().SetActive(true);
  // The wave begins only once the scene is shown again, and the typing set while it was hidden
  // still waits for its end.
  EXPECT_THAT(BegunIn(3), ElementsAre(WAVE, LEFT_TYPING));
  EXPECT_THAT(answers, ElementsAre("wave True"));
}

TEST_F(Pairs, TheSceneryFollowsEachSidesAction) {
  StartPair();
  Wait(2);
  EXPECT_GT(Progress(left), 0);
  EXPECT_FLOAT_EQ(cup->LocalPosition().x, Progress(left)) << "looping with it";
  PokeBoth();
  Wait(1);
  EXPECT_EQ(cup->LocalPosition().x, 0) << "the left poke has no clip for it";
  EXPECT_FLOAT_EQ(vase->LocalPosition().x, Progress(right));
}

TEST_F(Pairs, TheForegroundsChannelsAreIndependentAndStartOverWhenShown) {
  StartPair();
  const Track slide{.path = "Vase", .times = {0, 1}, .values = {0, 0, 0, 1, 0, 0}};
  // The clip lasts one second and starts half way, at x = 0.5. Played once, it stays at x = 1
  // while the cup goes on looping.
  foreground->PlayAnimation(1, std::make_shared<AnimationClip>("prop", std::vector{slide}), false, 1, 0.5f);
  Wait(3);
  EXPECT_EQ(vase->LocalPosition().x, 1) << "played once";
  EXPECT_FLOAT_EQ(cup->LocalPosition().x, Progress(left));

  foreground->GetNode().SetActive(false);
  foreground->GetNode().SetActive(true);
  Step();
  // Showing the foreground again restarts both clips, each from its own starting point: the vase
  // at 0.5, the cup at 0.
  EXPECT_NEAR(vase->LocalPosition().x, 0.5f, 0.05f);
  EXPECT_NEAR(cup->LocalPosition().x, 0, 0.05f);
  EXPECT_TRUE(foreground->IsPlaying());

  foreground->StopAllAnimation();
  Wait(0.5f);
  EXPECT_EQ(cup->LocalPosition().x + vase->LocalPosition().x, 0);
  EXPECT_FALSE(foreground->IsPlaying());
}

}  // namespace
}  // namespace Kivo
