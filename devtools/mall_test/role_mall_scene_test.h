// The developers' mall: the user's own avatar and one of the other gender under one root, switched with the mall's
// sex toggle and turned by a drag high enough on the screen, with inputs that play a motion by id, put on a part by id
// and force a level of detail. GRoleTestView switches between the two avatar modes and brightens the chosen one. The
// scene "RoleMallSceneTest" carries both; nothing else calls them. Main thread only.
#pragma once

#include <functional>

#include "avatar/model/grole.h"
#include "engine/render/light.h"
#include "engine/ui/build.h"
#include "scenes/mall/grole_mall_friend_go.h"
#include "scenes/mall/mall_types.h"
#include "scenes/mall/views/grole_frame_views.h"

namespace Kivo {

/// The mall's two avatar modes.
enum class GRoleAvatarMode { Faxim = 0, Dovrel = 1 };

class RoleMallSceneTest : public Component {
public:
  static constexpr char TAG[] = "RoleMallSceneTest";
  /// The mall's icon atlases that the scene loads first; 4 is not among them.
  static constexpr std::array<int, 7> MALL_ICONS = {2, 3, 5, 6, 7, 8, 9};

  int roleRotateSpeed = 10;
  Ref<GRoleSexView> m_sexView;
  Ref<GRoleMallBackView> m_backView;
  Ref<Light> MainLight;
  Ref<Node> m_mallRoot;
  Ref<Button> m_playButton;
  Ref<TextField> m_animatorText;
  Ref<Button> m_changeAvatarPartButton;
  Ref<TextField> m_changeAvatarPartText;
  Ref<Dropdown> m_LODDropdown;

  /// The one shown, and the two.
  Ref<GRole> Shown() const { return m_role; }
  Ref<GRole> Male() const { return m_male; }
  Ref<GRole> Female() const { return m_female; }
  GRoleSex Sex() const { return m_sex; }

  void BackButtonClick();
  /// Dresses the avatar shown from a model, and waits anew for it to be ready.
  void ChangeAvatar(const GRoleAvatarModel& avatarModel);

  void OnClickPlayAnimator();
  void OnClickChangeAvatarPart();
  void OnLodValueChange(int index);

protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

private:
  Routine InitScene();
  Routine ChangePartFinish();
  Routine PlayWhenReady();
  void InitViews();
  void OnSexChanged(GRoleSex sex);
  void UpdateSexModel();

  Ref<GRole> m_role;
  Ref<GRole> m_male;
  Ref<GRole> m_female;
  GRoleSex m_sex = GRoleSex::Male;
  Ref<GRoleMallFriendGo> m_friendGo;
  RoutineHandle m_changePartFinish;
  GRoleAnimator::Answer m_onPlayBegin;
  GRoleAnimator::Answer m_onPlayEnd;
};

class GRoleTestView : public Component {
public:
  static constexpr char TAG[] = "GRoleTestView";

  Ref<Graphic> faximBgImage;
  Ref<Graphic> dovrelBgImage;

  void InitTestView(GRoleAvatarMode mode, std::function<void(GRoleAvatarMode)> onViewClick);
  /// The other mode, reported.
  void ChangeMode();
  GRoleAvatarMode Mode() const { return m_mode; }

private:
  void Refresh();

  std::function<void(GRoleAvatarMode)> m_onViewClick;
  GRoleAvatarMode m_mode = GRoleAvatarMode::Faxim;
};

}  // namespace Kivo
