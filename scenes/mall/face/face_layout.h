// The face page, for a page 750 wide: the bar of face tabs over their pages of goods, each page with the buttons of
// its panels; the colour and shape panels that the tabs share, over the whole page; and the six views of the head,
// eyes and mouth, for each sex, beside the mall's own view.
#pragma once

#include "engine/motion/virtual_camera.h"
#include "engine/ui/build.h"
#include "scenes/mall/face/grole_face_view_controller.h"

namespace Pellix {

/// `stage` holds the views; `director` moves the mall's camera between them. The views show the face between what
/// covers the screen above and below, in canvas units.
Ref<GRoleFaceViewController> AddFaceMode(const Ui::Parent& parent, std::string name, const Place& place, Node& stage,
                                         Ref<CameraDirector> director, float coveredAbove, float coveredBelow);

}  // namespace Pellix
