// What makes a bundle's content sound. The reader and the writer both end here, so whoever holds
// a BundleData that was read may follow its indices and recurse over its nodes without checking.
#pragma once

#include <vector>

#include "engine/assets/format/bundle_data.h"

namespace Velmor {

/// Each node's parent, or NO_INDEX. Throws BundleError unless the nodes form trees of a sane depth.
std::vector<int> FindParents(const std::vector<NodeData>& nodes);

/// Throws BundleError.
void ValidateBundle(const BundleData& bundle);

/// Makes rotations and normals unit length, and each vertex's weights sum to one with no bone
/// named twice. `bundle` must have passed ValidateBundle.
void NormalizeBundle(BundleData& bundle);

}  // namespace Velmor
