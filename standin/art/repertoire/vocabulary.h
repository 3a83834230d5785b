// The grips, arms, feet, faces and stances that motions are put together from.

#pragma once

#include "standin/art/manifest/manifest.h"
#include "standin/art/motion/motion.h"

namespace Standin::Art {

// A value of 1 curls a finger and 0 leaves it straight: FIST is all ones, while POINTING has 0 in
// second place for the finger that points. OPEN and PEACE alone give a fifth value.
inline constexpr Grip OPEN{-0.3f, 0, 0, 0, 0.6f};
inline constexpr Grip FLAT{0.1f, 0.05f, 0.05f, 0.05f};
inline constexpr Grip CUPPED{0.4f, 0.4f, 0.45f, 0.5f};
inline constexpr Grip FIST{1, 1, 1, 1};
inline constexpr Grip POINTING{0.8f, 0, 1, 1};
inline constexpr Grip PEACE{1, 0, 0, 1, 1};
inline constexpr Grip THUMB_OUT{-1, 1, 1, 1};

// Directions, not of unit length. Like the arms below they are written for one side and used for
// both, with +x pointing away from the body.
inline constexpr Vec3 ELBOW_DOWN{0.5f, -1, -0.1f};
inline constexpr Vec3 ELBOW_OUT{1, -0.2f, -0.3f};

// Gives only the wrist's place; the other members keep their defaults.
inline const Arm HANGING{{0.208f, 0.586f, 0.025f}};
// Clear of a skirt, with the hand turned out.
inline const Arm DAINTY{{0.24f, 0.602f, 0.02f}, {-0.5f, -1, 0}, {0, -0.3f, -1}, {0.5f, -0.1f, 0.05f}};
inline const Arm ON_HIP{{0.17f, 0.672f, 0.005f}, {-1, -0.3f, 0}, ELBOW_OUT, {-0.35f, -0.65f, 0.7f}, CUPPED};
// Below a backpack, and on top of a full skirt.
inline const Arm BEHIND_BACK{{0.112f, 0.62f, -0.14f}, -AXIS_Z, {1, 0, -0.3f}, {-0.7f, -0.55f, -0.3f}};
inline const Arm SPREAD{{0.355f, 0.715f, 0.03f}, -AXIS_Y, {0, -0.5f, -1}, {0.7f, 0.2f, 0}, OPEN};
inline const Arm SWUNG_BACK{{0.22f, 0.63f, -0.11f}, {-0.7f, -0.3f, 0.6f}};
// The zero vector fills the fourth place so that the grip can follow, since these values go by
// position.
inline const Arm GATHERED{{0.11f, 0.77f, 0.16f}, {-0.7f, -0.7f, 0}, ELBOW_DOWN, Vec3(0), FIST};
inline const Arm RAISED{{0.325f, 0.965f, 0.1f}, AXIS_Z, ELBOW_DOWN, {0.2f, 0.8f, 0}, OPEN};
inline const Arm ALOFT{{0.31f, 1.075f, 0.07f}, {-0.3f, 0, 1}, {1, -0.6f, -0.2f}, Vec3(0), FIST};
inline const Arm OFFERING{{0.335f, 0.775f, 0.13f}, {0, 1, 0.5f}, {0, -1, -0.4f}, {0.9f, 0.1f, 0.3f}, OPEN};
inline const Arm PEACE_SIGN{{0.215f, 0.925f, 0.165f}, AXIS_Z, ELBOW_DOWN, {0.15f, 1, 0.1f}, PEACE};
inline const Arm UNDER_CHIN{{0.05f, 0.87f, 0.16f}, {-0.6f, 0.7f, -0.3f}, {0.3f, -1, 0.2f}, {0.8f, 0.6f, 0.1f}, FLAT};
inline const Arm ACROSS_WAIST{{0, 0.7f, 0.125f}, -AXIS_Z, {0.8f, -0.6f, 0.3f}, Vec3(0), CUPPED};

// The place comes first, then the lean. A negative first lean value raises the toes, as in
// ON_HEEL, and a positive one raises the heel, as in ON_TOE and further in KICKED_UP.
inline constexpr Foot APART{{0.115f, 0, 0}, {0, 16, 0}};
inline constexpr Foot TOGETHER{{0.056f, 0, 0}, {0, -2, 0}};
inline constexpr Foot ON_HEEL{{0.15f, 0, 0.11f}, {-26, 28, 0}};
inline constexpr Foot ON_TOE{{0.115f, 0, -0.07f}, {34, -14, 0}};
inline constexpr Foot KICKED_UP{{0.17f, 0.17f, -0.21f}, {95, -32, 0}};

// Named members must come in the order in which Expression declares them, and those left out keep
// their defaults. The two corners are separate, which lets SMUG lift just the right one.
inline constexpr Expression CONTENT{.leftCorner = 0.5f, .rightCorner = 0.5f};
inline constexpr Expression ABSORBED{
    .leftCorner = 0.5f, .rightCorner = 0.5f, .raisedBrows = 0.3f, .worriedBrows = 0.4f};
inline constexpr Expression HAPPY{.laugh = 0.8f, .raisedBrows = 0.4f};
inline constexpr Expression JOYFUL{.smilingEyes = 1, .laugh = 1, .raisedBrows = 0.5f};
inline constexpr Expression BLISSFUL{.smilingEyes = 1, .leftCorner = 0.7f, .rightCorner = 0.7f};
inline constexpr Expression WINKING{.wink = 1, .laugh = 0.7f, .raisedBrows = 0.3f};
inline constexpr Expression SMUG{.softEyes = 0.7f, .rightCorner = 1, .boldBrows = 0.3f};
inline constexpr Expression BOLD{.grin = 1, .boldBrows = 0.45f};
inline constexpr Expression CURIOUS{.wideEyes = 0.6f, .oh = 0.8f, .raisedBrows = 0.9f};
inline constexpr Expression EYES_SHUT{.blink = 1};

// She stands with her feet closer together and almost straight (0.06, turned by 1); he has them at
// 0.078, turned by 11.
inline Pose Standing(Gender gender) {
  return gender == Gender::Female ? Pose().Arms(DAINTY).Feet({{0.06f, 0, 0}, {0, 1, 0}})
                                  : Pose().Arms(HANGING).Feet({{0.078f, 0, 0}, {0, 11, 0}});
}

// The weight on the right leg, or below 0 on the left: the hip rises, and the shoulders and the head make up for it.
inline Pose WeightOn(const Pose& pose, float side) {
  // At side 1 the leans are -5, 8 and -2. They add up to 1, so the head ends almost upright; side
  // 0.5 halves them all.
  return pose.Hips({0.028f * side, 0, 0}, {0, 0, -5 * side}).Chest({0, 0, 8 * side}).Head({0, 0, -2 * side});
}

// Gathering for a spring.
inline Pose Crouching(const Pose& pose, float depth = 0.05f) {
  // The hips go back as they sink, which keeps the weight over the feet. The default depth of 0.05
  // moves them 0.05 down and 0.02 back, with a lean of 8 for the hips and 5 for the chest.
  return pose.Hips({0, -depth, -0.4f * depth}, {160 * depth, 0, 0}).Chest({100 * depth, 0, 0}).Head({4, 0, 0});
}

}  // namespace Standin::Art
