/*
 * Wires the buttons of the mall's frame views to their handlers. The mode and sex views store the
 * new state, report it to the owner and then redraw; the others only report. The handlers read the
 * callback at the tap, so a view may be created and initialized in either order, as long as both
 * come before the first tap. The mode, finish and step buttons need a set callback, while the back
 * and sex views go through CallIfSet.
 */
#include "scenes/mall/views/grole_frame_views.h"

namespace Pellix {
namespace {

void ShowSprite(const Ref<SpriteView>& image, const SpriteAtlas& atlas, std::string_view name) {
  if (image) image->SetSprite(atlas.GetSprite(name));
}

}  // namespace

void GRoleModeView::OnCreate() {
  if (ootdButton) ootdButton->onClick.Add(this, [this] { ChangeOOTD(); });
  if (diyButton) diyButton->onClick.Add(this, [this] { ChangeDIY(); });
  if (faceButton) faceButton->onClick.Add(this, [this] { ChangeFace(); });
}

// Draws only if the atlas is already there; when it is assigned later, RefreshUI has to be called
// again.
void GRoleModeView::InitModeView(GRoleMallMode mode, std::function<void(GRoleMallMode)> onModeViewClick) {
  m_mode = mode;
  m_onModeViewClick = std::move(onModeViewClick);
  RefreshUI();
}

void GRoleModeView::Change(GRoleMallMode mode) {
  m_mode = mode;
  // A copy, so that a callback which calls InitModeView does not replace the function while it
  // runs. An empty one throws std::bad_function_call, after m_mode has changed but before the
  // redraw.
  const auto callback = m_onModeViewClick;
  callback(mode);
  RefreshUI();
}

void GRoleModeView::RefreshUI() {
  if (!atlas) return;
  const int mode = static_cast<int>(m_mode);
  // Outside 0 to 2 the pictures stay as they were, instead of all three turning to their
  // unselected form.
  if (mode < 0 || mode > 2) return;
  ShowSprite(ootdImage, *atlas, mode == 0 ? "ootdSel" : "ootdUnsel");
  ShowSprite(diyImage, *atlas, mode == 1 ? "diySel" : "diyUnsel");
  ShowSprite(faceImage, *atlas, mode == 2 ? "faceSel" : "faceUnsel");
}

void GRoleSexView::OnCreate() {
  if (button) button->onClick.Add(this, [this] { ChangeSex(); });
}

void GRoleSexView::InitSexView(GRoleSex sex, std::function<void(GRoleSex)> onSexViewClicked) {
  m_sex = sex;
  m_onSexViewClicked = std::move(onSexViewClicked);
  RefreshUI();
}

void GRoleSexView::ChangeSex() {
  m_sex = m_sex == GRoleSex::Female ? GRoleSex::Male : GRoleSex::Female;
  CallIfSet(m_onSexViewClicked, m_sex);
  RefreshUI();
}

// The sex is stored before the report, so a callback that hands the same sex back to SetSex stops
// at the first line instead of looping.
void GRoleSexView::SetSex(GRoleSex sex) {
  if (sex == m_sex) return;
  m_sex = sex;
  CallIfSet(m_onSexViewClicked, m_sex);
  RefreshUI();
}

void GRoleSexView::RefreshUI() {
  if (iconImage) iconImage->SetSprite(m_sex == GRoleSex::Male ? maleSprite : femaleSprite);
}

void GRoleMallBackView::OnCreate() {
  if (button) button->onClick.Add(this, [this] { OnBackButtonClick(); });
}

void GRoleMallFinishView::OnCreate() {
  if (button) button->onClick.Add(this, [this] { OnFinishButtonClick(); });
}

void GRoleStepView::OnCreate() {
  if (m_prevButton) m_prevButton->onClick.Add(this, [this] { ChangePrev(); });
  if (m_nextButton) m_nextButton->onClick.Add(this, [this] { ChangeNext(); });
  if (m_refreshButton) m_refreshButton->onClick.Add(this, [this] { ChangeRefresh(); });
}

void GRoleMallBackView::OnBackButtonClick() const { CallIfSet(m_onBackViewClick, 0); }

void GRoleMallFinishView::OnFinishButtonClick() const {
  const auto callback = m_onFinishViewClick;
  callback(0);
}

void GRoleStepView::InitStepView(std::function<void(int)> onPrevViewClick, std::function<void(int)> onNextViewClick,
                                 std::function<void(int)> onRefreshViewClick) {
  m_onPrevViewClick = std::move(onPrevViewClick);
  m_onNextViewClick = std::move(onNextViewClick);
  m_onRefreshViewClick = std::move(onRefreshViewClick);
}

void GRoleStepView::UpdateStepView(bool prevEnable, bool NextEnable, bool refreshEnable) {
  m_PrevEnable = prevEnable;
  m_NextEnable = NextEnable;
  m_RefreshEnable = refreshEnable;
  const auto show = [](const Ref<Button>& button, const Ref<SpriteView>& image, bool enabled) {
    if (button) button->SetInteractable(enabled);
    // Black in both states; only the alpha, 1 or 0.35, tells them apart.
    if (image) image->SetColor(Color(0, 0, 0, enabled ? 1 : 0.35f));
  };
  show(m_prevButton, m_prevImage, prevEnable);
  show(m_nextButton, m_nextImage, NextEnable);
  show(m_refreshButton, m_refreshImage, refreshEnable);
}

}  // namespace Pellix
