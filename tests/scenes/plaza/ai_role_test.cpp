// AI characters on the plaza: their own models, and the load places that they free.
#include "engine/io/json_value.h"
#include "scenes/plaza/mascot/ai_role_controller.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using Velmor::Json;

constexpr uint64_t AI = 30003;

class AIRole : public PlazaTest {
protected:
  /// The AI character, after `friends` others, with a model of this id.
  void AddAIRole(uint64_t model, int friends = 9) {
    // The default of 9 leaves the crowd as the fixture made it; any other number rebuilds it
    // before the AI character is added.
    if (friends != 9) servers.states->Crowd(friends);
    servers.states->Change(AI, Json(Json::Object{{"nickname", "星星机器人"}, {"identity", 2}, {"model", model}}));
  }

  // Null until the character's player is on the plaza, so a test waits for it before using the
  // result.
  static Ref<AIRoleController> Ai() {
    const Ref<BaseController> player = Player(AI);
    return player ? player->GetNode().GetComponent<AIRoleController>() : nullptr;
  }
  void UntilPlacesFree() {
    // Two waits, because an empty queue only means that the last load has been started. No loads
    // in progress would prove nothing by itself either, since that also holds before the first one
    // begins.
    StepUntil([] { return Ai() && Plaza()->statePlazaLoad->QueueLength() == 0; }, "the AI character's turn");
    StepUntil([] { return Plaza()->statePlazaLoad->LoadsInProgress() == 0; }, "every load place free");
  }
};

// The id sent is 7 × 2^32 + 100002 = 30064871074, whose low 32 bits are 100002. The 7 is widened
// to 64 bits first, as shifting a 32-bit int by 32 is undefined.
TEST_F(AIRole, StandsWithTheModelOfItsDescriptionsLow32Bits) {
  // The model id has bits above the low 32, which name the robot.
  AddAIRole((uint64_t{7} << 32) + 100002);
  Start();
  OpenPlaza();
  StepUntil([] { return static_cast<bool>(Ai()); }, "the AI character");
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(AI)}));
  StepUntil([] { return Ai()->GetLoadType() == LoadType::Loaded; }, "the AI character's model");
  EXPECT_EQ(Ai()->ExternalNpc()->GetNode().Parent().Get(), &Ai()->GetNode());
  EXPECT_EQ(Plaza()->AiRoleDic().at(AI), Ai());
  // Its collider has the size of its one idle motion.
  EXPECT_FLOAT_EQ(Ai()->GetAnimationHeight(), PlayerModel::GetAnimationSize(100001).y);
  EXPECT_EQ(Ai()->GetMotionId(), 100001);
}

TEST_F(AIRole, ATapOnItsBubbleFocusesItUnlessTheBubbleIsTransparent) {
  AddAIRole(100002);
  Start();
  OpenPlaza();
  StepUntil([] { return static_cast<bool>(Ai()); }, "the AI character");
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(AI)}));
  StepUntil([] { return Ai()->GetLoadType() == LoadType::Loaded; }, "the AI character's model");
  const auto taps = [this] {
    std::vector<std::string> lines;
    for (const Standin::LogLine& line : Logged("##### OnClickBubble")) lines.push_back(line.message);
    return lines;
  };

  Ai()->canvasGroup->alpha = 0;
  Ai()->OnClickBubble();
  // A transparent bubble logs the tap and then the reason for ignoring it, two lines in all, and
  // focuses nothing.
  EXPECT_THAT(taps(), testing::ElementsAre(testing::EndsWith("##### OnClickBubble AIRole"),
                                           testing::EndsWith("##### OnClickBubble AIRole canvasGroup.alpha = 0")));
  EXPECT_FALSE(Plaza()->IsFocusing());

  Ai()->canvasGroup->alpha = 1;
  // Goes through the bubble this time, which passes the tap on to the character. The log still
  // holds the two earlier lines, so one more makes three.
  Ai()->Bubble().OnClickBubble();
  EXPECT_THAT(taps(), testing::SizeIs(3)) << "one line for the tap, which the AI character logs itself";
  EXPECT_EQ(Plaza()->CurrentPlayer(), Ref<BaseController>(Ai()));
}

TEST_F(AIRole, FreesItsLoadPlaceWhenItsModelCannotBeHadAndIsNotTriedAgain) {
  Tolerate("*");
  AddAIRole(99999);
  Start();
  OpenPlaza();
  UntilPlacesFree();
  EXPECT_EQ(Ai()->GetLoadType(), LoadType::None);
  EXPECT_FALSE(Ai()->ExternalNpc());
  // Time enough for a second attempt to show itself as another load type or a model.
  Wait(5);
  EXPECT_EQ(Ai()->GetLoadType(), LoadType::None);
  EXPECT_FALSE(Ai()->ExternalNpc());
}

TEST_F(AIRole, FreesItsLoadPlaceWhenItIsOffAndLoadsOnceShown) {
  AddAIRole(100002, 30);
  Start();
  OpenPlaza();
  // Returns only if the hidden character gave its place back without loading; a place kept would
  // leave the second wait unfinished. Here None is not final, as showing the character starts the
  // load.
  UntilPlacesFree();
  EXPECT_FALSE(Ai()->GetNode().IsActive());
  EXPECT_EQ(Ai()->GetLoadType(), LoadType::None);
  Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(AI)});
  StepUntil([] { return Ai()->GetLoadType() == LoadType::Loaded; }, "the model once shown");
}

}  // namespace
}  // namespace Kivo
