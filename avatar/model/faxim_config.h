// A component that part bundles carry for the tool that made them. Nothing reads it; it is registered only so that
// such bundles load without an unknown component.
#pragma once

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// A label that some part bundles carry for their authoring tool.
struct FaximConfig : Component {
  int gender = 0;
  int avatarid = 0;
  int avatarPartType = 0;
  VELMOR_FIELDS(gender, avatarid, avatarPartType)
};

}  // namespace Kivo
