// What an avatar tells the things that move its bones: the native bridge, bags, cloth and pose drivers.
#include <algorithm>

#include "avatar/model/drivers/avatar_pose_driver.h"
#include "avatar/model/grole.h"
#include "avatar/model/grole_manager.h"
#include "avatar/model/physics/grole_mesh_physics.h"
#include "avatar/model/physics/kawaii_asset.h"
#include "avatar/model/physics/kawaii_system_cpp.h"

namespace Kivo {

// With no settings listed there is nothing to apply, so an avatar without physics counts as ready
// at once.
bool GRole::isPhysicsReady() const { return m_kawaiiSystem->settingsPaths.empty() || m_kawaiiSystem->Applied(); }

void GRole::SetClothEnabledInternal() {
  m_kawaiiSystem->SetEnabled(m_enableCloth);
  if (m_hasInited && m_isReady) cleanPhysics();
}

void GRole::cleanPhysics() {
  m_kawaiiSystem->settingsPaths.clear();
  m_kawaiiSystem->ResetSkeleton(m_avatar->BoneRoot);
}

void GRole::OnResetPhysics() {
  // The list is rebuilt from nothing, or settings of parts that have been taken off would stay in
  // it.
  cleanPhysics();
  const Ref<RoleAvatarPartComponet> top = GetPart(AvatarPartType::Top);
  const bool hasSurface = top && top->GetPhysicsAsset() && top->GetPhysicsAsset()->meshObj;
  for (const auto& [type, part] : m_avatar->getPartDic()) {
    const Ref<KawaiiAsset> asset = part->GetPhysicsAsset();
    // A part whose asset is marked isSkinDriveBone counts only while the top's asset has a
    // meshObj. Without a top such a part is skipped, but an unmarked part with settings is still
    // listed.
    if (!asset || !asset->kawaiiSettings || (asset->isSkinDriveBone && !hasSurface)) continue;
    m_kawaiiSystem->settingsPaths.push_back(asset->kawaiiSettings);
  }
}

void GRole::OnAfterChangeAvatar() {
  if (m_enableCloth) {
    OnResetPhysics();
  } else {
    // Leaves the settings list empty, which also makes isPhysicsReady true while cloth is off.
    cleanPhysics();
  }
  for (const auto& tracer : GetNode().FindComponents<GRoleMeshPhysics>()) tracer->StartPhysics(*this);
  // Inactive nodes are searched as well, because StartCloth is what switches a cloth's node on.
  for (const auto& cloth : GetNode().FindComponents<Cloth>(Inactive::Include)) StartCloth(*cloth);
  for (const auto& driver : GetNode().FindComponents<AvatarPoseDriver>(Inactive::Include)) {
    driver->InitBind(m_avatar->GetRootNameDic());
  }
}

void GRole::StartCloth(Cloth& cloth) {
  // The collider data is loaded by the first GRoleManager::CreateGRole, so an avatar made any
  // other way must not get here before that.
  m_avatar->SetColliderData(*GRoleManager::Instance().GetColliderData());
  cloth.GetNode().SetActive(true);
  for (const Ref<ClothCollider>& collider : m_avatar->GetColliderList()) {
    // This runs after every change of outfit, and a cloth that stayed on already has these
    // colliders; the count keeps them from piling up.
    if (std::ranges::count(cloth.colliders, collider) == 0) cloth.colliders.push_back(collider);
  }
}

}  // namespace Kivo
