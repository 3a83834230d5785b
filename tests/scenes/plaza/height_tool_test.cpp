/*
 * Drives the character height scene through the host's calls: SelectGRole picks one of two
 * avatars, and PlayerAnim then plays a motion on it and answers with the motion's id and the box
 * measured. The fixtures open the scene and wait for its avatars; the tests pick one, ask, and
 * read the answers back as PlayerAnimationSize. Where nothing can be measured, the call is still
 * answered, with a box of zeros.
 */
#include "scenes/plaza/height/character_height_scene_editor.h"

#include "engine/core/scene.h"
#include "engine/io/json.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

class HeightTool : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    OpenScene("CharacterHeightScene");
    // Waits until both avatars exist, not until they are ready: HeightToolWithoutParts gets past
    // this step with a man who never becomes ready.
    StepUntil([] { return Tool() && Tool()->playerRoleMale && Tool()->playerRoleFemale; }, "the two avatars");
  }

  // Looked up afresh on each call, so it turns empty once the scene has closed.
  static Ref<CharacterHeightSceneEditor> Tool() { return Scenes::FindComponent<CharacterHeightSceneEditor>(); }
};

TEST_F(HeightTool, MeasuresAMotionOnTheAvatarPickedTwoFramesAfterItStarts) {
  // Nothing is picked yet: the motion is not played, and nobody hears.
  std::vector<int> heard;
  // The first callback records the id and the second its negative, so one list shows which of them
  // ran and in what order.
  Tool()->PlayerAnim(100046, [&](int id) { heard.push_back(id); }, [&](int id) { heard.push_back(-id); });
  Wait(3);
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_THAT(Logged("PlayerAnim 100046"), testing::SizeIs(1));

  EXPECT_TRUE(Invoke("CharacterHeightSceneEditor.SelectGRole", {1}));
  // Picking the same avatar again must keep it picked and shown, not toggle it off.
  EXPECT_TRUE(Invoke("CharacterHeightSceneEditor.SelectGRole", {1}));
  EXPECT_EQ(Tool()->curPlayerRole, Tool()->playerRoleMale);
  EXPECT_TRUE(Tool()->playerRoleMale->GetNode().IsActive());
  EXPECT_FALSE(Tool()->playerRoleFemale->GetNode().IsActive());

  // A callback for 0 or -5 would leave an extra entry in the list, which must end as exactly
  // 100046, -100046.
  for (const int none : {0, -5}) Tool()->PlayerAnim(none, [&](int id) { heard.push_back(id); }, nullptr);
  Tool()->PlayerAnim(100046, [&](int id) { heard.push_back(id); }, [&](int id) { heard.push_back(-id); });
  StepUntil([&] { return heard.size() == 2; }, "both calls");
  EXPECT_THAT(heard, testing::ElementsAre(100046, -100046));

  const auto size = FromJson<PlayerAnimationSize>(Call("CharacterHeightSceneEditor.PlayerAnim", {100001}));
  EXPECT_EQ(size.animid, 100001);
  EXPECT_THAT(size.y, testing::AllOf(testing::Gt(1.0f), testing::Lt(2.0f))) << "a standing man";
  EXPECT_THAT(size.x, testing::AllOf(testing::Gt(0.2f), testing::Lt(1.2f)));
  EXPECT_THAT(size.z, testing::AllOf(testing::Gt(0.1f), testing::Lt(1.0f)));

  // The host hears of a motion that nothing measures too: an empty box.
  const auto none = FromJson<PlayerAnimationSize>(Call("CharacterHeightSceneEditor.PlayerAnim", {0}));
  EXPECT_EQ(none.animid, 0);
  EXPECT_EQ(none.y, 0);
  EXPECT_EQ(none.x, 0);
}

/// The measure that the host hears for each of its calls: none, one box, or more.
std::vector<PlayerAnimationSize> Measures(const std::vector<Standin::Answer>& answers) {
  // One entry per answer, in order, so matching against a single element checks both the box and
  // that the call was answered just once.
  std::vector<PlayerAnimationSize> sizes;
  for (const Standin::Answer& answer : answers) sizes.push_back(FromJson<PlayerAnimationSize>(answer.text));
  return sizes;
}

// An empty box still carries the id that was asked for.
MATCHER_P(IsEmptyBoxOf, animID, "") { return arg.animid == animID && arg.y == 0 && arg.x == 0 && arg.z == 0; }

TEST_F(HeightTool, EveryCallIsAnsweredOnceAlsoWhenNothingCanBeMeasured) {
  EXPECT_TRUE(Invoke("CharacterHeightSceneEditor.SelectGRole", {2}));
  // Once she is ready, the missing animator is what leaves the box empty, not an unfinished load.
  StepUntil([] { return Tool()->playerRoleFemale->isReady(); }, "the woman");

  // Without an animator nothing plays.
  Tool()->playerRoleFemale->animator->DestroyNow();
  const int unplayable = Ask("CharacterHeightSceneEditor.PlayerAnim", {100001});
  Wait(1);
  EXPECT_THAT(Measures(Answers(unplayable)), testing::ElementsAre(IsEmptyBoxOf(100001)));

  // The scene closes before the second frame.
  const int closed = Ask("CharacterHeightSceneEditor.PlayerAnim", {100001});
  Ask("SceneLoader.UnloadScene", {std::string("CharacterHeightScene")});
  Wait(1);
  ASSERT_FALSE(Tool());
  EXPECT_THAT(Measures(Answers(closed)), testing::ElementsAre(IsEmptyBoxOf(100001)));
}

class HeightToolWithoutParts : public HeightTool {
protected:
  void SetUp() override {
    // Set before the base SetUp, which starts the loading that this has to break.
    faults.Fail("*/avatar9022*");  // One of the man's.
    HeightTool::SetUp();
  }
};

TEST_F(HeightToolWithoutParts, AnAvatarThatCannotBeDressedIsMeasuredAsNothing) {
  Tolerate("*9022*");
  EXPECT_TRUE(Invoke("CharacterHeightSceneEditor.SelectGRole", {1}));
  const int measure = Ask("CharacterHeightSceneEditor.PlayerAnim", {100001});
  Await(measure);  // Once the downloads' retries have all failed.
  Wait(1);
  EXPECT_FALSE(Tool()->playerRoleMale->isReady());
  EXPECT_THAT(Measures(Answers(measure)), testing::ElementsAre(IsEmptyBoxOf(100001)));
}

// Asked while a page covers the tool's scene, it measures once the scene is shown again.
TEST_F(HeightTool, AMotionAskedForBehindAPageIsMeasuredWhenTheSceneIsShownAgain) {
  ASSERT_TRUE(Invoke("CharacterHeightSceneEditor.SelectGRole", {1}));
  OpenScene("AvatarShotScene");
  const int asked = Ask("CharacterHeightSceneEditor.PlayerAnim", {100001});
  Wait(1);
  CloseScene("AvatarShotScene");
  const auto size = FromJson<PlayerAnimationSize>(Await(asked).text);
  EXPECT_EQ(size.animid, 100001);
  EXPECT_THAT(size.y, testing::AllOf(testing::Gt(1.0f), testing::Lt(2.0f))) << "a standing man";
  // Leaves time for a repeated answer to arrive and spoil the count.
  Wait(1);
  EXPECT_THAT(Answers(asked), testing::SizeIs(1));
}

}  // namespace
}  // namespace Kivo
