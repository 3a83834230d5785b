// The quick step's outfit picker. It lists the presets of an avatar's gender, and puts on it the one that is tapped.
#pragma once

#include "avatar/assets/resource_request.h"
#include "avatar/model/grole.h"
#include "scenes/register/picker/register_selected_view.h"

namespace Kivo {

class RegisterSelectedViewController : public Component {
public:
  static constexpr char TAG[] = "RegisterSelectedViewController";

  Ref<RegisterSelectedView> m_selectedView;
  Ref<RegisterInspectView> m_inspectView;

  /// Starts it afresh. The callback gets the position of a preset once the avatar wears it: of several quick picks,
  /// only the last.
  void InitViewController(Ref<GRole> role, int selectedIndex, std::function<void(int index)> changePartCallBack);
  /// The new avatar gets its own gender's preset at the selected position. Ignored while the picker is not shown.
  void ChangeRole(Ref<GRole> role);
  /// While it is false, taps are ignored.
  void SetCanChangePart(bool canChangePart) { m_selectedView->SetCanChangePart(canChangePart); }
  /// For when the user leaves it: a pick that is not worn by now is never reported.
  void StopWaiting();

  /// Worn or not. The picker must have been started.
  const RegisterSelectedModel& Selected() const { return Models().at(m_selectedIndex); }

protected:
  void OnDestroy() override { StopWaiting(); }

private:
  const RegisterSelectedModels& Models() const { return RegisterUtils::GetSelectedModels(m_role->GetGender()); }
  Routine ShowOnceIconsAreLoaded();
  void StartShowBaseUI();
  void Pick(int index);
  void ChangePart();
  Routine ReportOnceWorn();
  void RefreshBaseUI() { m_selectedView->ShowSelection(m_selectedIndex, m_dressing.IsRunning()); }

  Ref<GRole> m_role;
  int m_selectedIndex = 0;
  std::function<void(int index)> m_changePartCallBack;
  RetainedRequest<SpriteAtlas> m_atlas;
  RoutineHandle m_iconLoading;
  RoutineHandle m_dressing;
};

}  // namespace Kivo
