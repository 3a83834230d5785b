// The body that clothes are cut for, and how each stretch of it follows the bones. Clothes use the same weights as the
// skin below them, which is what keeps skin from poking through.

#pragma once

#include "standin/art/figure/avatar_skeleton.h"
#include "standin/art/manifest/manifest.h"
#include "standin/art/toolkit/primitives.h"

namespace Standin::Art {

// Paint slots of body parts.
enum BodyLayer { CLOTH_LAYER, BARE_LAYER, GLASS_LAYER };

inline constexpr Paint BARE{.area = 1, .slot = BARE_LAYER};
inline constexpr float NECKLINE = 0.902f;

// The bare torso's cross-section at a height, made wider all round by `ease`.
Ring TorsoRing(Gender gender, float y, float ease = 0);
float LegRadius(float y);

// These move a shape that was lofted around the y axis to the right-hand limb. For an arm, y is minus the distance from
// the shoulder, and x points to the back of the hand.
Shape& OntoArm(Shape& shape);
Shape& OntoLeg(Shape& shape);

// The right limbs, unbound.
Shape BareArm();
Shape BareLeg();
Shape BareHand();

Weights TorsoWeights(Vec3 p);
Weights ArmWeights(Vec3 p);
Weights HandWeights(Vec3 p);
Weights LegWeights(Vec3 p);
// For what hangs around both legs.
Weights SkirtWeights(Vec3 p);

}  // namespace Standin::Art
