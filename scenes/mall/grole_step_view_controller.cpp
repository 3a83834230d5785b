/*
 * Keeps a linear undo history as an origin, a list of later models and a current index from 0 to
 * the step count. Each change of the history redraws the buttons, and undo and redo then report
 * the new step to their handlers.
 */
#include "scenes/mall/grole_step_view_controller.h"

#include "engine/core/error.h"

namespace Kivo {

void GRoleStepViewController::OnCreate() {
  if (m_stepView) m_stepView->UpdateStepView(false, false, false);
}

void GRoleStepViewController::InitStepVC(StepHandler onPrevViewClick, StepHandler onNextViewClick,
                                         StepHandler onRefreshViewClick) {
  m_onPrevViewClick = std::move(onPrevViewClick);
  m_onNextViewClick = std::move(onNextViewClick);
  m_onRefreshViewClick = std::move(onRefreshViewClick);
  m_stepView->InitStepView([this](int) { OnPrev(); }, [this](int) { OnNext(); },
                           [this](int value) { CallIfSet(m_onRefreshViewClick, value); });
}

void GRoleStepViewController::SetOriginModel(GRoleAvatarModel model) {
  // Setting the origin discards all the steps, so undo and redo are both off afterwards.
  m_originModel = std::move(model);
  m_allModels.clear();
  m_currentIndex = 0;
  RefershStepView();
}

void GRoleStepViewController::SetNewModel(GRoleAvatarModel model) {
  // Must come before the push: with steps A, B, C and index 1, B and C go, and the new model D
  // becomes step 2 of 2.
  ClearNextModel();
  m_allModels.push_back(std::move(model));
  ++m_currentIndex;
  RefershStepView();
}

void GRoleStepViewController::ClearNextModel() {
  if (m_currentIndex < GetStepCount()) m_allModels.resize(m_currentIndex);
}

const GRoleAvatarModel& GRoleStepViewController::GetAvatarModel(int index) const {
  VELMOR_ASSERT(index >= 0 && index <= GetStepCount());
  // Step n is at n - 1, as the origin is held apart. The reference into the list may dangle once
  // the history changes.
  return index == 0 ? m_originModel : m_allModels[index - 1];
}

void GRoleStepViewController::RefershStepView() {
  if (m_stepView) m_stepView->UpdateStepView(m_currentIndex > 0, m_currentIndex < GetStepCount(), true);
}

void GRoleStepViewController::OnPrev() {
  if (m_currentIndex == 0) return;  // A tap that was under way when the button was disabled.
  --m_currentIndex;
  // Index and buttons are up to date before the handler runs, so GetCurrentAvatarModel already
  // gives the step moved to.
  RefershStepView();
  CallIfSet(m_onPrevViewClick, m_currentIndex);
}

void GRoleStepViewController::OnNext() {
  if (m_currentIndex >= GetStepCount()) return;
  ++m_currentIndex;
  RefershStepView();
  CallIfSet(m_onNextViewClick, m_currentIndex);
}

}  // namespace Kivo
