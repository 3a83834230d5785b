// The tables that every avatar depends on: where each bundle lies, what each part, face part and animation is, and
// what the mall sells. The stored or built-in copies are in place as soon as the manager is; it then asks the servers
// for newer ones, and whoever needs the latest waits for GetIsUpdateDone. A record that has been handed out stays
// valid when an update replaces it. A kept-alive singleton, for the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "avatar/assets/role_network.h"
#include "avatar/records/face_config.h"
#include "avatar/records/role_config.h"
#include "avatar/records/role_good.h"
#include "engine/core/ordered_map.h"
#include "runtime/objects/singleton.h"

namespace Kivo {

class GConfigManager : public Singleton<GConfigManager> {
public:
  static constexpr char TAG[] = "GConfigManager";
  // The preferences that hold the resource table, the role configuration and the goods list.
  static constexpr char Resource_Local[] = "GConfigManager.Resource_Local_v1";
  static constexpr char Table_Local[] = "GConfigManager.Table_Local";
  static constexpr char Good_Local[] = "GConfigManager.Good_Local";
  /// The resource that every part and face part depends on.
  static constexpr int COMMON_RESOURCE_ID = 11100;

  /// A developer's setting, made before the manager's node becomes active: above 0, the built-in role configuration
  /// stays in use.
  int IsReuse = 0;

  /// True from the end of the first update check, however that ends, and after 10 s at the latest.
  bool GetIsUpdateDone() const { return m_isUpdateDone; }
  /// True once the servers have answered for the goods list, however, and after 10 s at the latest. Whoever reads
  /// the user's bag waits for it, since the bag names goods by their ids alone.
  bool GetIsGoodsSyncDone() const { return m_isGoodsSyncDone; }

  /// Starts an update check, unless the last one has yet to bring a table.
  void tryRequestResConfigs();

  /// Downloads the role configuration that the resource table names, without putting it to use.
  void RequestRoleMalls(std::function<void(const GRoleConfig&)> onSuccess,
                        std::function<void(const std::string& message)> onFailure);

  bool ContainAvatarId(int64_t partId) const;
  bool ContainFaceId(int faceId) const;
  bool ContainMallIconId(int mallIconId) const;

  // These throw Error when the resource table lacks the bundle.
  std::string GetAvatarUrl(int64_t partId) const;
  std::string GetFaceUrl(int faceId) const;
  std::string GetRoomUrl(int roomId) const;
  std::string GetAvatarCommonUrl() const;
  // These log, and give an empty text.
  std::string GetAnimationUrl(const std::string& animationId) const;
  std::string GetMallIconUrl(const std::string& mallIconId) const;

  static std::string getFilePrefix() { return ""; }
  static std::string getPlatformfix() { return "Android"; }

  std::shared_ptr<const GRoleConfig> GetRoleConfig() const;
  std::shared_ptr<const FaceConfig> GetFaceConfig() const { return m_faceConfig; }

  // Each is null for an id without a record.
  /// With `needCheck` it throws Error instead.
  std::shared_ptr<const AvatarPartConfig> GetAvatarConfig(int partId, bool needCheck) const;
  /// With `needCheck` it logs that.
  std::shared_ptr<const FacePartConfig> GetFaceAvatarPartConfig(int faceId, bool needCheck) const;
  std::shared_ptr<const GRoleAnimConfig> GetAnimConfig(int animId) const;
  /// The good that offers this part alone.
  std::shared_ptr<const GoodItem> GetSingleGoodItem(int partId) const;
  std::shared_ptr<RoleGood> GetRoleGood(int64_t goodId) const;

  std::vector<std::shared_ptr<const AvatarPartConfig>> GetAllAvatarPartConfig() const;
  std::vector<std::shared_ptr<RoleGood>> GetAllGoods(int tabId) const;
  /// Whether the good that begins with this part is free.
  bool GetPartFree(int64_t partId) const;

  /// The slots that wearing the part empties. Throws Error for a part without a record.
  std::vector<AvatarPartType> GetAvatarDelPartList(int partId) const;
  /// Likewise, but empty for a face part without a record.
  std::vector<FacePartType> GetFaceDelPartList(int faceId) const;

  static void Log(const std::string& text);

protected:
  void OnCreate() override;

private:
  template <class Record>
  using Records = OrderedMap<int, std::shared_ptr<Record>>;

  std::optional<std::string> FindUrl(const std::string& key) const;
  std::string RequireUrl(const std::string& key) const;

  void LoadLocalResources();
  void ResolveResources(const avatares::ResourceRsp& table);
  void StoreResources() const;
  void OnSequence(const avatares::GetSequenceRsp& latest);
  void OnResources(const avatares::ResourceRsp& table);

  void LoadLocalRoleConfig();
  void UseDefaultRoleConfig();
  void ResolveRoleConfig(GRoleConfig config);
  void UpdateRoleConfig();

  void SyncGoods();
  void ResolveGoods(const useravatar::SyncGoodsListRsp& list);

  void TryIsDone();
  void FailUpdate(const std::string& error);

  std::shared_ptr<const avatares::ResourceRsp> m_resRsp;
  /// The path of each bundle, by resource key.
  std::unordered_map<int64_t, std::string> m_resDic;
  /// The avatar_conf_url_seq of the role configuration that the next start will find.
  int64_t m_storedConfigSeq = 0;

  std::shared_ptr<GRoleConfig> m_roleConfig;
  std::shared_ptr<const FaceConfig> m_faceConfig;
  Records<AvatarPartConfig> m_avatarConfiDic;
  Records<FacePartConfig> m_faceConfigDic;
  Records<GRoleAnimConfig> m_animConfigDic;
  Records<GoodItem> m_singleMallConfiDic;

  OrderedMap<int64_t, std::shared_ptr<RoleGood>> m_goods;
  std::unordered_map<int64_t, bool> m_pardFree;

  bool m_isUpdateDone = false;
  bool m_isGoodsSyncDone = false;
  bool m_isRequesting = false;
  bool m_tableDone = false;
  bool m_resDone = false;
};

}  // namespace Kivo
