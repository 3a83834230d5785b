// The environment's part of the start-up lists: the components of kit/environment/ that scene bundles carry, under
// their class names. app/ calls it once, before any bundle loads.
#pragma once

namespace Kivo {

/// Lets bundles carry the components of this folder, under their class names.
void RegisterEnvironmentComponents();

}  // namespace Kivo
