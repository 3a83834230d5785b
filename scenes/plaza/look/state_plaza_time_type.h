// The plaza's day phase, which its look, its names and the host follow.
#pragma once

#include <cstdint>

#include "runtime/namespaces.h"

namespace Kivo {

/// Morning from 6 to 17 o'clock, sunset from 17 to 20, and night, the evening, from 20 to 6. 0 until first announced.
enum class StatePlazaTimeType : int32_t { Morning = 1, Sunset = 2, Evening = 3 };

}  // namespace Kivo
