// The one maker of avatars, and the keeper of the user's own description. A kept-alive singleton, for the main thread.
//
// Each Create function returns at once, with an avatar that is a root of the active scene and not yet dressed. One
// made from a model whose parts are all loaded may be ready by then, but its callbacks come in a later frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "avatar/model/grole.h"
#include "runtime/objects/singleton.h"
#include "runtime/util/event_caller.h"

namespace naxel::kivo::useravatar {
class GetAvatarRsp;
}

namespace Kivo {

struct GRoleEvent {
  static constexpr char AVATAR_SELF_CHANGE[] = "GRoleEvent.AVATAR_SELF_CHANGE";
};

class GRoleManager : public Singleton<GRoleManager> {
public:
  static constexpr char TAG[] = "GRoleManager";
  /// A developer's setting: the allowance of DoInsPartRecord.
  static inline int FRAME_PART_COUNT = 1;

  Ref<GRole> CreateGRole(GRole::RoleType type);
  Ref<GRole> CreateGRoleByUin(uint64_t uid);
  Ref<GRole> CreateGRoleSelf(bool forceRefresh, GRole::RoleType type);
  /// In the look that the servers choose for a new user.
  Ref<GRole> CreateGRoleSelfByGender(Gender gender, GRole::RoleType type);
  void InitRoleSelfByGender(GRole& role, Gender gender);
  Ref<GRole> CreateGRoleByModel(const GRoleAvatarModel& model);
  Ref<GRole> CreateGRoleByOOTdModel(const GRoleOOTDModel& outfit);

  /// Null until one has come for the current account.
  std::shared_ptr<const naxel::kivo::useravatar::GetAvatarRsp> GetSelfCache() const;
  void SetSelfCache(const naxel::kivo::useravatar::GetAvatarRsp& reply);
  /// With `needEvent`, GRoleEvent::AVATAR_SELF_CHANGE follows the reply.
  void refeshSelfCache(bool needEvent);
  EventCaller& GetEventCaller() { return m_eventCaller; }

  std::shared_ptr<const AvatarClothData> GetColliderData() const { return m_colliderData; }

  /// Takes one from this frame's allowance of part instantiations, and gives what there was before.
  int DoInsPartRecord() { return m_restframeInsPartCount > 0 ? m_restframeInsPartCount-- : 0; }

protected:
  void OnCreate() override;
  void OnFrame() override { m_restframeInsPartCount = FRAME_PART_COUNT; }

private:
  void OfferUpdateForUnknownParts(const naxel::kivo::useravatar::Avatar& avatar);

  std::shared_ptr<Template> m_roleTemplate;
  std::shared_ptr<const AvatarClothData> m_colliderData;
  int m_restframeInsPartCount = FRAME_PART_COUNT;
  std::shared_ptr<const naxel::kivo::useravatar::GetAvatarRsp> m_selfCache;
  std::string m_selfCacheUin;
  bool m_hasPopUpateDialog = false;
  EventCaller m_eventCaller;
};

}  // namespace Kivo
