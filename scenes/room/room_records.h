// The records that the room's host module takes from the host and hands back to it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// One photo of the two friends' album. `imageUrl` is a web address, or a path on the device.
struct RoomSceneAlbumData {
  int64_t imageID = 0;
  std::string imageTitle;
  std::string imageUrl;
  VELMOR_FIELDS(imageID, imageTitle, imageUrl)

  bool operator==(const RoomSceneAlbumData&) const = default;
};

/// The room's two share cards, as full paths of PNG files; "" for one that could not be made.
struct ShareRoomCallbackData {
  std::string shareCardWithInfo;
  std::string shareCardWithoutInfo;
  VELMOR_FIELDS(shareCardWithInfo, shareCardWithoutInfo)
};

}  // namespace Kivo
