// Samples motions into the clips that bundles carry.

#pragma once

#include "engine/assets/format/bundle_data.h"
#include "standin/art/motion/motion.h"
#include "standin/art/motion/solver.h"

namespace Standin::Art {

// These sample a value from time 0 to `seconds`. `property` is the position or the scale.
Track VectorTrack(std::string path, TrackProperty property, float seconds, const std::function<Vec3(float)>& at);
Track RotationTrack(std::string path, float seconds, const std::function<Quat(float)>& at);
// `at` goes from 0 to 1.
Track ShapeTrack(std::string mesh, std::string shape, float seconds, const std::function<float(float)>& at);

// Drives every bone of the body, so that it blends with any other.
ClipData BodyClip(std::string name, const Motion& motion, const Bulk& bulk = {});

// Drives only the blend shapes that the motion uses, and leaves the rest of a face as its owner made it.
ClipData ExpressionClip(std::string name, const Motion& motion);

// Adds a clip and lists it as the bundle's next asset.
void AddClip(BundleData& bundle, ClipData clip);

}  // namespace Standin::Art
