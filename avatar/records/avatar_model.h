// The local descriptions of an avatar and of an outfit. They are values: the mall and sign-up build them, edit them,
// keep them in an undo history and save them, and an avatar can be dressed from either. ToString is for log lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "avatar/records/avatar_types.h"
#include "avatar/records/role_good.h"
#include "engine/core/color.h"

namespace Kivo {

struct GRoleAvatarColorArea {
  /// From 1.
  uint32_t area = 0;
  Color rgb;
};

struct GRoleAvatarCustomized {
  std::vector<GRoleAvatarColorArea> colorAreas;
};

struct GRoleAvatarDress {
  int partId = 0;
  GRoleAvatarCustomized customized;

  std::string ToString() const { return std::to_string(partId); }
};

struct GRoleSaveFace {
  int partId = 0;
  GRoleAvatarCustomized customized;
  /// A FaceData as JSON text, in the head's entry only.
  std::string faceParams;

  std::string ToString() const { return std::to_string(partId); }
};

struct GRoleAvatarModel {
  Gender gender{};
  Color skinColor{0, 0, 0, 0};
  std::vector<GRoleAvatarDress> dressList;
  /// The id of the outfit that is worn, or empty.
  std::string ootd;
  /// The head first, then each face part.
  std::vector<GRoleSaveFace> faceList;
  bool isDressChange = false;
  bool isFaceChange = false;

  std::string ToString() const;
};

/// An outfit of the day, as the mall's panels list it.
struct GRoleOOTDModel {
  /// Stands for the cell that saves the current outfit.
  bool isSave = false;
  bool isSelf = false;
  /// An empty cell that fills a panel.
  bool isPlaceholder = false;
  bool isOfficial = false;
  std::string authorUid;
  std::string authorName;
  /// How often other users may save it, and how often they have.
  int totalQuota = 0;
  int usedQuota = 0;
  std::vector<GRoleAvatarDress> dressList;
  Gender gender{};
  /// The good that an official outfit comes from.
  int64_t goodId = 0;
  std::string ootdId;
  /// The share link.
  std::string ootdUrl;
  int64_t iconId = 0;
  std::string previewUrl;
  /// In Unix seconds; 0 is never.
  int64_t expireTs = 0;
  /// Every part is free.
  bool isFree = true;
  uint64_t getTs = 0;
  std::optional<ActivityInfo> activityInfo;
  uint64_t balance = 0;

  std::string ToString() const;
};

}  // namespace Kivo
