// What the rest of the module may ask of the state plaza without knowing its code. Fetch it with
// `Router::GetModule<IStatePlazaModule>()`. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/namespaces.h"

namespace naxel::kivo::msg_proto {
class MissionCompleteEvent;
}
namespace naxel::kivo::state {
class StateBrief;
}
namespace naxel::kivo::useravatar {
class Avatar;
}

namespace Kivo {

/// The plaza's load-timing points. Their names are the keys of its analytics event.
enum class StatePlazaPrintDotType {
  load_stateplaza_scene = 100,
  stateplaza_req_avatarId = 200,
  stateplaza_req_avatar_data = 300,
  stateplaza_scene_load_and_req_total_cost_time = 350,
  stateplaza_hero_avatar_load = 400,
  stateplaza_first_avatar_load = 500,
  stateplaza_five_avatar_total_cost_time = 600,
  stateplaza_ten_avatar_total_cost_time = 700,
  stateplaza_twenty_avatar_total_cost_time = 800,
  stateplaza_fifty_avatar_total_cost_time = 900,
  stateplaza_one_hundred_avatar_total_cost_time = 1000,
  stateplaza_all_avatar_total_cost_time = 1100,
  stateplaza_scene_req_and_avatar_total_cost_time = 1200,
};

/// The scene that the timing points measure.
inline constexpr const char* STATE_PLAZA_SCENE = "StatePlaza";

/// While no plaza is open the updates do nothing, and so do the timing calls before InitStatePlazaPrintDotManager.
class IStatePlazaModule {
public:
  virtual ~IStatePlazaModule() = default;

  /// The name is a new nickname, or the user's new note for that friend.
  virtual void UpdatePlayerName(uint64_t uid, const std::string& nickName) = 0;
  virtual void UpdatePlayer(uint64_t uid, const naxel::kivo::state::StateBrief& state) = 0;
  virtual void UpdatePlayer(uint64_t uid, const naxel::kivo::useravatar::Avatar& avatar) = 0;
  virtual void CompleteMission(const naxel::kivo::msg_proto::MissionCompleteEvent& missionCompleteEvent) = 0;
  /// Marks the load times as spoiled, for good.
  virtual void SetIsBadData(bool isBadData) = 0;
  virtual void InitStatePlazaPrintDotManager() = 0;
  virtual void PrintDot(StatePlazaPrintDotType dotType, bool isEnd) = 0;
  /// The user's own plaza record has changed.
  virtual void UpdateSelf() = 0;
};

}  // namespace Kivo
