// The outfit page as the mall lays it out: a bar of three tabs across its top and the tabs below it, the user's
// outfits with the share history over them, the official ones, and the lookup by code.
#pragma once

#include "engine/ui/build.h"
#include "scenes/mall/outfits/grole_ootd_view_controller.h"

namespace Kivo {

/// `place` is the page's area, below the mode tabs, and `height` its height. The page starts hidden.
Ref<GRoleOOTDViewController> AddOutfitMode(const Ui::Parent& parent, std::string name, const Place& place,
                                           float height);

}  // namespace Kivo
