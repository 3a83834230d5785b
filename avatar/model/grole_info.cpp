/*
 * Turns the JSON description into part records, all within the constructor. Each object in
 * "dresses" gives one record, whose type is looked up in the avatar configuration and whose
 * colours come from the areas under its "customized" object. The helpers accept a null parent, so
 * absent objects and fields simply yield empty results.
 */
#include "avatar/model/grole_info.h"

#include "avatar/assets/config_manager.h"
#include "engine/core/error.h"
#include "engine/core/format.h"

namespace Kivo {
namespace {

/// The objects in an object's array of that name; none when there is no such array.
std::vector<const Json*> ObjectsIn(const Json* object, std::string_view name) {
  // The pointers lead into the caller's JSON tree, so they hold only as long as it does.
  std::vector<const Json*> objects;
  const Json* array = object ? object->Find(name) : nullptr;
  if (!array || !array->IsArray()) return objects;
  for (const Json& item : array->AsArray()) {
    if (item.IsObject()) objects.push_back(&item);
  }
  return objects;
}

std::optional<std::string> TextIn(const Json* object, std::string_view name) {
  const Json* text = object ? object->Find(name) : nullptr;
  return text && !text->IsNull() ? std::optional(text->AsString()) : std::nullopt;
}

OrderedMap<int, std::string> ColorsOf(const Json& dress) {
  OrderedMap<int, std::string> colors;
  for (const Json* entry : ObjectsIn(dress.Find("customized"), "color_areas")) {
    // An entry without an area, or with one of 0 or less, is dropped; a missing colour text is
    // kept as an empty string.
    const int area = entry->Find("area") ? static_cast<int>(entry->Find("area")->AsInt64()) : 0;
    if (area > 0 && !colors.try_emplace(area, TextIn(entry, "rgb").value_or("")).second) {
      throw Error(Format("a dress colours its area {0} twice", area));
    }
  }
  return colors;
}

}  // namespace

GRoleInfo::GRoleInfo(const Json& description) : SkinColor(TextIn(description.Find("skin_color"), "argb")) {
  for (const Json* dress : ObjectsIn(&description, "dresses")) {
    // A dress without a "part_id" still gets a record, with id 0, but adds nothing to AvatarIds,
    // so the two lists cannot be paired by index.
    GPartInfo& part = PartInfos.emplace_back();
    if (const Json* id = dress->Find("part_id")) {
      part.AvatarId = AvatarIds.emplace_back(static_cast<int>(id->AsInt64()));
      part.AvatarType = GConfigManager::Instance().GetAvatarConfig(part.AvatarId, true)->type;
    }
    part.Colors = ColorsOf(*dress);
  }
}

}  // namespace Kivo
