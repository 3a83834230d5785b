// The colour panel of the face page, for a page 750 wide: cancel, the zone buttons and confirm along the top; the
// palette or the colour board with its hue strip in the middle; and the switch between them along the bottom.
#pragma once

#include "engine/ui/build.h"
#include "scenes/mall/colour/grole_color_panel.h"

namespace Pellix {

/// Hidden, covering its parent.
Ref<GRoleColorPanelViewController> AddColorPanel(const Ui::Parent& parent, std::string name);

}  // namespace Pellix
