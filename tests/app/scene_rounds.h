// A round of what a host does all day, and a count of what the module holds between rounds. A round opens every scene
// in turn, uses it for a few seconds as a user would, and closes it, entering only as the host does. A test plays a
// few rounds, and a benchmark 200.
#pragma once

#include <algorithm>

#include "avatar/assets/res_manager.h"
#include "engine/io/web_request.h"
#include "engine/render/graphics.h"
#include "runtime/net/sso_network.h"
#include "standin/host/stepped_host.h"

namespace Kivo {

namespace SceneRound {

using Standin::Arguments;
using Standin::Point;
using Standin::SteppedHost;

/// One of twenty users other than the logged-in one, so that the caches see new faces until round 20.
inline int64_t UserOf(int round) { return 40001 + round % 20; }

inline void Require(SteppedHost& host, const std::string& call, Arguments arguments,
                    const std::string& answer = "True") {
  if (const std::string got = host.Call(call, std::move(arguments)); got != answer) {
    throw Standin::StepError(call + " answered \"" + got + "\", not \"" + answer + "\"");
  }
}

/// Does `action` and steps until the host has taken one more call that fits the pattern, with that text among its
/// arguments, than it had before.
template <class Action>
void AwaitCallAfter(SteppedHost& host, const std::string& pattern, Action&& action,
                    const std::string& containing = "") {
  const auto count = [&] {
    return std::ranges::count_if(host.Calls(pattern), [&](const Standin::HostCall& call) {
      return call.ArgumentText().find(containing) != std::string::npos;
    });
  };
  const auto before = count();
  action();
  host.StepUntil([&] { return count() > before; }, "a call of " + pattern + " with " + containing);
}

/// A new user picks a look on the sign-up's second step and confirms it; the welcome follows.
inline void PlaySignUp(SteppedHost& host, int) {
  host.OpenScene("Register", R"({"nickname":"小雨","birthday":946684800})");
  host.Wait(1);
  host.Tap("Gender");
  host.Tap("QuickPick");
  host.Drag("Preset2", "Preset0");
  host.Wait(0.5f);
  host.Tap("Preset4");
  host.Wait(1);
  AwaitCallAfter(host, "LoginModule.buildStandProfile", [&] { host.Tap("Confirm"); });
  host.CloseScene("Register");
  AwaitCallAfter(host, "LoginModule.setProfileDone", [&] { host.OpenScene("AfterRegister"); });
  host.CloseScene("AfterRegister");
}

/// The user's own outfits, the tops, a top put on or taken off, and a save, which opens the outfit's card; then back.
inline void PlayMall(SteppedHost& host, int) {
  host.OpenScene("RoleMallScene", R"({"from":"1"})");
  host.Wait(2);
  host.Tap("Row/OOTD");
  host.Tap("MyOutfits");
  host.Wait(2);
  host.Tap("Row/DIY");
  host.Tap(Point{75, 855});
  host.Wait(1);
  // The blazer: on in one round, since the last one saved it without, and off in the next.
  host.Tap(Point{459, 1025});
  host.Wait(2);
  AwaitCallAfter(host, "CommonUI.showToast", [&] { host.Tap("Save"); }, "保存成功");
  host.Tap("CardClose");
  AwaitCallAfter(host, "CommonUI.back", [&] { host.Tap("Back"); });
  host.CloseScene("RoleMallScene");
}

/// A friend's close-up and back, a pan over the park, and a post: the post page, its picture, and the plaza again.
inline void PlayPlaza(SteppedHost& host, int) {
  AwaitCallAfter(host, "StatePost.selfRoleFinish", [&] { host.OpenScene("StatePlaza"); });
  host.Wait(3);
  AwaitCallAfter(host, "StatePost.showStateDetail", [&] { host.Tap("20002"); });
  host.Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520});
  host.Wait(1.5f);
  AwaitCallAfter(host, "StatePost.pressBack", [&] { host.Tap(Point{375, 300}); });
  host.Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  host.Wait(1);
  host.Drag(Point{375, 900}, Point{375, 300}, 0.4f);
  host.Wait(1);

  AwaitCallAfter(host, "StatePost.goPublish",
                 [&] { host.Invoke("StatePlazaNativeBridge.PostState", {std::string("100190")}); });
  host.OpenScene("MyPlayerFocus");
  host.Invoke("StateSingleAvatarNativeBridge.SetUid", {int64_t{-1}});
  host.Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string("100190"), std::string("福")});
  host.Wait(2);
  Require(host, "StateSingleAvatarNativeBridge.ShotCurrentRole",
          {(host.dataFolder.Path() / "state-picture.png").string(), 480, 640});
  host.Invoke("StateSingleAvatarNativeBridge.UpdateStateInfo",
              {std::string(R"({"stateText":"新年快乐","motionId":"100190","motionName":"举牌"})")});
  host.CloseScene("MyPlayerFocus");
  host.Invoke("StatePlazaNativeBridge.UpdateStateId", {std::string("s-new")});
  host.Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  host.Wait(1);
  host.CloseScene("StatePlaza");
}

