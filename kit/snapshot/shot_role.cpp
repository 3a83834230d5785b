/*
 * Keeps at most one posing avatar and tells when it can be photographed. Both Make overloads end
 * the old double before the new one is created; Adopt then places it and gives it a fresh failure
 * flag, which its error callback sets.
 */
#include "kit/snapshot/shot_role.h"

#include "avatar/model/grole_manager.h"

namespace Kivo {

void ShotRole::Make(const GRoleAvatarModel& model, const Vec3& position, const Ref<Node>& parent) {
  Destroy();
  Adopt(GRoleManager::Instance().CreateGRoleByModel(model), position, parent);
}

void ShotRole::Make(const GRoleOOTDModel& outfit, const Vec3& position, const Ref<Node>& parent) {
  Destroy();
  Adopt(GRoleManager::Instance().CreateGRoleByOOTdModel(outfit), position, parent);
}

void ShotRole::Adopt(Ref<GRole> role, const Vec3& position, const Ref<Node>& parent) {
  m_role = std::move(role);
  if (parent) m_role->GetNode().SetParent(parent);
  m_role->GetNode().SetPosition(position);
  m_failed = std::make_shared<bool>(false);
  m_role->SetErrorCallback([failed = m_failed] { *failed = true; });
}

void ShotRole::Destroy() {
  // The member is emptied before the role is ended, so a second Destroy finds nothing to do.
  if (const Ref<GRole> role = std::exchange(m_role, nullptr)) role->Destroy();
}

Until ShotRole::Settled() const {
  return Until{
      [role = m_role, failed = m_failed] { return *failed || !role || (role->isReady() && role->isPhysicsReady()); }};
}

bool ShotRole::IsUsable() const { return m_role && !*m_failed && m_role->isReady(); }

}  // namespace Kivo
