#include "standin/art/motion/solver.h"

namespace Standin::Art {
namespace {

constexpr Vec3 RESTING_PALM{ARM_DIRECTION.y, -ARM_DIRECTION.x, 0};
constexpr float THIGH_LENGTH = HIP.y - KNEE.y, CALF_LENGTH = KNEE.y - ANKLE.y;
constexpr float HAND_THICKNESS = 0.02f;

struct SideBones {
  std::string_view clavicle, upperArm, lowerArm, hand, thumb, index, middle, ring, thigh, calf, foot;
};

constexpr SideBones SIDES[] = {
    {"clavicle_L", "upperarm_L", "lowerarm_L", "hand_L", "thumb_L", "index_L", "middle_L", "ring_L", "thigh_L",
     "calf_L", "foot_L"},
    {"clavicle_R", "upperarm_R", "lowerarm_R", "hand_R", "thumb_R", "index_R", "middle_R", "ring_R", "thigh_R",
     "calf_R", "foot_R"},
};

Vec3 Rest(std::string_view bone) { return AvatarSkeleton()[bone].position; }
Vec3 Across(Vec3 vector, Vec3 axis) { return Unit(vector - axis * glm::dot(vector, axis)); }

/// Limbs are solved as right ones. These take what belongs to a side there and back.
Vec3 Sided(Side side, Vec3 v) { return side == RIGHT ? v : Vec3(-v.x, v.y, v.z); }
Quat Sided(Side side, Quat q) { return side == RIGHT ? q : Quat(q.w, q.x, -q.y, -q.z); }

/// The directions of two bones in a row that reach for `target`, or as near as they can, bending towards `bend`.
std::pair<Vec3, Vec3> Reach(Vec3 target, float first, float second, Vec3 bend) {
  const Vec3 direction = Unit(target);
  const float distance = Clamp(glm::length(target), 0.3f * first, (first + second) * 0.9995f);
  const float along = (first * first - second * second + distance * distance) / (2 * distance);
  const Vec3 joint = direction * along + Across(bend, direction) * std::sqrt(first * first - along * along);
  return {Unit(joint), Unit(direction * distance - joint)};
}

/// The way out of an ellipsoid around the origin; zero for a point that is outside.
Vec3 WayOut(Vec3 point, Vec3 radii) {
  const float depth = glm::length(point / (radii + HAND_THICKNESS));
  return depth < 1 ? point / depth - point : Vec3(0);
}

/// A foot that rolls does so on its toes or on its heel.
Vec3 Ankle(const Foot& foot) {
  const Vec3 pivot = AXIS_Z * (foot.lean.x > 0 ? 0.085f : -0.035f);
  return foot.at + About(AXIS_Y, foot.lean.y) * (pivot + About(AXIS_X, foot.lean.x) * (AXIS_Y * ANKLE.y - pivot));
}

class Solver {
public:
  Solver(const Pose& pose, const Bulk& bulk) : m_pose(pose), m_bulk(bulk) {}

  Placements Run() {
    m_bones["root"] = {};
    PoseTrunk();
    for (Side side : {LEFT, RIGHT}) {
      PoseLeg(side);
      PoseArm(side);
      PoseFingers(side);
    }
    const Quat facing = About(AXIS_Y, m_pose.facing);
    for (auto& [name, bone] : m_bones) bone = {m_pose.place + facing * bone.position, facing * bone.turn};
    return std::move(m_bones);
  }

private:
  /// Where a point that goes with `bone` has got to.
  Vec3 Carried(std::string_view bone, Vec3 point) const {
    return m_bones.at(bone).position + m_bones.at(bone).turn * (point - Rest(bone));
  }

  void Set(std::string_view bone, Quat turn) {
    m_bones[bone] = {Carried(AvatarSkeleton()[bone].parent, Rest(bone)), turn};
  }
  void Bend(std::string_view bone, Quat turn) { Set(bone, m_bones.at(AvatarSkeleton()[bone].parent).turn * turn); }

  /// How far the hips must come down for the feet to be where they should.
  float Sinking() const {
    constexpr float LEG = THIGH_LENGTH + CALF_LENGTH, MOST = 0.08f;
    float sinking = 0;
    for (Side side : {LEFT, RIGHT}) {
      const Vec3 leg = Carried("pelvis", Rest(SIDES[side].thigh)) - Sided(side, Ankle(m_pose.feet[side]));
      sinking = std::max(sinking, leg.y - std::sqrt(std::max(LEG * LEG - leg.x * leg.x - leg.z * leg.z, 0.0f)));
    }
    return std::min(sinking, MOST);
  }

  void PoseTrunk() {
    m_bones["pelvis"] = {Rest("pelvis") + m_pose.shift, Rotation(m_pose.hips)};
    m_bones["pelvis"].position.y -= Sinking();
    Bend("spine", Rotation(m_pose.chest * 0.5f));
    Bend("chest", Rotation(m_pose.chest * 0.5f));
    Bend("neck", Rotation(m_pose.head * 0.4f));
    Bend("head", Rotation(m_pose.head * 0.6f));
  }

