/*
 * Makes avatars from one shared template and sets each on its way to being dressed, either from a
 * server reply or from a model given by the caller. It also keeps the latest description of the
 * user together with the account it was stored under. Starting the singleton asks for the
 * configuration and for a first description, without announcing the latter.
 */
#include "avatar/model/grole_manager.h"

#include "avatar/assets/config_manager.h"
#include "avatar/assets/role_network.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "runtime/bridge/account.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/log/log.h"

namespace Kivo {

void GRoleManager::OnCreate() {
  GConfigManager::Instance().tryRequestResConfigs();
  refeshSelfCache(false);
}

Ref<GRole> GRoleManager::CreateGRole(GRole::RoleType type) {
  // The first avatar made loads both assets, and later ones reuse them. GetColliderData is
  // therefore null until this has run, while GRole::StartCloth dereferences it.
  if (!m_roleTemplate) {
    m_roleTemplate = Resources::Load<Template>("Role/GRole");
    m_colliderData = Resources::Load<AvatarClothData>("AvatarColliderData");
  }
  const Ref<GRole> role = m_roleTemplate->Instantiate()->GetComponent<GRole>();
  role->SetRoleType(type);
  return role;
}

Ref<GRole> GRoleManager::CreateGRoleByUin(uint64_t uid) {
  const Ref<GRole> role = CreateGRole(GRole::RoleType::Source);
  role->initWithUid(uid);
  return role;
}

Ref<GRole> GRoleManager::CreateGRoleSelf(bool forceRefresh, GRole::RoleType type) {
  const Ref<GRole> role = CreateGRole(type);
  role->initWithSelf(forceRefresh);
  return role;
}

Ref<GRole> GRoleManager::CreateGRoleSelfByGender(Gender gender, GRole::RoleType type) {
  const Ref<GRole> role = CreateGRole(type);
  InitRoleSelfByGender(*role, gender);
  return role;
}

void GRoleManager::InitRoleSelfByGender(GRole& role, Gender gender) {
  // The avatar may be destroyed before the reply comes, so the lambda holds a Ref and tests it
  // first.
  const auto onReply = [role = Ref(role)](const useravatar::GetAvatarRsp& reply) {
    if (!role || !reply.has_avatar()) return;
    Log::d(TAG, "GetAvatarByGender DressListSize:{0}", reply.avatar().dresses_size());
    role->changeAvatarSelf(reply.avatar());
  };
  RoleNetwork::GetAvatarByGender(gender, onReply, [](auto&&...) { Log::e(TAG, "GetAvatarByGender fail"); });
}

Ref<GRole> GRoleManager::CreateGRoleByModel(const GRoleAvatarModel& model) {
  const Ref<GRole> role = CreateGRole(GRole::RoleType::Dov1);
  role->ForceLod(0);
  role->ChangeAvatarByAvatarModel(model);
  return role;
}

Ref<GRole> GRoleManager::CreateGRoleByOOTdModel(const GRoleOOTDModel& outfit) {
  const Ref<GRole> role = CreateGRole(GRole::RoleType::Dov1);
  role->ForceLod(0);
  role->ChangeAvatarByOOTDModel(outfit);
  return role;
}

std::shared_ptr<const useravatar::GetAvatarRsp> GRoleManager::GetSelfCache() const {
  // Compared at each read, so that after a switch of account the former user's description is no
  // longer handed out, though it stays stored until the next reply.
  return m_selfCacheUin == Account::CurrentUin() ? m_selfCache : nullptr;
}

void GRoleManager::SetSelfCache(const useravatar::GetAvatarRsp& reply) {
  // A new object each time: whoever still holds the earlier pointer keeps an unchanged
  // description.
  m_selfCache = std::make_shared<useravatar::GetAvatarRsp>(reply);
  m_selfCacheUin = Account::CurrentUin();
  // The flag goes up with the first description stored, whether or not the dialog is then needed,
  // so later descriptions are not checked.
  if (!std::exchange(m_hasPopUpateDialog, true)) OfferUpdateForUnknownParts(reply.avatar());
}

void GRoleManager::OfferUpdateForUnknownParts(const useravatar::Avatar& avatar) {
  const auto isKnown = [](const auto& dress) {
    return GConfigManager::Instance().GetAvatarConfig(static_cast<int>(dress.part_id()), false) != nullptr;
  };
  // A single unknown part is enough for the dialog. An avatar with no dresses counts as wholly
  // known, and one with a version of 0 or less is passed over.
  if (avatar.version() <= 0 || std::ranges::all_of(avatar.dresses(), isKnown)) return;
  RoleUtils::Log(TAG, "velmor call needPopUpdateDialog");
  NativeBridge::Call("CommonUI", "needPopUpdateDialog");
}

void GRoleManager::refeshSelfCache(bool needEvent) {
  RoleUtils::Log(TAG, "refeshSelfCache");
  const auto onReply = [this, needEvent](const useravatar::GetAvatarRsp& reply) {
    if (!reply.has_avatar()) return;
    // Stored before the event goes out, so that listeners calling GetSelfCache get the new
    // description.
    SetSelfCache(reply);
    if (needEvent) m_eventCaller.DispatchEvent(GRoleEvent::AVATAR_SELF_CHANGE);
  };
  RoleNetwork::GetAvatar(Guarded(this, onReply), nullptr);
}

}  // namespace Kivo
