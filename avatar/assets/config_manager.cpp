// The lookups. How the tables are loaded and updated is in config_manager_update.cpp.

#include "avatar/assets/config_manager.h"

#include <sstream>

#include "avatar/assets/role_utils.h"
#include "engine/core/engine_log.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "get_resource_service/getresource.pb.h"
#include "runtime/util/parse_integer.h"

namespace Kivo {
namespace {

// A resource key is written as its kind's prefix and then the id.
constexpr char AVATAR_KEY[] = "10{0}";
// The id follows the two-digit prefix without padding: face 345 becomes "12345". As the prefixes
// differ, keys of two kinds cannot coincide.
constexpr char FACE_KEY[] = "12{0}";
constexpr char ANIMATION_KEY[] = "20{0}";
constexpr char MALL_ICON_KEY[] = "30{0}";
constexpr char ROOM_KEY[] = "40{0}";

/// Reads a list such as "{11,12,13}". `record` names the kind of record for the log.
template <class PartType>
std::vector<PartType> ParseExcludedTypes(const std::string& text, const char* record) {
  // An empty text has no braces to strip, and substr(1) would throw std::out_of_range on it.
  if (text.empty()) return {};
  std::vector<PartType> types;
  // The first and last characters are dropped without a look at what they are. The added comma
  // closes the last piece, so that getline yields it even when empty: "{11,12,13}" gives three
  // pieces, and "{}" gives one empty piece.
  std::istringstream pieces(text.substr(1, text.size() - 2) + ",");
  for (std::string piece; std::getline(pieces, piece, ',');) {
    if (const auto type = ParseInteger<int>(piece)) {
      types.push_back(static_cast<PartType>(*type));
    } else {
      // A piece that is no number is logged with the whole text and left out; the others are still
      // returned.
      RoleUtils::ErrorLog(GConfigManager::TAG, Format("解析屏蔽部位失败 {0}.excluded_types_data:{1}", record, text));
    }
  }
  return types;
}

}  // namespace

void GConfigManager::Log(const std::string& text) { RoleUtils::Log(TAG, text); }

// All bundle addresses come from here. A key that is no number and a key that the table lacks both
// end as nullopt. m_resRsp is dereferenced once a path is found, so it must be set whenever
// m_resDic has entries.
std::optional<std::string> GConfigManager::FindUrl(const std::string& key) const {
  const auto number = ParseInteger<int64_t>(key);
  const auto path = number ? m_resDic.find(*number) : m_resDic.end();
  if (path == m_resDic.end()) return std::nullopt;
  return Format("{0}/{1}/{2}/{3}", m_resRsp->cdn_url(), m_resRsp->base_dir(), m_resRsp->client_plat(), path->second);
}

// For bundles that a caller cannot do without: the missing key goes into the error, prefix
// included.
std::string GConfigManager::RequireUrl(const std::string& key) const {
  if (const auto url = FindUrl(key)) return *url;
  throw Error("pb资源表里缺少id:" + key);
}

// Makes the same lookup as GetAvatarUrl, so true means that GetAvatarUrl would not throw with the
// present table. The face and mall icon checks below work alike.
bool GConfigManager::ContainAvatarId(int64_t partId) const { return FindUrl(Format(AVATAR_KEY, partId)).has_value(); }

bool GConfigManager::ContainFaceId(int faceId) const { return FindUrl(Format(FACE_KEY, faceId)).has_value(); }

bool GConfigManager::ContainMallIconId(int mallIconId) const {
  return FindUrl(Format(MALL_ICON_KEY, mallIconId)).has_value();
}

std::string GConfigManager::GetAvatarUrl(int64_t partId) const { return RequireUrl(Format(AVATAR_KEY, partId)); }

std::string GConfigManager::GetFaceUrl(int faceId) const { return RequireUrl(Format(FACE_KEY, faceId)); }

std::string GConfigManager::GetRoomUrl(int roomId) const { return RequireUrl(Format(ROOM_KEY, roomId)); }

// COMMON_RESOURCE_ID is already a whole key, "11100", and gets no prefix.
std::string GConfigManager::GetAvatarCommonUrl() const {
  const std::string key = std::to_string(COMMON_RESOURCE_ID);
  if (const auto url = FindUrl(key)) return *url;
  throw Error("资源表里缺少id:" + key);
}

// The id is text and goes into the key as it stands. Callers must test for the empty result, as
// nothing is thrown.
std::string GConfigManager::GetAnimationUrl(const std::string& animationId) const {
  const std::string key = Format(ANIMATION_KEY, animationId);
  if (const auto url = FindUrl(key)) return *url;
  Log("资源表里缺少id:" + key);
  return "";
}

std::string GConfigManager::GetMallIconUrl(const std::string& mallIconId) const {
  const std::string key = Format(MALL_ICON_KEY, mallIconId);
  if (const auto url = FindUrl(key)) return *url;
  EngineLog::Error(Format("{0}资源表里缺少id:{1}", TAG, key));
  return "";
}

// Can return null, and logs an error each time it does. A caller that keeps the pointer keeps that
// configuration, even after an update puts another in its place.
std::shared_ptr<const GRoleConfig> GConfigManager::GetRoleConfig() const {
  if (!m_roleConfig) EngineLog::Error(Format("{0} RoleConfig is empty", TAG));
  return m_roleConfig;
}

// needCheck turns a missing record into an exception here, while in GetFaceAvatarPartConfig it
// merely adds a log line and null is still returned.
std::shared_ptr<const AvatarPartConfig> GConfigManager::GetAvatarConfig(int partId, bool needCheck) const {
  auto config = m_avatarConfiDic.value_or(partId);
  if (!config && needCheck) throw Error(Format("avatar配置表里缺少id:{0}", partId));
  return config;
}

std::shared_ptr<const FacePartConfig> GConfigManager::GetFaceAvatarPartConfig(int faceId, bool needCheck) const {
  auto config = m_faceConfigDic.value_or(faceId);
  if (!config && needCheck) Log(Format("face配置表里缺少id:{0}", faceId));
  return config;
}

std::shared_ptr<const GRoleAnimConfig> GConfigManager::GetAnimConfig(int animId) const {
  auto config = m_animConfigDic.value_or(animId);
  if (!config) Log(Format("anim配置表里缺少id:{0}", animId));
  return config;
}

// A part without such a good gives null with no log line, so this can serve as a plain test.
std::shared_ptr<const GoodItem> GConfigManager::GetSingleGoodItem(int partId) const {
  return m_singleMallConfiDic.value_or(partId);
}

// The record is not const and is shared with the manager, so a change made through it is seen by
// everyone who holds the same good.
std::shared_ptr<RoleGood> GConfigManager::GetRoleGood(int64_t goodId) const {
  auto good = m_goods.value_or(goodId);
  if (!good) Log(Format("商城配置表里缺少id:{0}", goodId));
  return good;
}

std::vector<std::shared_ptr<const AvatarPartConfig>> GConfigManager::GetAllAvatarPartConfig() const {
  std::vector<std::shared_ptr<const AvatarPartConfig>> parts;
  for (const auto& [id, part] : m_avatarConfiDic) parts.push_back(part);
  return parts;
}

// Walks the whole goods table, as it is keyed by good and not by tab. A tab without goods gives an
// empty list. Every entry is dereferenced, so m_goods must not hold null.
std::vector<std::shared_ptr<RoleGood>> GConfigManager::GetAllGoods(int tabId) const {
  std::vector<std::shared_ptr<RoleGood>> goods;
  for (const auto& [id, good] : m_goods) {
    if (good->tabType == tabId) goods.push_back(good);
  }
  return goods;
}

// An unknown part is logged and counts as not free.
bool GConfigManager::GetPartFree(int64_t partId) const {
  if (const auto entry = m_pardFree.find(partId); entry != m_pardFree.end()) return entry->second;
  Log(Format("商城配置表里缺少部件id:{0}", partId));
  return false;
}

// The result is dereferenced at once, which holds only because needCheck is true and a missing
// record throws first.
std::vector<AvatarPartType> GConfigManager::GetAvatarDelPartList(int partId) const {
  return ParseExcludedTypes<AvatarPartType>(GetAvatarConfig(partId, true)->excluded_types_data, "avatarConfig");
}

std::vector<FacePartType> GConfigManager::GetFaceDelPartList(int faceId) const {
  const auto config = GetFaceAvatarPartConfig(faceId, true);
  // Null is possible here despite needCheck, so a missing record is read as an empty text, which
  // the parser turns into an empty list.
  return ParseExcludedTypes<FacePartType>(config ? config->excluded_types_data : "", "faceConfig");
}

}  // namespace Kivo
