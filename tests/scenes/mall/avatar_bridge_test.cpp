#include "scenes/mall/avatar_bridge.h"

#include <thread>

#include "engine/core/thread.h"
#include "tests/scenes/mall/mall_test.h"

namespace Kivo {
namespace {

using testing::IsEmpty;
using testing::Not;

using AvatarBridges = MallTest;

constexpr char OFFICIAL_GOOD[] = R"({"goodId":90001,"tabType":2})";
constexpr char TOP_GOOD[] = R"({"goodId":9002,"tabType":5})";

TEST_F(AvatarBridges, WithoutTheMallTheMethodsThatActOnItAnswerFalse) {
  Start();
  EXPECT_EQ(Call("AvatarBridge.ShowMyDress", {1}), "False");
  EXPECT_EQ(Call("AvatarBridge.GotoSelectedDress", {1, std::string(OFFICIAL_GOOD)}), "False");
  EXPECT_EQ(Call("AvatarBridge.CloseRoleMall"), "False");
  EXPECT_EQ(Call("AvatarBridge.CloseRoleSceneTest"), "False");
  EXPECT_THAT(Calls("CommonUI.back"), IsEmpty());
}

TEST_F(AvatarBridges, AnUnknownOutfitIsNeitherFoundNorSaved) {
  Start();
  EXPECT_EQ(Call("AvatarBridge.SaveOOTDDress", {std::string("NO-SUCH")}), "False");
  EXPECT_EQ(AwaitCall("CommonUI.showToast").ArgumentText(), R"(["OOTD编码错误，搜索无结果"])");
  EXPECT_THAT(Commands("Gateway.OOTDSvc_AddToFavourite"), IsEmpty());
  EXPECT_EQ(Call("AvatarBridge.GetOOTDPreviewUrl", {std::string("NO-SUCH")}), "");
  EXPECT_THAT(Logged("GetOOTDPoster. NO-SUCH:False:"), Not(IsEmpty()));
}

TEST_F(AvatarBridges, TheOpenMallIsFoundByTheActiveScenesName) {
  OpenMall();
  EXPECT_EQ(Call("AvatarBridge.CloseRoleSceneTest"), "False") << "not the developer's scene";
  EXPECT_EQ(Call("AvatarBridge.GotoSelectedDress", {1, std::string(TOP_GOOD)}), "True");
  EXPECT_THAT(Logged("GotoSelectedDress goodId:9002 type:5"), Not(IsEmpty()));
  EXPECT_EQ(Call("AvatarBridge.CloseRoleMall"), "True");
  AwaitCall("CommonUI.back");
}

TEST_F(AvatarBridges, TheMallHearsTheHostsAnswersOnTheMainThread) {
  Start();
  std::vector<bool> answers;
  bool onMainThread = false;
  AvatarBridge::OnSaveImage("/tmp/card.png", [&](bool saved) {
    answers.push_back(saved);
    onMainThread = IsMainThread();
  });
  AvatarBridge::OpenUserCenter(20002, 100);
  const Standin::HostCall save = AwaitCall("AvatarModule.onSaveImage");
  EXPECT_EQ(save.ArgumentText(), R"(["/tmp/card.png"])");
  EXPECT_EQ(AwaitCall("AvatarModule.openUserCenter").ArgumentText(), "[20002,100]");
  std::thread([&] { save.answer(Java::Value(true)); }).join();
  StepUntil([&] { return !answers.empty(); }, "the answer");
  EXPECT_THAT(answers, testing::ElementsAre(true));
  EXPECT_TRUE(onMainThread);
}

}  // namespace
}  // namespace Kivo
