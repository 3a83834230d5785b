// The mall frame's small views, drawn and wired; the scene places them and hands them their callbacks.
#pragma once

#include "engine/ui/build.h"
#include "scenes/mall/grid/grole_mall_widgets.h"
#include "scenes/mall/views/grole_frame_views.h"

namespace Kivo {

/// Three tabs, named "OOTD", "DIY" and "Face".
Ref<GRoleModeView> AddModeView(const Ui::Parent& parent, std::string name, const Place& place);
/// A round button, named "Sex".
Ref<GRoleSexView> AddSexView(const Ui::Parent& parent, std::string name, const Place& place);
/// Buttons named "Undo", "Redo" and "Reset", in a row.
Ref<GRoleStepView> AddStepView(const Ui::Parent& parent, std::string name, const Place& place);
/// The top band of a panel over the sheet, named "Top": a "Cancel" cross at its left and a "Confirm" tick at its right.
struct PanelTop {
  Ref<Element> band;
  Ref<Button> cancel;
  Ref<Button> confirm;
};
PanelTop AddPanelTop(const Ui::Parent& panel, float height);
/// A plate that turns once a second while it is active.
Ref<GRoleLoadingView> AddLoadingView(const Ui::Parent& parent, std::string name, const Place& place);

}  // namespace Kivo
