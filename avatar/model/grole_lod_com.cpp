/*
 * Moves the renderers of the parts' groups into the avatar's own group. The merge runs as a
 * routine of the friend component and builds its levels in a local copy, which replaces the real
 * ones in a single step at the end.
 */
#include "avatar/model/grole_lod_com.h"

#include "avatar/model/role_avatar.h"

namespace Kivo {

void GRoleLodCom::InitData(RoleAvatar& avatar, GRoleFriendGo& friendGo) {
  Lod = avatar.ViewRoot->GetComponent<LodGroup>();
  m_friendGo = friendGo;
}

void GRoleLodCom::OnEnable() {
  if (Lod) Lod->forcedLevel = m_forLodIndex;
}

void GRoleLodCom::refreshLod(bool isSync) {
  StopLodChange();
  if (m_friendGo) m_refreshRoutine = m_friendGo->StartRoutine(refreshLodCInternal(isSync));
}

Routine GRoleLodCom::refreshLodCInternal(bool isSync) {
  // The avatar's group must have two levels or more, or this range would run past its end.
  std::vector<LodLevel> levels(Lod->levels.begin(), Lod->levels.begin() + 2);
  for (const Ref<LodGroup>& group : GetNode().FindComponents<LodGroup>(Inactive::Include)) {
    // A group found at the start may be gone after a frame's wait, and the avatar's own group must
    // not be destroyed with the rest.
    if (!group || group == Lod) continue;
    if (group->levels.size() >= levels.size()) {
      for (size_t i = 0; i < levels.size(); ++i) {
        std::ranges::copy(group->levels[i].renderers, std::back_inserter(levels[i].renderers));
      }
    }
    group->DestroyNow();
    if (!isSync) co_await NextFrame{};
  }
  for (LodLevel& level : levels) std::erase(level.renderers, nullptr);
  Lod->levels = std::move(levels);
  Lod->forcedLevel = m_forLodIndex;
}

}  // namespace Kivo
