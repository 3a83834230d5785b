/*
 * Calls the bridge between host and mall, and checks its answers, its log and what it asks of the
 * host in return. The methods that act on the mall answer "False" unless it is open in the scene
 * they are meant for, so they are tried without a mall, in the mall's own scene and in the
 * developer's. The outfit methods need no mall and work on the outfit server, whose state is
 * compared with the answer. Calls in the other direction, from mall to host, are answered by the
 * test.
 */
#include "scenes/mall/avatar_bridge.h"

#include <thread>

#include "avatar/assets/role_network.h"
#include "engine/core/thread.h"
#include "engine/io/files.h"
#include "kit/snapshot/photo_upload.h"
#include "kivo/useravatar/ootd.pb.h"
#include "scenes/mall/mall_layout.h"
#include "standin/servers/avatar_server.h"
#include "standin/servers/outfit_server.h"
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
  // The outfit is looked up first, so an unknown code never reaches the command that adds a
  // favourite.
  EXPECT_THAT(Commands("Gateway.OOTDSvc_AddToFavourite"), IsEmpty());
  EXPECT_EQ(Call("AvatarBridge.GetOOTDPreviewUrl", {std::string("NO-SUCH")}), "");
  EXPECT_THAT(Logged("GetOOTDPoster. NO-SUCH:False:"), Not(IsEmpty()));
}

TEST_F(AvatarBridges, AKnownOutfitIsSavedAmongTheFavouritesAndItsPosterIsAnswered) {
  Start();
  // A friend's look, whose outfit has a poster that its card has uploaded.
  const std::string outfit = servers.avatars->AvatarOf(20002).ootd_id();
  const std::string picture = Device::Current().dataPath + "/poster.png";
  WriteFile(picture, "a poster");
  bool posterSet = false;
  UploadPhotoByPath(picture, [&](const std::string& url) {
    RoleNetwork::SetOOTDPoster(outfit, url, [&](bool success) { posterSet = success; });
  });
  // The upload and the storing of its URL both answer later, and their callbacks write to locals
  // of this test, so it must wait for the second before it goes on.
  StepUntil([&] { return posterSet; }, "the poster");

  EXPECT_EQ(Call("AvatarBridge.SaveOOTDDress", {outfit}), "True");
  EXPECT_EQ(AwaitCall("CommonUI.showToast").ArgumentText(), R"(["收藏OOTD成功"])");
  EXPECT_EQ(servers.outfits->Find(outfit)->quota().used(), 1) << "one more user has saved it";

  const std::string url = Call("AvatarBridge.GetOOTDPreviewUrl", {outfit});
  EXPECT_THAT(url, testing::StartsWith(servers.cdn.Url("/kivoavatar/")));
  EXPECT_EQ(servers.cdn.Find(url.substr(servers.cdn.Url().size())), "a poster");
  EXPECT_THAT(Logged("GetOOTDPoster. " + outfit + ":True:" + url), Not(IsEmpty()));
}

TEST_F(AvatarBridges, TheDevelopersSceneIsClosedWhenTheMallIsInIt) {
  Start();
  // The mall's own builder under another name: the scene's name is all that can make the two
  // closing methods answer differently.
  Scenes::Register("RoleSceneTest", BuildRoleMallScene);
  OpenScene("RoleSceneTest", R"({"from":"1"})");
  StepUntil([] { return Mall() && Mall()->IsUiReady(); }, "the mall's interface");
  EXPECT_EQ(Call("AvatarBridge.CloseRoleMall"), "False") << "not the mall's scene";
  EXPECT_EQ(Call("AvatarBridge.CloseRoleSceneTest"), "True");
  EXPECT_THAT(Logged("CloseRoleSceneTest"), Not(IsEmpty()));
  AwaitCall("CommonUI.back");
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
  // Sent while the save is still unanswered, which shows that an open question does not hold up
  // other calls.
  AvatarBridge::OpenUserCenter(20002, 100);
  const Standin::HostCall save = AwaitCall("AvatarModule.onSaveImage");
  EXPECT_EQ(save.ArgumentText(), R"(["/tmp/card.png"])");
  EXPECT_EQ(AwaitCall("AvatarModule.openUserCenter").ArgumentText(), "[20002,100]");
  // The join ends the thread before the next step, so the answer was surely given off the main
  // thread, and the callback still has to run on it.
  std::thread([&] { save.answer(Java::Value(true)); }).join();
  StepUntil([&] { return !answers.empty(); }, "the answer");
  EXPECT_THAT(answers, testing::ElementsAre(true));
  EXPECT_TRUE(onMainThread);
}

}  // namespace
}  // namespace Kivo
