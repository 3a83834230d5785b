// The records that pass between the plaza and the host's pages, as JSON whose keys are the field names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// The pictures or the video of a state, as the host reads them out of the state's media bytes.
struct VelmorMediaModel {
  std::vector<std::string> imageUrls;
  std::vector<std::string> imageThumbUrls;
  std::string videoThumb;
  std::string localVideoUrl;
  std::string senderUid;
  int64_t msgId = 0;
  int64_t elementId = 0;
  VELMOR_FIELDS(imageUrls, imageThumbUrls, videoThumb, localVideoUrl, senderUid, msgId, elementId)

  bool operator==(const VelmorMediaModel&) const = default;
};

/// What the host's state-detail page shows of a character.
struct StateDetailOpenParams {
  std::string stateText;
  std::string userName;
  std::string userIcon;
  std::string motionId;
  std::string motionName;
  int32_t likeCount = 0;
  int32_t commentCount = 0;
  std::string userId;
  std::string stateId;
  int32_t userType = 0;
  std::vector<uint64_t> unreadUidArray;
  std::vector<std::string> stateImageUrls;
  std::vector<std::string> stateImageThumbUrls;
  std::string stateVideoThumb;
  std::string senderUid;
  int64_t msgId = 0;
  int64_t elementId = 0;
  std::string localVideoUrl;
  std::string poiName;
  int32_t friendType = 0;
  std::string oneCharacter;
  VELMOR_FIELDS(stateText, userName, userIcon, motionId, motionName, likeCount, commentCount, userId, stateId, userType,
                unreadUidArray, stateImageUrls, stateImageThumbUrls, stateVideoThumb, senderUid, msgId, elementId,
                localVideoUrl, poiName, friendType, oneCharacter)
};

/// What opens the host's post page.
struct StatePostOpenParams {
  std::string userName;
  std::string userIcon;
  std::string motionId;
  std::string motionName;
  std::string recommendedMotionId;
  std::string oneCharacter;
  VELMOR_FIELDS(userName, userIcon, motionId, motionName, recommendedMotionId, oneCharacter)
};

/// The state that the user has just published, from the host.
struct StateUpdateParams {
  std::string stateText;
  /// An unsigned decimal number.
  std::string motionId;
  std::string motionName;
  int32_t likeCount = 0;
  int32_t commentCount = 0;
  std::vector<std::string> imageUrls;
  std::vector<std::string> imageThumbUrls;
  std::string videoThumb;
  std::string localVideoUrl;
  std::string senderUid;
  int64_t msgId = 0;
  int64_t elementId = 0;
  VELMOR_FIELDS(stateText, motionId, motionName, likeCount, commentCount, imageUrls, imageThumbUrls, videoThumb,
                localVideoUrl, senderUid, msgId, elementId)
};

/// An emoji picture, from the host.
struct GetEmojiResult {
  bool success = false;
  std::vector<int8_t> emoji;
  /// Filled in by the plaza with the name it asked for.
  std::string emojiName;
  VELMOR_FIELDS(success, emoji, emojiName)
};

}  // namespace Kivo