  void PoseLeg(Side side) {
    const SideBones& names = SIDES[side];
    const Foot& foot = m_pose.feet[side];
    const Vec3 target = Ankle(foot) - Sided(side, Carried("pelvis", Rest(names.thigh)));
    // The knee points between the hips' way and the toes'.
    const Quat hips = Sided(side, m_bones.at("pelvis").turn);
    const Vec3 hinge = Across(hips * AXIS_X * 0.6f + Rotation({0, foot.lean.y, foot.lean.z}) * AXIS_X, Unit(target));
    const auto [thigh, calf] = Reach(target, THIGH_LENGTH, CALF_LENGTH, glm::cross(target, hinge));
    const auto along = [&](Vec3 bone) { return glm::quat_cast(glm::mat3(hinge, -bone, glm::cross(bone, hinge))); };
    Set(names.thigh, Sided(side, along(thigh)));
    Set(names.calf, Sided(side, along(calf)));
    Set(names.foot, Sided(side, Rotation(foot.lean)));
  }

  /// Takes and gives a right arm's terms.
  Vec3 WayOutOfBody(Side side, Vec3 point) const {
    const Quat chest = m_bones.at("chest").turn, head = m_bones.at("head").turn;
    const Vec3 fromHead = Carried("chest", Sided(side, point)) - Carried("head", HEAD_CENTRE);
    const Vec3 outOfHead = glm::inverse(chest) * head * WayOut(glm::inverse(head) * fromHead, m_bulk.head);
    const Vec3 fromSpine = point - AXIS_Y * Clamp(point.y, 0.5f, 0.8f);
    return Sided(side, outOfHead) + WayOut(fromSpine, {m_bulk.trunk.x, 0.08f, m_bulk.trunk.y});
  }

  void PoseArm(Side side) {
    const Arm& arm = m_pose.arms[side];
    // The shoulder goes a little way with a hand that is high up or far forward.
    const Quat shrug =
        About(AXIS_Z, 20 * Ramp(0.75f, 1.15f, arm.wrist.y)) * About(AXIS_Y, -16 * Ramp(0, 0.3f, arm.wrist.z));
    const Vec3 shoulder = Rest("clavicle_R") + shrug * (SHOULDER - Rest("clavicle_R"));

    Vec3 wrist = arm.wrist, upper, lower, fingers;
    for (int round = 0; round < 4; ++round) {
      std::tie(upper, lower) = Reach(wrist - shoulder, ELBOW_REACH, WRIST_REACH - ELBOW_REACH, arm.elbow);
      fingers = Unit(lower * std::max(1 - glm::length(arm.fingers), 0.0f) + arm.fingers);
      const float handLength = glm::mix(0.08f, 0.06f, arm.grip.index);
      for (float share : {0.0f, 0.5f, 1.0f}) wrist += WayOutOfBody(side, wrist + fingers * (handLength * share));
    }

    // Each bone swings the shortest way. The twist that turns the palm is then shared out along the arm.
    const Quat upperSwing = RotationBetween(ARM_DIRECTION, upper);
    const Quat lowerSwing = RotationBetween(upper, lower) * upperSwing;
    const Quat handSwing = RotationBetween(lower, fingers) * lowerSwing;
    const Vec3 palm = handSwing * RESTING_PALM, wanted = Across(arm.palm, fingers);
    const float twist = glm::degrees(std::atan2(glm::dot(glm::cross(palm, wanted), fingers), glm::dot(palm, wanted)));

    const SideBones& names = SIDES[side];
    const auto set = [&](std::string_view bone, Quat turn) { Set(bone, m_bones.at("chest").turn * Sided(side, turn)); };
    set(names.clavicle, shrug);
    set(names.upperArm, About(upper, twist * 0.25f) * upperSwing);
    set(names.lowerArm, About(lower, twist * 0.65f) * lowerSwing);
    set(names.hand, About(fingers, twist) * handSwing);
  }

  void PoseFingers(Side side) {
    const SideBones& names = SIDES[side];
    const Grip& grip = m_pose.arms[side].grip;
    const auto curl = [&](std::string_view finger, float amount, float sideways) {
      Bend(finger, Sided(side, About(-AXIS_Z, 125 * amount) * About(RESTING_PALM, sideways * grip.spread)));
    };
    curl(names.index, grip.index, 24);
    curl(names.middle, grip.middle, -10);
    curl(names.ring, grip.ring, -20);

    const Vec3 resting = Unit(ARM_DIRECTION + AXIS_Z);
    const Vec3 goal = grip.thumb > 0 ? Unit(ARM_DIRECTION + RESTING_PALM * 1.2f) : AXIS_Z - ARM_DIRECTION * 0.1f;
    Bend(names.thumb, Sided(side, RotationBetween(resting, glm::mix(resting, goal, std::abs(grip.thumb)))));
  }

  const Pose& m_pose;
  const Bulk& m_bulk;
  Placements m_bones;
};

}  // namespace

Placements Solve(const Pose& pose, const Bulk& bulk) { return Solver(pose, bulk).Run(); }

}  // namespace Standin::Art
