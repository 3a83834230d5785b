// Has all the parts of an avatar change their level of detail together, by merging the group that each one brings
// into the avatar's own two-level group.
#pragma once

#include "avatar/model/grole_friend_go.h"
#include "engine/render/lod_group.h"

namespace Kivo {

class RoleAvatar;

class GRoleLodCom : public Component {
public:
  void InitData(RoleAvatar& avatar, GRoleFriendGo& friendGo);

  /// Takes effect at the next refresh, or when the avatar is next shown.
  void ForceLod(int level) { m_forLodIndex = level; }

  /// Merges within this call or, without `isSync`, one group a frame.
  void refreshLod(bool isSync);
  void StopLodChange() { m_refreshRoutine.Stop(); }

protected:
  void OnEnable() override;

private:
  Routine refreshLodCInternal(bool isSync);

  Ref<LodGroup> Lod;
  Ref<GRoleFriendGo> m_friendGo;
  RoutineHandle m_refreshRoutine;
  int m_forLodIndex = LodGroup::AUTOMATIC;
};

}  // namespace Kivo
