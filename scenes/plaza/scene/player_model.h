// What the plaza shows, kept for the whole process so that the next visit starts from the last: the users in slot
// order, the radar switch, the server record of every user shown, and the sizes of motions. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "kivo/recommend/friend_radar.pb.h"
#include "kivo/state/state.pb.h"
#include "runtime/namespaces.h"

namespace Kivo {

using naxel::kivo::state::AvatarState;

/// The space that a character takes while playing a motion: its length x, height y and width z.
struct PlayerAnimationSize {
  int animid = 0;
  float y = 0;
  float x = 0;
  float z = 0;
  VELMOR_FIELDS(animid, y, x, z)

  std::string ToString() const;
};

struct PlayerData {
  /// The latest server record. Its characters keep copies of their own.
  std::shared_ptr<AvatarState> playerState;
  /// The slot that the user was last recorded on; -1 when the user is not listed.
  int posIndex = -1;
};

class PlayerModel {
public:
  static constexpr char TAG[] = "PlayerModel";
  static constexpr char ANIMATION_SIZE_GROUP[] = "kivo_animation_size";

  static inline bool IsRadar = false;
  /// Outside radar mode the sorted friends, the user first; in it the strangers that the radar recommends.
  static inline std::vector<uint64_t> UidList;
  /// In radar mode, where each user of UidList comes from.
  static inline std::vector<naxel::kivo::recommend::RadarUser::Source> TypeList;
  static inline std::map<uint64_t, PlayerData> PlayerDataDict;

  /// Stores or replaces the record of its uid, at the uid's place in UidList.
  static PlayerData& UpdatePlayerData(std::shared_ptr<AvatarState> state);
  static PlayerData* Find(uint64_t uid);
  /// -1 when the uid is not listed.
  static int IndexOf(uint64_t uid);

  /// The friends whose latest state is unread, the newest first, behind `uid` unless that is 0. It asks the open
  /// plaza's characters; equal times keep the characters' order.
  static std::vector<uint64_t> GetUnreadPlayers(uint64_t uid);

  /// Replaces the motion sizes by the remote configuration's, once it comes; a failure keeps them.
  static void ReqAnimationSize();
  /// The size of a motion, or the size of a standing character.
  static PlayerAnimationSize GetAnimationSize(int animId);
  static void SetAnimationSizes(const std::vector<PlayerAnimationSize>& sizes);

private:
  static inline std::map<int, PlayerAnimationSize> _dictAnimationSize;
};

}  // namespace Kivo
