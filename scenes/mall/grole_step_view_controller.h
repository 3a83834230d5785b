// The mall's edit history: the avatar as it was when the mall showed it (step 0), and each model that a later edit
// produced, with the step shown now. It drives the undo, redo and reset buttons, and tells the mall which model to
// put on; it never touches the avatar itself. The handlers are reached only through enabled buttons, so the steps
// stay within bounds.
#pragma once

#include <functional>
#include <vector>

#include "avatar/records/avatar_model.h"
#include "engine/core/component.h"
#include "scenes/mall/views/grole_frame_views.h"

namespace Kivo {

class GRoleStepViewController : public Component {
public:
  /// Each gets the step after the move; reset gets the view's 0.
  using StepHandler = std::function<void(int)>;

  /// The three buttons.
  Ref<GRoleStepView> m_stepView;

  void InitStepVC(StepHandler onPrevViewClick, StepHandler onNextViewClick, StepHandler onRefreshViewClick);

  /// Starts again at this model, without later steps.
  void SetOriginModel(GRoleAvatarModel model);
  /// Drops the steps after the current one, and makes this the current one.
  void SetNewModel(GRoleAvatarModel model);
  void ClearNextModel();

  /// Step 0 is the origin.
  const GRoleAvatarModel& GetAvatarModel(int index) const;
  const GRoleAvatarModel& GetCurrentAvatarModel() const { return GetAvatarModel(m_currentIndex); }
  const GRoleAvatarModel& GetOriginModel() const { return m_originModel; }
  int GetCurrentIndex() const { return m_currentIndex; }
  int GetStepCount() const { return static_cast<int>(m_allModels.size()); }

  void RefershStepView();

protected:
  void OnCreate() override;

private:
  void OnPrev();
  void OnNext();

  StepHandler m_onPrevViewClick;
  StepHandler m_onNextViewClick;
  StepHandler m_onRefreshViewClick;
  /// The steps after the origin, oldest first.
  std::vector<GRoleAvatarModel> m_allModels;
  GRoleAvatarModel m_originModel;
  int m_currentIndex = 0;
};

}  // namespace Kivo
