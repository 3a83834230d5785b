// The role and mall configuration: one JSON document that describes every part, face part, animation and good. It is
// built in, stored in the preferences and served by the CDN; GConfigManager owns the copy in use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "avatar/records/avatar_types.h"
#include "engine/core/fields.h"

namespace Pellix {

struct GRoleAnimConfig {
  int animId = 0;
  Gender gender{};
  /// What the partner plays in an action of two avatars; 0 for none.
  int peerAnimId = 0;

  VELMOR_FIELDS(animId, gender, peerAnimId)
};

}  // namespace Pellix

namespace Kivo {

struct AvatarPartConfig {
  static constexpr int RESTYPE_Kivo = 0;
  static constexpr int RESTYPE_FAXIM = 1;

  int part_id = 0;
  /// How many colour areas the part has.
  int color_area = 0;
  /// The part types that wearing it removes, as "{11,12,13}"; empty for none.
  std::string excluded_types_data;
  Gender gender{};
  AvatarPartType type{};
  /// For hair: the variant that is worn under a cap; 0 for none.
  int sub_id = 0;
  std::string name;
  int is_deleted = 0;
  /// The part whose sub_id this one is. Not served: GConfigManager derives it.
  int parent_id = 0;
  int resType = RESTYPE_Kivo;

  VELMOR_FIELDS(part_id, color_area, excluded_types_data, gender, type, sub_id, name, is_deleted, parent_id, resType)
};

struct FacePartConfig {
  int part_id = 0;
  int color_area = 0;
  Gender gender{};
  /// The face part types that wearing it removes, as "{5,6}"; empty for none.
  std::string excluded_types_data;
  FacePartType type{};
  std::string name;
  int is_deleted = 0;

  VELMOR_FIELDS(part_id, color_area, gender, excluded_types_data, type, name, is_deleted)
};

/// A good as the configuration describes it. Times are Unix seconds.
struct GoodItem {
  Gender gender{};
  int64_t good_id = 0;
  int64_t icon_id = 0;
  int64_t offline_ts = 0;
  int64_t online_ts = 0;
  std::vector<int> part_ids;
  /// The mall tab that lists it. Tabs 1 and 2 hold outfits of several parts.
  int tab_type = 0;
  int64_t get_ts = 0;
  int64_t valid_seconds = 0;
  bool disable_color = false;

  std::string ToString() const;

  VELMOR_FIELDS(gender, good_id, icon_id, offline_ts, online_ts, part_ids, tab_type, get_ts, valid_seconds,
                disable_color)
};

/// Palettes of "#rrggbb" texts.
struct MallConfigColors {
  std::vector<std::string> part_rgb_list;
  std::vector<std::string> skin0_rgb_list;
  std::vector<std::string> skin1_rgb_list;

  VELMOR_FIELDS(part_rgb_list, skin0_rgb_list, skin1_rgb_list)
};

struct GRoleMallConfig {
  MallConfigColors colors;
  std::vector<GoodItem> goods;
  std::vector<AvatarPartConfig> parts;
  std::vector<FacePartConfig> faceParts;
  /// A FaceConfig as JSON text.
  std::string faceConfig;
  std::vector<GRoleAnimConfig> anim;

  VELMOR_FIELDS(colors, goods, parts, faceParts, faceConfig, anim)
};

struct GRoleConfig {
  GRoleMallConfig mall;

  VELMOR_FIELDS(mall)
};

}  // namespace Kivo
