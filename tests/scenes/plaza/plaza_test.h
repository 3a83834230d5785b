// The plaza as the host opens it, over the stand-in's friends of user 10001, and the ways to look inside it.
#pragma once

#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "scenes/plaza/characters/player_controllers.h"
#include "scenes/plaza/net/state_plaza_load_persp.h"
#include "scenes/plaza/net/state_plaza_net_persp.h"
#include "scenes/plaza/scene/state_plaza_persp.h"
#include "standin/servers/avatar_server.h"
#include "standin/servers/state_server.h"
#include "tests/support/host_test.h"

namespace Kivo {

class PlazaTest : public Standin::HostTest {
protected:
  static constexpr uint64_t USER = 10001;
  static constexpr const char* SCENE = "StatePlaza";

  /// Opens the plaza and waits until the user's own avatar has finished.
  void OpenPlaza() {
    OpenScene(SCENE);
    StepUntil([] { return Plaza() && Plaza()->SelfRoleFinish(); }, "the user's own avatar");
  }

  /// Until every character of the plaza has been built, and nothing waits to be.
  void UntilAllLoaded() {
    StepUntil(
        [] {
          if (!Plaza() || Plaza()->statePlazaLoad->QueueLength() > 0 ||
              Plaza()->statePlazaLoad->LoadsInProgress() > 0) {
            return false;
          }
          return std::ranges::all_of(Plaza()->PlayerDict(), [](const auto& entry) {
            return entry.second && entry.second->GetLoadType() == LoadType::Loaded;
          });
        },
        "every avatar");
  }

  static Ref<StatePlazaPersp> Plaza() { return StatePlazaPersp::Instance; }
  static Ref<BaseController> Player(uint64_t uid) { return Plaza() ? Plaza()->GetPlayerAvatar(uid) : nullptr; }

  std::vector<naxel::kivo::state::AvatarState>& Friends() { return servers.states->FriendsOf(USER); }

  /// Answers the friend-state pages as the server does, but with the user's own record after the friends' records.
  void OwnRecordLast() {
    servers.gateway.On<naxel::kivo::state::BatchGetFriendStateReq>(
        "Gateway.State_BatchGetFriendState", [this](const naxel::kivo::state::BatchGetFriendStateReq& request) {
          naxel::kivo::state::BatchGetFriendStateRsp reply;
          for (const std::string& text : request.uids()) {
            const uint64_t uid = std::stoull(text);
            if (uid == USER) continue;
            AvatarState& record = *reply.add_states() = *servers.states->FindFriend(uid);
            *record.mutable_avatar() = servers.avatars->AvatarOf(uid);
          }
          if (std::ranges::find(request.uids(), std::to_string(USER)) != request.uids().end()) {
            AvatarState& own = *reply.add_states() = servers.states->OwnRecordOf(USER);
            *own.mutable_avatar() = servers.avatars->AvatarOf(USER);
          }
          return reply;
        });
  }

  /// The uids of each friend-state page that the plaza asked for, in order.
  std::vector<std::vector<std::string>> PagesAsked() {
    std::vector<std::vector<std::string>> pages;
    for (const Standin::Command& command : Commands("Gateway.State_BatchGetFriendState")) {
      const auto request = command.As<naxel::kivo::state::BatchGetFriendStateReq>();
      pages.emplace_back(request.uids().begin(), request.uids().end());
    }
    return pages;
  }
};

}  // namespace Kivo
