/*
 * Keeps the plaza's static tables: the latest record of each user, the order of the uids, and the
 * sizes of the animations. Records enter through UpdatePlayerData and are read back through Find,
 * also by GetUnreadPlayers, which joins them with the characters in the scene. The size table is
 * replaced as a whole when a download succeeds.
 */
#include "scenes/plaza/scene/player_model.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "runtime/config/united_config.h"
#include "runtime/log/log.h"
#include "scenes/plaza/characters/base_controller.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {

std::string PlayerAnimationSize::ToString() const { return Format("{0}, {1}, {2}", x, y, z); }

// The state must not be null. The index is taken from UidList as it stands now, -1 if the uid is
// not in it, and does not follow later changes of the list.
PlayerData& PlayerModel::UpdatePlayerData(std::shared_ptr<AvatarState> state) {
  const uint64_t uid = state->uid();
  PlayerData& data = PlayerDataDict[uid];
  data.playerState = std::move(state);
  data.posIndex = IndexOf(uid);
  return data;
}

PlayerData* PlayerModel::Find(uint64_t uid) {
  const auto found = PlayerDataDict.find(uid);
  return found == PlayerDataDict.end() ? nullptr : &found->second;
}

int PlayerModel::IndexOf(uint64_t uid) {
  const auto found = std::ranges::find(UidList, uid);
  return found == UidList.end() ? -1 : static_cast<int>(found - UidList.begin());
}

// Gives uid first, read or not, unless it is 0, then the others with unread states, newest first.
// With uid 5 and unread 7, 8 and 9 published at 100, 300 and 100, the result is 5, 8, 7, 9.
std::vector<uint64_t> PlayerModel::GetUnreadPlayers(uint64_t uid) {
  struct PlayerStateTime {
    uint64_t uid;
    int64_t time;
  };
  std::vector<PlayerStateTime> unread;
  if (const Ref<StatePlazaPersp> plaza = StatePlazaPersp::Instance) {
    // In the order in which the characters were registered, which equal times keep.
    for (const Ref<BaseController>& player : plaza->PlayerOrder()) {
      if (!player) continue;
      const uint64_t playerUid = player->GetUserId();
      // The uid asked for is put in front below, so taking it here too would list it twice.
      if (playerUid == uid || playerUid == StatePlazaPersp::SelfPlayerID) continue;
      // The latest record, which a pushed state reaches first, before the character shows it.
      const PlayerData* data = Find(playerUid);
      const AvatarState* record = data && data->playerState ? data->playerState.get() : player->stateData.get();
      if (!record || !record->has_state_info() || record->had_read_state() ||
          record->state_info().published_at() == 0) {
        continue;
      }
      unread.push_back({playerUid, record->state_info().published_at()});
    }
  }
  std::ranges::stable_sort(unread, std::greater<>(), &PlayerStateTime::time);
  std::vector<uint64_t> uids;
  if (uid != 0) uids.push_back(uid);
  for (const PlayerStateTime& entry : unread) uids.push_back(entry.uid);
  Log::i(TAG, "^^^ GetUnreadPlayers {0}", ToJson(uids));
  return uids;
}

void PlayerModel::ReqAnimationSize() {
  UnitedConfig::Download<std::optional<std::vector<PlayerAnimationSize>>>(
      ANIMATION_SIZE_GROUP, [](std::optional<std::vector<PlayerAnimationSize>> sizes) {
        // A failed download leaves the table as it was.
        if (!sizes) return Log::i(TAG, "^^^ vornacfg kivo_animation_size 获取失败");
        SetAnimationSizes(*sizes);
      });
}

void PlayerModel::SetAnimationSizes(const std::vector<PlayerAnimationSize>& sizes) {
  std::map<int, PlayerAnimationSize> table;
  // Of several entries with the same animid, the first one counts.
  for (const PlayerAnimationSize& size : sizes) table.try_emplace(size.animid, size);
  _dictAnimationSize = std::move(table);
}

PlayerAnimationSize PlayerModel::GetAnimationSize(int animId) {
  const auto found = _dictAnimationSize.find(animId);
  if (found != _dictAnimationSize.end()) return found->second;
  Log::i(TAG, "^^^ animId is not found {0}", animId);
  // The fallback carries animid 0, not the id asked for, and is not stored, so each miss is logged
  // again.
  return {.animid = 0, .y = 1.26f, .x = 0.55f, .z = 0.95f};
}

}  // namespace Kivo
