/*
 * Turns the manifest into the tables that a client would be sent: the role config as JSON, and the
 * resource list, the goods list and the bag as serialized protobuf messages. Goods builds the one
 * list of goods that the mall config, the goods list and the bag are all filled from, so ids and
 * order agree between them. OfferOf adds the price, sale time and ownership that the manifest does
 * not hold.
 */
#include "standin/art/tables/tables.h"

#include "avatar/records/role_config.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "get_resource_service/getresource.pb.h"
#include "kivo/useravatar/goods.pb.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "standin/art/manifest/face_rig.h"
#include "standin/art/manifest/manifest.h"

namespace Standin::Art {
namespace {

using namespace Kivo;

constexpr int64_t RESOURCE_SEQUENCE = 3354;
constexpr int64_t ROLE_CONFIG_SEQUENCE = 1698751903;
/// From 2020 to 2100.
constexpr int64_t ON_SALE_FROM = 1577836800;
constexpr int64_t ON_SALE_UNTIL = 4102444800;

/// When the users who hold them got the goods that are theirs from the start.
constexpr uint64_t HELD_SINCE = 1672531200;

/// How a good is offered. Most are free, and every user holds one of each.
struct Offer {
  bool free = true;
  bool held = true;
  /// The page that tells how to get it; empty for none.
  std::string_view activity;
  /// Its sale ended a year before the sample content begins.
  bool offSale = false;
};

/// Its id is also that of its icon.
struct Good {
  int id;
  // Zero means that no tab shows it; Goods drops such entries.
  int tab;
  Gender gender;
  // A view of the name in the manifest, whose rows have to outlive the good.
  std::string_view name;
  std::vector<int> parts;
  Offer offer;
};

/// The goods of the market tops by their part, and of official outfits by their id. Those of withdrawn parts are
/// listed as any other.
Offer OfferOf(int part) {
  // Outfits, parts and face parts all pass their ids through this one switch, so an id listed here
  // must not be used by two of these kinds.
  constexpr std::string_view FESTIVAL = "https://act.vexapp.cn/kivo/festival?from=mall";
  switch (part) {
    case 9201:
    // Each case names only what differs from the usual offer: 9202 is free and on sale but not
    // held, and 9204 is free and held but no longer on sale.
    case 9211: return {.free = false, .held = false};
    case 9202:
    case 9212: return {.held = false};
    case 9203:
    case 9213: return {.held = false, .activity = FESTIVAL};
    case 9204:
    case 9214: return {.offSale = true};
    // A mouth that costs something and nobody has.
    case 10072: return {.free = false, .held = false};
    // Official outfits in the bag: one that costs something, and one of an activity.
    case 90102: return {.free = false};
    case 90056: return {.activity = FESTIVAL};
    default: return {};
  }
}

std::vector<Good> Goods() {
  std::vector<Good> goods;
  for (const OutfitRow& row : Outfits()) {
    goods.push_back({row.id, OUTFIT_TAB, row.gender, row.name, row.parts, OfferOf(row.id)});
  }
  for (const PartRow& row : Parts()) {
    // Variants for under a cap are not sold by themselves; the part that they stand in for names
    // them in its capVariant.
    if (!row.underCap && row.forSale) {
      goods.push_back({row.id, TabOf(row.slot), row.gender, row.name, {row.id}, OfferOf(row.id)});
    }
  }
  for (const FaceRow& row : FaceParts()) {
    goods.push_back({row.id, TabOf(row.slot), row.gender, row.name, {row.id}, OfferOf(row.id)});
  }
  // Done once at the end, so that the three loops need not each check whether their slot has a
  // tab.
  std::erase_if(goods, [](const Good& good) { return good.tab == 0; });
  return goods;
}

/// "{11,12}", or nothing.
template <class AnySlot>
std::string ExclusionText(const std::vector<AnySlot>& slots) {
  std::string text;
  for (AnySlot slot : slots) text += (text.empty() ? "{" : ",") + std::to_string(static_cast<int>(slot));
  return text.empty() ? text : text + "}";
}

// Withdrawn parts still get a record, marked as deleted, so their ids can be resolved.
AvatarPartConfig Record(const PartRow& row) {
  return {.part_id = row.id,
          .color_area = static_cast<int>(row.colors.size()),
          .excluded_types_data = ExclusionText(row.excludes),
          .gender = row.gender,
          .type = row.slot,
          .sub_id = row.capVariant,
          .name = std::string(row.name),
          .is_deleted = row.withdrawn ? 1 : 0};
}

FacePartConfig Record(const FaceRow& row) {
  // Face make-up and stickers are drawn through the same map, so each takes the other off.
  std::vector<FaceSlot> excludes;
  if (row.slot == FaceSlot::FaceMakeup) excludes = {FaceSlot::FaceStickers};
  if (row.slot == FaceSlot::FaceStickers) excludes = {FaceSlot::FaceMakeup};
  return {.part_id = row.id,
          .color_area = row.colorAreas,
          .gender = row.gender,
          .excluded_types_data = ExclusionText(excludes),
          .type = row.slot,
          .name = std::string(row.name)};
}

// For an ended sale this is 1577836799, the last second before the other goods go on sale, so the
// two periods do not overlap.
int64_t SaleEnd(const Good& good) { return good.offer.offSale ? ON_SALE_FROM - 1 : ON_SALE_UNTIL; }
// 366 days are 31622400 seconds, so an ended sale began at 1546214400. Its start stays before its
// end.
int64_t SaleStart(const Good& good) { return good.offer.offSale ? ON_SALE_FROM - 366 * 86400 : ON_SALE_FROM; }

// Uses the same two functions for the sale times as GoodsListBytes, so both tables give a good the
// same period.
GoodItem Record(const Good& good) {
  return {.gender = good.gender,
          .good_id = good.id,
          .icon_id = good.id,
          .offline_ts = SaleEnd(good),
          .online_ts = SaleStart(good),
          .part_ids = good.parts,
          .tab_type = good.tab};
}

MallConfigColors Palettes() {
  const std::vector<std::string> parts = {"#b93348", "#e28657", "#f0ca67", "#99dd54", "#69afc5", "#5e82ae",
                                          "#6d61a9", "#9b54bc", "#d95689", "#fafafa", "#bdbdbd", "#403636"};
  const std::vector<std::string> skins = {"#fde0dd", "#f9ccbd", "#f7c1b7", "#f0c0a3", "#dd9f88", "#c68f7d",
                                          "#c9a298", "#b18c7d", "#a8846c", "#a27d76", "#9a6f67", "#7a605f"};
  return {.part_rgb_list = parts, .skin0_rgb_list = skins, .skin1_rgb_list = parts};
}

}  // namespace

std::string RoleConfigText() {
  // The face config is embedded as finished JSON text, so it ends up as a string inside the outer
  // JSON, to be parsed by itself.
  GRoleMallConfig mall{.colors = Palettes(), .faceConfig = FaceConfigText()};
  for (const Good& good : Goods()) mall.goods.push_back(Record(good));
  for (const PartRow& row : Parts()) mall.parts.push_back(Record(row));
  for (const FaceRow& row : FaceParts()) mall.faceParts.push_back(Record(row));
  for (const MotionRow& row : Motions()) mall.anim.push_back({row.id, row.gender, row.peer});
  return ToJson(GRoleConfig{mall});
}

std::string FaceConfigText() { return ToJson(FaceRig()); }

// The result is binary and may hold zero bytes, so it has to be handled by its length and not as a
// C string.
std::string ResourceTableBytes() {
  naxel::kivo::avatares::ResourceRsp table;
  for (const Resource& resource : Resources()) {
    auto& entry = *table.add_res_infos();
    entry.set_resource_id(resource.key);
    entry.set_resource_version(CONTENT_VERSION);
    entry.set_velmor_url(resource.Url());
  }
  table.set_base_dir(std::string(BASE_DIR));
  table.set_client_plat(std::string(PLATFORM));
  table.set_avatar_conf_url("/" + std::string(ROLE_CONFIG_FILE));
  table.set_resource_upadte_seq(RESOURCE_SEQUENCE);
  table.set_avatar_conf_url_seq(ROLE_CONFIG_SEQUENCE);
  return table.SerializeAsString();
}

std::string GoodsListBytes() {
  using namespace naxel::kivo::useravatar;
  SyncGoodsListRsp list;
  for (const Good& good : Goods()) {
    GoodV2& entry = *list.add_goods();
    entry.set_good_id(good.id);
    entry.mutable_parts()->Add(good.parts.begin(), good.parts.end());
    entry.set_version(CONTENT_VERSION);
    // The status is the same for all goods; an ended sale shows only in the two times that follow.
    entry.set_status(GoodV2::ONLINE);
    entry.set_online_ts(SaleStart(good));
    entry.set_offline_ts(SaleEnd(good));
    entry.set_name(std::string(good.name));
    entry.set_icon_id(good.id);
    entry.set_tag_type(good.tab);
    entry.set_gender(static_cast<int>(good.gender));
    entry.mutable_price_info()->set_is_free(good.offer.free);
    // Calling mutable_activity_info is enough to make the field present, so it is left alone for
    // goods without a page.
    if (!good.offer.activity.empty()) {
      entry.mutable_activity_info()->set_biz_type(1);
      entry.mutable_activity_info()->set_jump_url(std::string(good.offer.activity));
    }
    entry.set_bag_visibility(BAG_VISIBILITY_PUBLIC);
  }
  // Has to come last: the hash covers the list as filled so far, with its own field still unset,
  // so the version changes whenever the content does.
  list.set_lst_ver(Velmor::Md5Hex(list.SerializeAsString()));
  return list.SerializeAsString();
}

std::string BagBytes() {
  using namespace naxel::kivo::useravatar;
  GetBagRsp bag;
  for (const Good& good : Goods()) {
    SelfItem& item = *bag.add_self_items();
    item.set_good_id(good.id);
    // A good that is not held still has its entry, with only the id set; its time and balance read
    // as zero.
    if (!good.offer.held) continue;
    item.set_get_ts(HELD_SINCE);
    item.set_balance(1);
  }
  return bag.SerializeAsString();
}

}  // namespace Standin::Art
