// The module's namespaces. Both see the engine's names, and each other's, without a prefix.
#pragma once

namespace Velmor {}

/// Interface widgets, grids and configuration records.
namespace Pellix {}

/// Everything else.
namespace Kivo {
using namespace Velmor;
using namespace Pellix;
}  // namespace Kivo

namespace Pellix {
using namespace Kivo;
}  // namespace Pellix
