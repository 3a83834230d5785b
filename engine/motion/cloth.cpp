/*
 * Swings chains of bones by moving each bone's tip as a point on a damped spring and turning the
 * bone towards it. Enabling a cloth only lists it: the next Simulate records the rest pose and
 * builds the joints, and does so again when the roots change or a bone is lost. A frame places the
 * capsules once and then steps through all joints, parents first, since a child builds on its
 * parent's result. Disabling puts the recorded rotations back.
 */
#include "engine/motion/cloth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/active_list.h"
#include "engine/core/node.h"
#include "engine/core/prefetch.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Velmor {
namespace {

constexpr float LONGEST_STEP = 1.0f / 60;
constexpr float LONGEST_FRAME = 0.1f;
/// A chain that moves further in one step, in its own scale, was put there: it arrives at rest.
constexpr float TELEPORT_DISTANCE = 1;
/// Root bones come from downloaded content, which may name a large tree any number of times.
constexpr size_t MAX_JOINTS = 256;

struct ClothSystem {
  ClothSystem() {
    World::On(Phase::Cloth).Add([this] {
      cloths.ForEach<2>([](Cloth& cloth) { cloth.Simulate(Time::Delta()); },
                        [](const Cloth& cloth, int distance) { cloth.Prefetch(distance); });
    });
  }

  ActiveList<Cloth> cloths;
};

float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[1])); }

/// `direction`, turned towards `axis` until it is within the cone. All directions are of length 1.
Vec3 KeptInCone(const Vec3& direction, const Vec3& axis, float cosine) {
  const float along = glm::dot(direction, axis);
  if (along >= cosine) return direction;
  // With a cosine of 0.5, a direction at right angles to the axis becomes 0.5 of the axis plus
  // 0.866 of this, again of length 1. A direction straight against the axis leaves nothing
  // sideways, and the axis itself is returned.
  const Vec3 sideways = Normalized(direction - axis * along);
  return sideways == Vec3(0) ? axis : axis * cosine + sideways * std::sqrt(1 - cosine * cosine);
}

}  // namespace

// The addresses of the lists lie in the cloth itself, so it has to be fetched a round before them.
void Cloth::Prefetch(int distance) const {
  if (distance >= 2) return PrefetchBytes(this, sizeof *this);
  Velmor::Prefetch(std::span(rootBones));
  Velmor::Prefetch(std::span<const Ref<Node>>(m_boundRoots));
  Velmor::Prefetch(std::span(colliders));
  Velmor::Prefetch(std::span(m_joints));
  Velmor::Prefetch<true>(std::span(m_capsules));
}

void Cloth::OnEnable() { World::Service<ClothSystem>().cloths.Add(this); }

void Cloth::OnDisable() {
  World::Service<ClothSystem>().cloths.Remove(this);
  ReturnToRest();
}

void Cloth::ReturnToRest() {
  for (const Joint& joint : m_joints) {
    if (joint.bone) joint.bone->SetLocalRotation(joint.restRotation);
  }
  m_joints.clear();
  m_boundRoots.clear();
}

void Cloth::Rebind() {
  // Comes first, or a bone caught in mid-swing would have that rotation recorded as its rest.
  ReturnToRest();
  m_boundRoots = rootBones;
  for (const Ref<Node>& root : rootBones) {
    if (root && root->Parent()) AddChain(*root, -1);
  }
}

// Goes depth first, so a parent's index is always below its children's. At the limit a bone and
// all below it are left out, and just follow their parent.
void Cloth::AddChain(Node& bone, int parent) {
  if (m_joints.size() == MAX_JOINTS) return;
  // The last bone of a chain has no child to point at, and carries on as it came.
  const Vec3 tip = bone.ChildCount() > 0 ? bone.Child(0)->LocalPosition()
                                         : glm::conjugate(bone.LocalRotation()) * bone.LocalPosition();
  const int index = static_cast<int>(m_joints.size());
  m_joints.push_back({.bone = bone, .parent = parent, .restRotation = bone.LocalRotation(), .localTip = tip});
  for (const Ref<Node>& child : bone.Children()) AddChain(*child, index);
}

void Cloth::Simulate(float seconds) {
  const auto isLost = [](const Joint& joint) { return !joint.bone || !joint.bone->Parent(); };
  if (m_boundRoots != rootBones || std::ranges::any_of(m_joints, isLost)) Rebind();
  // Step divides by the time, so a frame without any must end here.
  if (seconds <= 0) return;

  PlaceCapsules();
  seconds = std::min(seconds, LONGEST_FRAME);
  // The factor 0.99 lets a 60 Hz frame that ran slightly long, say 16.7 ms, pass as one step
  // instead of two. A frame at the 0.1 s limit takes 6.
  const float steps = std::ceil(seconds / LONGEST_STEP * 0.99f);
  for (int step = 0; step < static_cast<int>(steps); ++step) {
    for (Joint& joint : m_joints) Step(joint, seconds / steps);
  }
}

