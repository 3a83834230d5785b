/*
 * Fills a good from the servers' message and writes goods, prices and activities as log text. The
 * message and the user's bag meet in one record, so filling it leaves the bag's fields alone.
 */
#include "avatar/records/role_good.h"

#include "engine/core/format.h"
#include "kivo/useravatar/useravatar.pb.h"

namespace Pellix {

std::string PriceInfo::ToString() const { return Format("isFree {0}", isFree); }

std::string ActivityInfo::ToString() const { return Format("bizTyp:{0} jumpURL:{1}", bizType, jumpURL); }

}  // namespace Pellix

namespace Kivo {

// getTs, validSeconds and balance are not touched, so a new goods list does not wipe out what the
// bag has put there.
void RoleGood::ConfigWithRsp(const naxel::kivo::useravatar::GoodV2& good) {
  goodId = good.good_id();
  parts.assign(good.parts().begin(), good.parts().end());
  version = good.version();
  offlineTs = good.offline_ts();
  onlineTs = good.online_ts();
  name = good.name();
  iconId = good.icon_id();
  tabType = good.tag_type();
  gender = static_cast<Gender>(good.gender());
  labels.assign(good.labels().begin(), good.labels().end());
  // For a message without a price, protobuf hands out a default one, whose is_free is false.
  priceInfo = {good.price_info().is_free()};
  if (good.has_activity_info()) activityInfo = {good.activity_info().biz_type(), good.activity_info().jump_url()};
}

std::string RoleGood::ToString() const {
  return Format(
      "GoodItem : [gender :{0}, good_id : {1}, icon_id : {2}, offline_ts : {3}, online_ts : {4}, part_ids : [{5}], "
      "tab_type : {6}, priceInfo : {7}, balance:{8}, activityInfo:{9}",
      static_cast<int>(gender), goodId, iconId, offlineTs, onlineTs, Join(parts, ","), tabType, priceInfo, balance,
      activityInfo);
}

}  // namespace Kivo
