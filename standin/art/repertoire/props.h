// The things that some motions put into the avatar's right hand.

#pragma once

#include "engine/assets/format/bundle_data.h"
#include "standin/art/motion/motion.h"

namespace Standin::Art {

// Adds the template "Prop" if the design has one. Its animator's state "PlayAction" keeps it in the hand.
void AddProp(BundleData& bundle, std::string_view design, const Motion& motion);

}  // namespace Standin::Art
