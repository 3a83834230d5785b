// A round of what a host does all day, and a count of what the module holds between rounds. A test plays a few of
// them, and a benchmark 200.
#pragma once

#include "avatar/assets/res_manager.h"
#include "engine/io/web_request.h"
#include "engine/render/graphics.h"
#include "runtime/net/sso_network.h"
#include "standin/host/stepped_host.h"

namespace Kivo {

/// Opens the chat window on even rounds and a profile page on odd ones, with one of twenty users, draws it and
/// closes it.
inline void PlaySceneRound(Standin::SteppedHost& host, int round) {
  const int user = 40001 + round % 20;
  const bool chats = round % 2 == 0;
  const char* scene = chats ? "AIOScene" : "UserCenterScene";
  const auto require = [&](const char* call, Standin::Arguments arguments) {
    if (host.Call(call, std::move(arguments)) != "True") throw Standin::StepError(std::string(call) + " failed");
  };

  host.OpenScene(scene);
  if (chats) {
    require("AIOLoader.InitRoomScene", {1001});
    require("AIOLoader.InitAvatars", {R"([{"uid":10001},{"uid":)" + std::to_string(user) + "}]"});
  } else {
    require("UserCenterBridge.InitAvatarNew", {user, 0});
  }
  host.Wait(0.5f);
  Graphics::Screenshot();
  host.CloseScene(scene);
}

struct Census {
  /// Scenes, nodes and components, in scenes or kept alive, and every other object that hands out Refs.
  size_t sceneObjects = 0;
  /// Filed for bundles, whatever their state, and the retains on them.
  size_t resourceRequests = 0;
  int retains = 0;
  /// Downloads, and server requests that the host has not answered.
  size_t transfers = 0;
  /// Buffers, vertex arrays, textures, render and frame buffers, programs.
  size_t gpuObjects = 0;

  bool operator==(const Census&) const = default;
};

/// Taken once the bundles that nobody retains have had time to be swept.
inline Census TakeCensus(Standin::SteppedHost& host) {
  host.Wait(25);
  const ResManager& resources = ResManager::Instance();
  return {.sceneObjects = ObjectTable::LiveCount(),
          .resourceRequests = resources.RequestCount(),
          .retains = resources.RetainTotal(),
          .transfers = WebRequest::OpenCount() + SSONetwork::UnansweredCount(),
          .gpuObjects = Graphics::GetStatistics().gpuObjects};
}

}  // namespace Kivo
