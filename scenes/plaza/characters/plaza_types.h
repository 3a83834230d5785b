// The kinds that the plaza's characters and their widgets share.
#pragma once

#include <cstdint>

#include "runtime/namespaces.h"
#include "scenes/plaza/look/state_plaza_time_type.h"

namespace Kivo {

enum class UserType : int32_t { Player = 0, MyPlayer = 1, Npc = 2, Recommend = 3, ToBeFriend = 4, AIRole = 5 };
enum class LoadType : int32_t { None = 0, Loading = 1, Loaded = 2 };
/// The badge of a name label.
enum class FriendType : int32_t { None = 0, NewFriend = 1, Recommend = 2, AI = 3 };

}  // namespace Kivo
