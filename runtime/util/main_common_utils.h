// A cap on the screen's resolution, for the developer screens.
#pragma once

#include "runtime/namespaces.h"

namespace Kivo::MainCommonUtils {

inline constexpr float maxWidth = 750;
inline constexpr float maxHeight = 1334;

/// Scales the screen down until it fits maxWidth and maxHeight, but by no smaller a factor than `minSale`.
void ResolveResolution(float minSale);

inline bool isSimulator() { return false; }

}  // namespace Kivo::MainCommonUtils
