// How the tables are loaded, updated and stored. Whatever is damaged, in the preferences or in a reply, is refused
// before it replaces anything.

#include "avatar/assets/config_default.h"
#include "avatar/assets/config_manager.h"
#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/io/web_request.h"
#include "get_resource_service/getresource.pb.h"
#include "kivo/useravatar/goods.pb.h"

namespace Kivo {
namespace {

using avatares::GetSequenceRsp;
using avatares::ResourceRsp;
using useravatar::SyncGoodsListRsp;

constexpr float UPDATE_WAIT_SECONDS = 10;

// A reply that does not parse is still delivered, as far as it was read. These fields follow the lists on the wire.
bool IsWhole(const ResourceRsp& table) { return !table.res_infos().empty() && !table.cdn_url().empty(); }
bool IsWhole(const SyncGoodsListRsp& list) { return !list.lst_ver().empty(); }

/// Nothing when the preference is absent or damaged.
template <class Message>
std::optional<Message> DecodeStored(const char* key, const std::string& text) {
  if (text.empty()) return std::nullopt;
  const auto bytes = FromBase64(text);
  if (Message message; bytes && message.ParseFromString(*bytes) && IsWhole(message)) return message;
  GConfigManager::Log(Format("{0} is damaged and is ignored", key));
  return std::nullopt;
}

void Store(const char* key, const google::protobuf::Message& message) {
  Preferences::SetString(key, ToBase64(message.SerializeAsString()));
  Preferences::Save();
}

ResourceRsp DefaultResources() {
  ResourceRsp table;
  table.ParseFromString(FromBase64(GConfigDefault::default_ResourceStr()).value());
  table.set_cdn_url(Device::Current().cdnUrl);
  table.set_avatar_conf_url(table.cdn_url() + table.avatar_conf_url());
  return table;
}

FaceConfig ParseFaceConfig(const GRoleConfig& config) {
  const std::string_view text = config.mall.faceConfig;
  return FromJson<FaceConfig>(text.empty() ? GConfigDefault::defaule_faceConfig() : text);
}

/// Throws JsonError for a configuration with which no avatar could be dressed.
GRoleConfig ParseRoleConfig(std::string_view text) {
  auto config = FromJson<GRoleConfig>(text);
  if (config.mall.parts.empty()) throw JsonError("there are no parts");
  ParseFaceConfig(config);
  return config;
}

Routine DownloadRoleConfig(std::string url, std::function<void(const GRoleConfig&)> onSuccess,
                           std::function<void(const std::string&)> onFailure) {
  const auto request = WebRequest::Get(std::move(url));
  co_await request;
  if (!request->Succeeded()) {
    GConfigManager::Log("download AvatarConfUrl Error: " + request->Error());
    co_return CallIfSet(onFailure, "download error!");
  }
  GRoleConfig config;
  try {
    config = ParseRoleConfig(request->Body());
  } catch (const JsonError& error) {
    GConfigManager::Log(Format("parse config Error: {0}", error.what()));
    co_return CallIfSet(onFailure, "parse error!");
  }
  CallIfSet(onSuccess, config);
}

bool IsOutfit(const GoodItem& good) { return good.tab_type == 1 || good.tab_type == 2; }

}  // namespace

void GConfigManager::OnCreate() {
  tryRequestResConfigs();
  LoadLocalRoleConfig();
}

void GConfigManager::tryRequestResConfigs() {
  if (m_isRequesting) return;
  if (!m_isUpdateDone) {
    LoadLocalResources();
    SyncGoods();
  }
  CallAfter(UPDATE_WAIT_SECONDS, [this] {
    m_isUpdateDone = true;
    m_isGoodsSyncDone = true;
  });
  m_isRequesting = true;
  Log("tryRequestResConfigs");
  RoleNetwork::GetSequence(Guarded(this, [this](const GetSequenceRsp& latest) { OnSequence(latest); }),
                           Guarded(this, [this](int code, const std::string& message) {
                             FailUpdate(Format("GetSequence error code:{0}msg:{1}", code, message));
                           }));
}

void GConfigManager::TryIsDone() {
  Log(Format("tryIsDone m_tableDone:{0} m_resDone:{1}", m_tableDone, m_resDone));
  if (m_tableDone && m_resDone) m_isRequesting = false;
}

void GConfigManager::FailUpdate(const std::string& error) {
  m_isUpdateDone = true;
  EngineLog::Error(error);
}

void GConfigManager::LoadLocalResources() {
  const std::string text = Preferences::GetString(Resource_Local);
  Log(Format("rspStr {0}", text.size()));
  const auto stored = DecodeStored<ResourceRsp>(Resource_Local, text);
  Log(stored ? "res use localInfo" : "res use default");
  ResolveResources(stored ? *stored : DefaultResources());
  m_storedConfigSeq = m_resRsp->avatar_conf_url_seq();
}

void GConfigManager::ResolveResources(const ResourceRsp& table) {
  m_resRsp = std::make_shared<ResourceRsp>(table);
  m_resDic.clear();
  Log(Format("infoList:{0}", table.res_infos_size()));
  for (const avatares::Resource& resource : table.res_infos()) {
    m_resDic[static_cast<int32_t>(resource.resource_id())] = resource.velmor_url();
  }
  m_resDone = true;
  TryIsDone();
}

/// The stored table claims only the configuration that is stored beside it, so the next start repeats a download that
/// failed.
void GConfigManager::StoreResources() const {
  ResourceRsp table = *m_resRsp;
  table.set_avatar_conf_url_seq(m_storedConfigSeq);
  Store(Resource_Local, table);
}

void GConfigManager::OnSequence(const GetSequenceRsp& latest) {
  Log(Format("seq :{0}:{1} curResSeq:{2}:{3}", latest.resource_upadte_seq(), latest.avatar_conf_url_seq(),
             m_resRsp->resource_upadte_seq(), m_resRsp->avatar_conf_url_seq()));
  if (latest.resource_upadte_seq() == m_resRsp->resource_upadte_seq() &&
      latest.avatar_conf_url_seq() == m_resRsp->avatar_conf_url_seq()) {
    m_isUpdateDone = true;
    return;
  }
  Log("requestRes");
  RoleNetwork::GetResource(Guarded(this, [this](const ResourceRsp& table) { OnResources(table); }),
                           Guarded(this, [this](int code, const std::string& message) {
                             FailUpdate(Format("GetResource error code:{0}msg:{1}", code, message));
                           }));
}

void GConfigManager::OnResources(const ResourceRsp& table) {
  if (!IsWhole(table)) return FailUpdate("GetResource error code:0msg:the table is incomplete");
  ResolveResources(table);
  StoreResources();
  Log("res use net update");
  if (IsReuse <= 0) UpdateRoleConfig();
}

void GConfigManager::LoadLocalRoleConfig() {
  const std::string text = Preferences::GetString(Table_Local);
  Log(Format("tableStr {0}", text.size()));
  if (text.empty()) {
    UseDefaultRoleConfig();
  } else {
    try {
      GRoleConfig stored = ParseRoleConfig(text);
      Log("table use local");
      ResolveRoleConfig(std::move(stored));
    } catch (const JsonError& error) {
      Log(Format("parse table local error:{0}", error.what()));
      return UseDefaultRoleConfig();
    }
  }
  if (IsReuse > 0) UseDefaultRoleConfig();
}

void GConfigManager::UseDefaultRoleConfig() {
  Log("table use default");
  ResolveRoleConfig(FromJson<GRoleConfig>(GConfigDefault::default_config()));
}

/// Records are added and replaced, never removed: an avatar may still wear a part that an update has dropped.
void GConfigManager::ResolveRoleConfig(GRoleConfig config) {
  m_roleConfig = std::make_shared<GRoleConfig>(std::move(config));
  GRoleMallConfig& mall = m_roleConfig->mall;
  Log(Format("tableList:{0}, faceList:{1}", mall.parts.size(), mall.faceParts.size()));

  const auto share = [this]<class Record>(Record& record) { return std::shared_ptr<Record>(m_roleConfig, &record); };
  for (AvatarPartConfig& part : mall.parts) m_avatarConfiDic[part.part_id] = share(part);
  for (const auto& [id, part] : m_avatarConfiDic) {
    if (part->sub_id > 0 && m_avatarConfiDic.contains(part->sub_id)) m_avatarConfiDic.at(part->sub_id)->parent_id = id;
  }
  for (FacePartConfig& part : mall.faceParts) m_faceConfigDic[part.part_id] = share(part);
  for (GRoleAnimConfig& animation : mall.anim) m_animConfigDic[animation.animId] = share(animation);
  for (GoodItem& good : mall.goods) {
    if (!IsOutfit(good) && !good.part_ids.empty()) m_singleMallConfiDic[good.part_ids.front()] = share(good);
  }
  m_faceConfig = std::make_shared<FaceConfig>(ParseFaceConfig(*m_roleConfig));

  // In this order, so that the local copies do not end a check: only a table from the servers allows another.
  TryIsDone();
  m_tableDone = true;
}

void GConfigManager::RequestRoleMalls(std::function<void(const GRoleConfig&)> onSuccess,
                                      std::function<void(const std::string&)> onFailure) {
  StartRoutine(DownloadRoleConfig(m_resRsp->avatar_conf_url(), std::move(onSuccess), std::move(onFailure)));
}

void GConfigManager::UpdateRoleConfig() {
  const auto apply = [this, sequence = m_resRsp->avatar_conf_url_seq()](const GRoleConfig& config) {
    Log(Format("table use net update. tableList:{0}", config.mall.parts.size()));
    ResolveRoleConfig(config);
    Preferences::SetString(Table_Local, ToJson(*m_roleConfig));
    m_storedConfigSeq = sequence;
    StoreResources();
    m_isUpdateDone = true;
  };
  RequestRoleMalls(apply, [this](const std::string& message) {
    FailUpdate(Format("{0} request RoleConfig error in Role. {1}", TAG, message));
  });
}

void GConfigManager::SyncGoods() {
  const auto stored = DecodeStored<SyncGoodsListRsp>(Good_Local, Preferences::GetString(Good_Local));
  const std::string version = stored ? stored->lst_ver() : "";
  Log(stored ? "good version:" + version : "good version is null");
  if (stored) ResolveGoods(*stored);

  const auto onReply = [this, version](bool success, const SyncGoodsListRsp& list) {
    m_isGoodsSyncDone = true;
    if (!success) return;
    Log(Format("good version update {0}:{1}:{2}", version, list.lst_ver(), list.req_ver()));
    if (list.lst_ver() == version || !IsWhole(list)) return;
    Log(Format("good version update {0}:{1}", version, list.lst_ver()));
    Store(Good_Local, list);
    ResolveGoods(list);
  };
  RoleNetwork::SyncGoodsList(version, Guarded(this, onReply));
}

void GConfigManager::ResolveGoods(const SyncGoodsListRsp& list) {
  for (const useravatar::GoodV2& entry : list.goods()) {
    const auto good = std::make_shared<RoleGood>();
    good->ConfigWithRsp(entry);
    m_goods[good->goodId] = good;
    if (!good->parts.empty()) m_pardFree[good->parts.front()] = good->priceInfo.isFree;
  }
}

}  // namespace Kivo