void Cloth::PlaceCapsules() {
  m_capsules.clear();
  for (const Ref<ClothCollider>& collider : colliders) {
    if (!collider || !collider->IsLive()) continue;
    const Mat4& world = collider->GetNode().WorldMatrix();
    Vec3 axis;
    axis[Clamp(static_cast<int>(collider->axis), 0, 2)] = 1;
    // The length includes the round ends, so each centre lies one radius inside its tip: length 1
    // and radius 0.1 give -0.4 and 0.4, while the defaults give a single sphere.
    const auto end = [&](float side, float endRadius) {
      return MultiplyPoint(world, collider->center + axis * side * std::max(collider->length / 2 - endRadius, 0.0f));
    };
    m_capsules.push_back({end(-1, collider->startRadius), end(1, collider->endRadius),
                          collider->startRadius * ScaleOf(world), collider->endRadius * ScaleOf(world)});
  }
}

void Cloth::Step(Joint& joint, float seconds) {
  Node& bone = *joint.bone;
  const Vec3 previousPosition = joint.position;
  Quat parentRotation;
  if (joint.parent < 0) {
    parentRotation = bone.Parent()->Rotation();
    joint.position = bone.Position();
    joint.scale = ScaleOf(bone.WorldMatrix());
  } else {
    const Joint& parent = m_joints[joint.parent];
    parentRotation = parent.rotation;
    joint.position = parent.position + parent.rotation * bone.LocalPosition() * parent.scale;
    joint.scale = parent.scale * bone.LocalScale().y;
  }

  joint.rotation = parentRotation * joint.restRotation;
  const Vec3 restDirection = joint.rotation * Normalized(joint.localTip);
  const float length = glm::length(joint.localTip) * joint.scale;
  const Vec3 restTip = joint.position + restDirection * length;
  const bool followed = glm::distance(joint.position, previousPosition) <= TELEPORT_DISTANCE * joint.scale;
  if (!std::exchange(joint.placed, true) || !followed) {
    joint.tip = restTip;
    joint.velocity = {};
  }
  // This form stops NaN as well as 0, before directionTo divides by it. Position, rotation and
  // scale are already set, as the children need them.
  if (!(length > 0)) return;

  // Spring and damping are integrated implicitly, so no setting can make the swing grow.
  const Vec3 pull = (restTip - joint.tip) * stiffness - AXIS_Y * gravity * joint.scale;
  // Solves v' = v + (pull - damping * v' - stiffness * v' * dt) * dt for v'. With the defaults and
  // dt = 1/60 the divisor is 1 + 0.117 + 0.025 = 1.142.
  const Vec3 velocity = (joint.velocity + pull * seconds) / (1 + damping * seconds + stiffness * seconds * seconds);
  const auto directionTo = [&](const Vec3& point) { return Normalized((point - joint.position) / length); };

  Vec3 direction = directionTo(joint.tip + velocity * seconds);
  // Each correction is brought back to the bone's length. The cone comes last, so maxAngle wins
  // over a collider.
  direction = directionTo(PushedOut(joint.position + direction * length, radius * joint.scale));
  direction =
      direction == Vec3(0) ? restDirection : KeptInCone(direction, restDirection, std::cos(glm::radians(maxAngle)));

  const Vec3 tip = joint.position + direction * length;
  // Taken from the move really made, so speed lost to a collider, the cone or the fixed length is
  // not carried into the next step.
  joint.velocity = (tip - joint.tip) / seconds;
  joint.tip = tip;
  joint.rotation = RotationBetween(restDirection, direction) * joint.rotation;
  bone.SetLocalRotation(glm::normalize(glm::conjugate(parentRotation) * joint.rotation));
}

Vec3 Cloth::PushedOut(Vec3 point, float thickness) const {
  for (const Capsule& capsule : m_capsules) {
    const Vec3 span = capsule.end - capsule.start;
    const float t = InverseLerp(0, glm::dot(span, span), glm::dot(point - capsule.start, span));
    const Vec3 nearest = capsule.start + span * t;
    const float reach = Lerp(capsule.startRadius, capsule.endRadius, t) + thickness;
    const float distance = glm::distance(point, nearest);
    // With a reach of 0.22, a point 0.11 from the axis moves to twice that distance. A point on
    // the axis has no direction to leave by, and stays. Capsules act in turn, so where they
    // overlap the later one decides.
    if (distance > 0 && distance < reach) point = nearest + (point - nearest) * (reach / distance);
  }
  return point;
}

}  // namespace Velmor
