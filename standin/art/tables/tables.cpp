#include "standin/art/tables/tables.h"

#include "avatar/records/role_config.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "get_resource_service/getresource.pb.h"
#include "kivo/useravatar/goods.pb.h"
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

/// Its id is also that of its icon.
struct Good {
  int id;
  int tab;
  Gender gender;
  std::string_view name;
  std::vector<int> parts;
};

/// The mall's tab for a slot; 0 where the mall has none.
int TabOf(Slot slot) {
  switch (slot) {
    case Slot::Hair: return 3;
    case Slot::Top: return 5;
    case Slot::Bottom: return 6;
    case Slot::Shoes: return 7;
    case Slot::Sock: return 8;
    case Slot::Cap:
    case Slot::Glasses:
    case Slot::Glove:
    case Slot::Bag:
    case Slot::RING: return 9;
    default: return 0;
  }
}

int TabOf(FaceSlot slot) { return slot == FaceSlot::Head ? 0 : 10 + static_cast<int>(slot); }

std::vector<Good> Goods() {
  std::vector<Good> goods;
  for (const OutfitRow& row : Outfits()) goods.push_back({row.id, OUTFIT_TAB, row.gender, row.name, row.parts});
  for (const PartRow& row : Parts()) {
    if (!row.underCap && row.forSale) goods.push_back({row.id, TabOf(row.slot), row.gender, row.name, {row.id}});
  }
  for (const FaceRow& row : FaceParts()) goods.push_back({row.id, TabOf(row.slot), row.gender, row.name, {row.id}});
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

AvatarPartConfig Record(const PartRow& row) {
  return {.part_id = row.id,
          .color_area = static_cast<int>(row.colors.size()),
          .excluded_types_data = ExclusionText(row.excludes),
          .gender = row.gender,
          .type = row.slot,
          .sub_id = row.capVariant,
          .name = std::string(row.name)};
}

FacePartConfig Record(const FaceRow& row) {
  // Face make-up and stickers are drawn through the same map, so each takes the other off.
  std::vector<FaceSlot> excludes;
  if (row.slot == FaceSlot::FaceMakeup) excludes = {FaceSlot::FaceStickers};
  if (row.slot == FaceSlot::FaceStickers) excludes = {FaceSlot::FaceMakeup};
  return {.part_id = row.id,
          .color_area = row.slot <= FaceSlot::Pupil ? 1 : 0,
          .gender = row.gender,
          .excluded_types_data = ExclusionText(excludes),
          .type = row.slot,
          .name = std::string(row.name)};
}

GoodItem Record(const Good& good) {
  return {.gender = good.gender,
          .good_id = good.id,
          .icon_id = good.id,
          .offline_ts = ON_SALE_UNTIL,
          .online_ts = ON_SALE_FROM,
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
  GRoleMallConfig mall{.colors = Palettes(), .faceConfig = FaceConfigText()};
  for (const Good& good : Goods()) mall.goods.push_back(Record(good));
  for (const PartRow& row : Parts()) mall.parts.push_back(Record(row));
  for (const FaceRow& row : FaceParts()) mall.faceParts.push_back(Record(row));
  for (const MotionRow& row : Motions()) mall.anim.push_back({row.id, row.gender, row.peer});
  return ToJson(GRoleConfig{mall});
}

std::string FaceConfigText() { return ToJson(FaceRig()); }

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
    entry.set_status(GoodV2::ONLINE);
    entry.set_online_ts(ON_SALE_FROM);
    entry.set_offline_ts(ON_SALE_UNTIL);
    entry.set_name(std::string(good.name));
    entry.set_icon_id(good.id);
    entry.set_tag_type(good.tab);
    entry.set_gender(static_cast<int>(good.gender));
    entry.mutable_price_info()->set_is_free(true);
    entry.set_bag_visibility(BAG_VISIBILITY_PUBLIC);
  }
  list.set_lst_ver(Velmor::Md5Hex(list.SerializeAsString()));
  return list.SerializeAsString();
}

}  // namespace Standin::Art
