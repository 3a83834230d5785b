/*
 * Writes a good of the configuration as one log line, with the gender as its number, so that a
 * value without a name still shows.
 */
#include "avatar/records/role_config.h"

#include "engine/core/format.h"

namespace Kivo {

std::string GoodItem::ToString() const {
  return Format(
      "GoodItem : [gender :{0}, good_id : {1}, icon_id : {2}, offline_ts : {3}, online_ts : {4}, part_ids : [{5}], "
      "tab_type : {6}, get_ts : {7}, valid_seconds : {8}, disable_color : {9}",
      static_cast<int>(gender), good_id, icon_id, offline_ts, online_ts, Join(part_ids, ","), tab_type, get_ts,
      valid_seconds, disable_color);
}

}  // namespace Kivo
