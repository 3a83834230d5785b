// The small views of the mall's frame: the mode switcher, the sex toggle, the back and finish buttons and the undo,
// redo and reset bar. Each shows a state and reports a tap to its owner through one callback; the owner decides.
// Each wires its own buttons when it is created.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/picture.h"
#include "scenes/mall/mall_types.h"

namespace Pellix {

class GRoleModeView : public Component {
public:
  Ref<SpriteView> ootdImage;
  Ref<SpriteView> diyImage;
  Ref<SpriteView> faceImage;
  Ref<Button> ootdButton;
  Ref<Button> diyButton;
  Ref<Button> faceButton;
  /// Holds "ootdSel", "ootdUnsel", "diySel", "diyUnsel", "faceSel" and "faceUnsel".
  std::shared_ptr<SpriteAtlas> atlas;

  /// Draws, and reports nothing.
  void InitModeView(GRoleMallMode mode, std::function<void(GRoleMallMode)> onModeViewClick);
  // The three buttons. Each reports its mode, also when it is the present one; the callback must be set.
  void ChangeOOTD() { Change(GRoleMallMode::OOTD); }
  void ChangeDIY() { Change(GRoleMallMode::DIY); }
  void ChangeFace() { Change(GRoleMallMode::Face); }
  void RefreshUI();

  GRoleMallMode Mode() const { return m_mode; }

protected:
  void OnCreate() override;

private:
  void Change(GRoleMallMode mode);

  GRoleMallMode m_mode = GRoleMallMode::OOTD;
  std::function<void(GRoleMallMode)> m_onModeViewClick;
};

class GRoleSexView : public Component {
public:
  Ref<SpriteView> iconImage;
  Ref<Button> button;
  std::shared_ptr<Sprite> maleSprite;
  std::shared_ptr<Sprite> femaleSprite;

  void InitSexView(GRoleSex sex, std::function<void(GRoleSex)> onSexViewClicked);
  /// The toggle: the other sex, reported.
  void ChangeSex();
  /// For a gender changed elsewhere: a change is reported and drawn, the present sex does nothing.
  void SetSex(GRoleSex sex);
  void RefreshUI();

  GRoleSex Sex() const { return m_sex; }

protected:
  void OnCreate() override;

private:
  GRoleSex m_sex = GRoleSex::Male;
  std::function<void(GRoleSex)> m_onSexViewClicked;
};

class GRoleMallBackView : public Component {
public:
  Ref<Button> button;

  void InitBackView(std::function<void(int)> onBackViewClick) { m_onBackViewClick = std::move(onBackViewClick); }
  void OnBackButtonClick() const;

protected:
  void OnCreate() override;

private:
  std::function<void(int)> m_onBackViewClick;
};

class GRoleMallFinishView : public Component {
public:
  Ref<Button> button;

  void InitFinishView(std::function<void(int)> onFinishViewClick) {
    m_onFinishViewClick = std::move(onFinishViewClick);
  }
  /// The callback must be set.
  void OnFinishButtonClick() const;

protected:
  void OnCreate() override;

private:
  std::function<void(int)> m_onFinishViewClick;
};

/// Undo, redo and reset. A disabled button does not fire, and its icon is faint.
class GRoleStepView : public Component {
public:
  Ref<SpriteView> m_prevImage;
  Ref<SpriteView> m_nextImage;
  Ref<SpriteView> m_refreshImage;
  Ref<Button> m_prevButton;
  Ref<Button> m_nextButton;
  Ref<Button> m_refreshButton;

  void InitStepView(std::function<void(int)> onPrevViewClick, std::function<void(int)> onNextViewClick,
                    std::function<void(int)> onRefreshViewClick);
  void UpdateStepView(bool prevEnable, bool NextEnable, bool refreshEnable);
  // The three buttons; their callbacks must be set.
  void ChangePrev() const { m_onPrevViewClick(0); }
  void ChangeNext() const { m_onNextViewClick(0); }
  void ChangeRefresh() const { m_onRefreshViewClick(0); }

protected:
  void OnCreate() override;

private:
  std::function<void(int)> m_onPrevViewClick;
  std::function<void(int)> m_onNextViewClick;
  std::function<void(int)> m_onRefreshViewClick;
  bool m_PrevEnable = false;
  bool m_NextEnable = false;
  bool m_RefreshEnable = false;
};

}  // namespace Pellix
