// An outfit read from the JSON form of the servers' avatar description, for GRole::UpdateWithRoleInfo.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "avatar/records/avatar_types.h"
#include "engine/core/ordered_map.h"
#include "engine/io/json_value.h"

namespace Kivo {

struct GPartInfo {
  int AvatarId = 0;
  AvatarPartType AvatarType{};
  /// Colour texts by area.
  OrderedMap<int, std::string> Colors;
};

struct GRoleInfo {
  /// Throws for a part that the configuration lacks, and for an area that a part colours twice.
  explicit GRoleInfo(const Json& description);

  std::vector<int> AvatarIds;
  std::vector<GPartInfo> PartInfos;
  std::optional<std::string> SkinColor;
};

}  // namespace Kivo
