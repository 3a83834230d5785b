#pragma once

namespace Kivo {

/// Lets bundles carry the components of this folder, under their class names.
void RegisterEnvironmentComponents();

}  // namespace Kivo
