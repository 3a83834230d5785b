// A room comes in four variants, each a bundle whose id is the room's own plus an offset.
#pragma once

#include <limits>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "runtime/namespaces.h"

namespace Kivo::RoomUtils {

/// The largest room whose variants all have ids.
inline constexpr int MAX_ROOM_ID = std::numeric_limits<int>::max() - 40000;

/// For a room that the host names: throws Error when the ids of its variants cannot be formed.
inline void CheckRoomId(int roomId) {
  if (roomId > MAX_ROOM_ID) throw Error(Format("there is no room {0}: rooms go up to {1}", roomId, MAX_ROOM_ID));
}

constexpr int getDayRoomId(int roomId) { return roomId + 10000; }
constexpr int getNightRoomId(int roomId) { return roomId + 20000; }
/// What the chat window shows of the room.
constexpr int GetAioFrontRoomId(int roomId) { return roomId + 30000; }
/// The backdrop of snapshots.
constexpr int GetShotRoomId(int roomId) { return roomId + 40000; }

/// From 06:00:00 to 18:00:00, both included.
constexpr bool IsDayTime(const LocalTime& time) {
  constexpr int HOUR = 3600;
  const int seconds = time.hour * HOUR + time.minute * 60 + time.second;
  return seconds >= 6 * HOUR && seconds <= 18 * HOUR;
}

/// The day or the night variant, by the device's local time.
inline int GetCurTimeRoomId(int roomId) {
  return IsDayTime(WallClock::LocalNow()) ? getDayRoomId(roomId) : getNightRoomId(roomId);
}

}  // namespace Kivo::RoomUtils
