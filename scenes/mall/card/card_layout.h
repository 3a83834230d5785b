// The outfit card: five pages of 600 x 960 in a pager that rests on a page, its dots, and the share strip, over a dim
// veil that covers the mall. It starts hidden; the mall shows and hides it.
#pragma once

#include "engine/ui/build.h"
#include "scenes/mall/card/grole_card_view_controller.h"

namespace Kivo {

Ref<GRoleCardViewController> AddOutfitCard(const Ui::Parent& parent);

}  // namespace Kivo
