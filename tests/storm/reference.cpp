/*
 * Holds the storm's knowledge as tables, and draws careless input from them. The lookups by name
 * tell the storm whether to pass a callback, how many answers to expect and which host calls to
 * leave open; the lists feed its random choices. Every draw here takes the caller's generator, so
 * a seed can be replayed. Adding, removing or reordering an entry in a list that is drawn from can
 * therefore change what an old seed plays.
 */
#include "tests/storm/reference.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/scene.h"
#include "standin/servers/history.h"

namespace Storm {
namespace {

using Velmor::Java::Value;

// A method that takes a callback must be listed even if it never answers: the storm passes a
// callback only to names found here. It also reports a finding when a journey's call takes a
// callback but is missing from this table, or when a module lacks a method that is listed.
const std::map<std::string, Answers, std::less<>>& AnsweringTable() {
  static const std::map<std::string, Answers, std::less<>> TABLE = {
      {"SceneLoader.LoadScene", Answers::Once},
      {"SceneLoader.UnloadScene", Answers::Once},
      {"AvatarBridge.GetOOTDPreviewUrl", Answers::Once},
      {"AvatarBridge.SaveOOTDDress", Answers::Once},
      {"AvatarBridge.ShowMyDress", Answers::Once},
      {"AvatarBridge.GotoSelectedDress", Answers::Once},
      {"AvatarBridge.CloseRoleMall", Answers::Once},
      {"AvatarBridge.CloseRoleSceneTest", Answers::Once},
      {"AvatarShotBridge.ShotAvatar", Answers::Once},
      {"AvatarShotBridge.ShotAvatarWithCamera", Answers::Once},
      {"AvatarShotBridge.ShotAvatarWithCameraAndGender", Answers::Once},
      {"AvatarShotBridge.ShotAvatarWithCameraInQRCode", Answers::Once},
      {"AIOLoader.InitRoomScene", Answers::Once},
      {"AIOLoader.InitAvatars", Answers::OnceWithItsRoom},
      {"AIOLoader.GetAvatarGender", Answers::Once},
      {"AIOLoader.ChangeAvatars", Answers::AtMostOnce},
      {"AIOLoader.PlayAnimation", Answers::OncePerEntry},
      {"AIOLoader.StopAnimation", Answers::AtMostOnce},
      {"AIOLoader.ChangeAvatarSize", Answers::Once},
      {"UserCenterBridge.InitAvatarNew", Answers::Once},
      {"UserCenterBridge.InitAvatar", Answers::Never},
      {"RoomSceneBridge.EnterRoom", Answers::Once},
      {"RoomSceneBridge.ReActiveRoomScene", Answers::Once},
      {"RoomSceneBridge.PlayAnimation", Answers::OncePerEntry},
      {"RoomSceneBridge.GetShareCardFromVelmor", Answers::Once},
      {"RoomSceneBridge.OnShareToVorna", Answers::Once},
      {"StatePlazaNativeBridge.SelfRoleIsLoadFinishedAnim", Answers::Once},
      {"StatePlazaNativeBridge.FocusPlayer", Answers::Once},
      {"StatePlazaNativeBridge.ShotCurrentRole", Answers::Once},
      {"StateSingleAvatarNativeBridge.ShotCurrentRole", Answers::Once},
      {"StateSingleAvatarNativeBridge.SelfRoleIsLoadFinishedAnim", Answers::Once},
      {"CharacterHeightSceneEditor.PlayerAnim", Answers::Once},
  };
  return TABLE;
}

const std::vector<std::string> DEVELOPERS_SCENES = {"QualitySettings", "RoleTestBScene", "RoleMallSceneTest",
                                                    "FaceReplayScene", "CharacterHeightScene"};

/// Texts that reach further than random ones: ids, names, the JSON that the methods read, and what breaks parsers.
const std::vector<std::string> TEXTS = {
    "",
    "10001",
    "20002",
    "30003",
    "50001",
    "-1",
    "0",
    "18446744073709551616",
    "1e400",
    "NaN",
    "null",
    "true",
    "{}",
    "[]",
    "[{}]",
    R"({"uid":)",
    R"([{"uid":10001},{"uid":10001}])",
    R"([{"uid":10001},{"uid":40007}])",
    R"([{"uid":40003,"maleAnimationId":100046,"femaleAnimationId":100031,"actionType":1},{"uid":0}])",
    R"({"goodId":-5,"tabType":2})",
    R"({"from":"1","mallType":99})",
    R"({"stateText":"\u0000","motionId":-1,"imageUrls":["{cdn}/missing.jpg"]})",
    R"({"MSAAQuality":3,"EnableHDR":"yes"})",
    "Role/GRoleAvatarShotCamera",
    "Role/NoSuchCamera",
    "AIOScene#2",
    "StatePlaza#3",
    "emoji:nothing",
    "\xF0\x9F\x90\x9F",
    std::string(3000, 'x'),
    std::string("a\0b", 3),
};

const std::vector<std::string> TYPINGS = {"Mia",
                                          "\b",
                                          "\b\b\b",
                                          "\n",
                                          "\xE5\xB0\x8F\xE7\xBE\x8E",
                                          "\xF0\x9F\x98\x80",
                                          " ",
                                          "0123456789",
                                          std::string(40, 'w'),
                                          "a\tb"};

// The largest value, the lowest, or a third that depends on the type: NaN for floating point, zero
// for integers. Zero is written as Number(0) so that the Value is made from an int64_t where that
// is asked for, not from a plain int.
template <class Number>
Value Extreme(Random& random) {
  using Limits = std::numeric_limits<Number>;
  switch (Between(random, 0, 2)) {
    case 0: return Limits::max();
    // For floating point, min() would be the smallest positive number; lowest() is the most
    // negative one.
    case 1: return Limits::lowest();
    default:
      if constexpr (std::floating_point<Number>) return Limits::quiet_NaN();
      return Number(0);
  }
}

}  // namespace

std::optional<Answers> AnswersOf(const std::string& name) {
  const auto found = AnsweringTable().find(name);
  // The explicit optional gives both branches a common type, which nullopt and a bare Answers
  // lack.
  return found == AnsweringTable().end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> AnsweringCalls() {
  std::vector<std::string> names;
  for (const auto& [name, answers] : AnsweringTable()) names.push_back(name);
  return names;
}

// The list is built at the first call and then kept, so the developers' scenes must be registered
// by then; one that is registered later is not offered in this process.
const std::vector<std::string>& SceneNames() {
  static const std::vector<std::string> NAMES = [] {
    std::vector<std::string> names = {"Splash",     "Register",      "AfterRegister",   "AvatarShotScene",
                                      "AIOScene",   "AiRobotScene",  "UserCenterScene", "RoomLoadingScene",
                                      "StatePlaza", "MyPlayerFocus", "RoleMallScene"};
    for (const std::string& scene : DEVELOPERS_SCENES) {
      if (Velmor::Scenes::IsRegistered(scene)) names.push_back(scene);
    }
    return names;
  }();
  return NAMES;
}

// Goes by the full list, whether or not the scene is registered. The name must fit exactly, so one
// with a suffix such as "#2" does not count.
bool IsDevelopersScene(const std::string& name) { return std::ranges::count(DEVELOPERS_SCENES, name) > 0; }

const std::vector<std::string>& FaultNames() {
  static const std::vector<std::string> NAMES = {
      "Gateway.*",
      "Gateway.AvatarResRead_*",
      "Gateway.GoodsSvc_SyncGoodsList",
      "Gateway.AvatarSvc_GetAvatar",
      "Gateway.AvatarSvc_GetOtherAvatar",
      "Gateway.AvatarSvc_SaveAvatar",
      "Gateway.AvatarSvc_GetAvatarByGender",
      "Gateway.AvatarSvc_GetBag",
      "Gateway.OOTDSvc_*",
      "Gateway.UserProfileSvc_UpdateProfile",
      "Gateway.UserSetting_QueryDeviceImageQuality",
      "Gateway.State_QuerySortedAllFriends",
      "Gateway.State_BatchGetFriendState",
      "Gateway.State_BatchGetRecommendState",
      "Gateway.FriendRadar_*",
      "Gateway.MissionQuery_GetCurUserMission",
      "/*",
      "/ue-resource/*",
      "/official-resource/*",
      "/config/*",
      "/plaza/*",
      "/photos/*",
      "UploadService.*",
      "Network.getAioMsgMedia",
      "AvatarModule.getSelfInfo",
      "QRCode.generate",
      "RoomSceneNativeBridge.userNickName",
      "StatePost.*",
      "UnitedConfig.load",
  };
  return NAMES;
}

// The storm keeps a call for a later, random answer only when this is true, so a method that waits
// for the user and is missing here would get no answer from it. "QRCode.*can" leaves out the "s"
// so that it fits names ending in "scan" as well as "Scan".
bool AwaitsTheUser(const std::string& name) {
  for (const char* pattern : {"CommonUI.show*", "AvatarModule.onShare*", "AvatarModule.onSaveImage",
                              "AvatarModule.openScanResultPage", "QRCode.*can"}) {
    if (Standin::Matches(pattern, name)) return true;
  }
  return false;
}

const std::vector<Value>& BadCallbacks() {
  // Each could pass for an id if it were converted carelessly: 4294967301 is 2^32 + 5 and would
  // become 5 when cut to 32 bits, 2.75 would become 2, and the text "1" would parse as 1.
  static const std::vector<Value> VALUES = {
      Value(int64_t{4294967301}), Value(2.75),   Value(2.75f), Value(std::numeric_limits<double>::quiet_NaN()),
      Value(std::string("1")),    Value(nullptr)};
  return VALUES;
}

Value AnyValue(Random& random) {
  // Cases 10 and 11 have no label of their own and fall to the default, so a text comes up twice
  // as often as each other kind.
  switch (Between(random, 0, 11)) {
    case 0: return Between(random, -3, 60000);
    case 1: return Chance(random, 0.5);
    case 2: return Extreme<int32_t>(random);
    case 3: return Extreme<int64_t>(random);
    case 4: return Extreme<double>(random);
    case 5: return Extreme<float>(random);
    // An int64_t from 40000 to 100000, which takes in the friends 40001 to 40013 whose changes the
    // storm pushes.
    case 6: return static_cast<int64_t>(Between(random, 0, 60000)) + 40000;
    case 7: return Velmor::Java::Bytes{Pick(random, TEXTS)};
    case 8: return nullptr;
    // Drawn as an int, since the standard's integer distribution is not defined for int8_t; the
    // range makes the cast lossless.
    case 9: return static_cast<int8_t>(Between(random, -128, 127));
    default: return Pick(random, TEXTS);
  }
}

std::string AnyTyping(Random& random) { return Pick(random, TYPINGS); }

}  // namespace Storm