/// The camping room on even rounds and the cat café on odd ones, with one of twenty friends: entered, swung by a drag,
/// and both share cards made, one of them shared.
inline void PlayRoom(SteppedHost& host, int round) {
  const std::string photos = host.servers.cdn.Url() + "/photos/";
  host.OpenScene("RoomLoadingScene");
  host.Invoke("RoomSceneBridge.SetAlbums",
              {R"([{"imageID":1,"imageTitle":"野餐","imageUrl":")" + photos + R"(picnic.jpg"},)" +
               R"({"imageID":2,"imageTitle":"海边","imageUrl":")" + photos + R"(seaside.jpg"}])"});
  host.Invoke("RoomSceneBridge.SetCalendar", {std::string("相识"), 128});
  Require(host, "RoomSceneBridge.EnterRoom", {int64_t{10001}, UserOf(round), int64_t{88}, 1001 + round % 2, false});
  host.Invoke("RoomSceneBridge.SetState", {UserOf(round), 1});
  host.Wait(2);
  host.Drag(Point{560, 900}, Point{260, 900}, 0.4f);
  host.Wait(1);
  host.Await(host.Ask("RoomSceneBridge.GetShareCardFromVelmor",
                      {std::string("https://kivo.example/home/invite?id=88"), std::string("我们的小窝")}));
  Require(host, "RoomSceneBridge.OnShareToVorna", {1, std::string("RoomShareCardWithInfo.png")});
  host.CloseScene("RoomLoadingScene");
}

/// The chat window and a profile page, each with one of twenty users, drawn and closed.
inline void PlayCompanionViews(SteppedHost& host, int round) {
  const int64_t user = UserOf(round);
  host.OpenScene("AIOScene");
  Require(host, "AIOLoader.InitRoomScene", {1001});
  Require(host, "AIOLoader.InitAvatars", {R"([{"uid":10001},{"uid":)" + std::to_string(user) + "}]"});
  host.Wait(0.5f);
  Graphics::Screenshot();
  host.CloseScene("AIOScene");

  host.OpenScene("UserCenterScene");
  Require(host, "UserCenterBridge.InitAvatarNew", {user, 0});
  host.Wait(0.5f);
  Graphics::Screenshot();
  host.CloseScene("UserCenterScene");
}

struct Scene {
  const char* name;
  void (*play)(SteppedHost& host, int round);
};

inline constexpr Scene SCENES[] = {
    {"the sign-up", PlaySignUp},
    {"the mall", PlayMall},
    {"the plaza", PlayPlaza},
    {"the room", PlayRoom},
    {"the companion views", PlayCompanionViews},
};

}  // namespace SceneRound

/// Every scene in turn.
inline void PlaySceneRound(Standin::SteppedHost& host, int round) {
  for (const SceneRound::Scene& scene : SceneRound::SCENES) scene.play(host, round);
}

struct Census {
  /// Scenes, nodes and components, in scenes or kept alive, and every other object that hands out Refs.
  size_t sceneObjects = 0;
  /// Filed for bundles, whatever their state, and the retains on them.
  size_t resourceRequests = 0;
  int retains = 0;
  /// Downloads, and server requests that the host has not answered.
  size_t transfers = 0;
  /// Buffers, vertex arrays, textures, render and frame buffers.
  size_t gpuObjects = 0;
  /// Compiled programs, which stay once made: a variant of a shader's pass that a picture needs for the first time adds
  /// one, however late that is.
  size_t programs = 0;

  bool operator==(const Census&) const = default;
};

/// Taken once the bundles that nobody retains have had time to be swept.
inline Census TakeCensus(Standin::SteppedHost& host) {
  host.Wait(25);
  const ResManager& resources = ResManager::Instance();
  const Graphics::Statistics device = Graphics::GetStatistics();
  return {.sceneObjects = ObjectTable::LiveCount(),
          .resourceRequests = resources.RequestCount(),
          .retains = resources.RetainTotal(),
          .transfers = WebRequest::OpenCount() + SSONetwork::UnansweredCount(),
          .gpuObjects = device.gpuObjects - device.programs,
          .programs = device.programs};
}

}  // namespace Kivo
