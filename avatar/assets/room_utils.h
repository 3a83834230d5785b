// A room comes in four variants, each a bundle whose id is the room's own plus an offset.
#pragma once

#include "engine/core/time.h"
#include "runtime/namespaces.h"

namespace Kivo::RoomUtils {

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
