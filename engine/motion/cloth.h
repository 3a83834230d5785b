// Hair, tails and hems that swing. Each bone of a chain is a pendulum on a spring, which pulls it back to the
// rotation it had when the cloth was enabled. The cloth only turns bones, after animation and the late hooks.
//
// Lengths and gravity are taken in the bones' own scale, so a doll and a giant swing alike.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/large_pages.h"
#include "engine/core/math.h"

namespace Velmor {

/// A capsule that cloth stays out of, in its node's space.
class ClothCollider : public Component, public InFrameMemory {
public:
  enum class Axis { X, Y, Z };

  Axis axis = Axis::Y;
  Vec3 center;
  /// At the low and at the high end of the axis.
  float startRadius = 0.1f;
  float endRadius = 0.1f;
  /// From tip to tip.
  float length = 0.2f;
  VELMOR_FIELDS(axis, center, startRadius, endRadius, length)
};

class Cloth : public Component, public InFrameMemory {
public:
  /// Each of these swings, and so does every node below it. They may be replaced at any time.
  std::vector<Ref<Node>> rootBones;
  std::vector<Ref<ClothCollider>> colliders;
  /// The spring's pull for each metre that a bone's tip is out of place, in 1/s².
  float stiffness = 90;
  /// How quickly a swing dies away, in 1/s.
  float damping = 7;
  /// In m/s². The rest pose usually hangs already, so a little is enough.
  float gravity = 1.5f;
  /// The thickness of the chains, against colliders.
  float radius = 0.02f;
  /// How far a bone may turn from its rest, in degrees.
  float maxAngle = 50;
  VELMOR_FIELDS(rootBones, colliders, stiffness, damping, gravity, radius, maxAngle)

  /// Advances the swing. The engine does so in every frame while the cloth is enabled.
  void Simulate(float seconds);
  /// Asks for the memory that Simulate walks, `distance` cloths before it comes: 2 for itself, 1 for its lists.
  void Prefetch(int distance) const;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  struct Joint {
    Ref<Node> bone;
    int parent;  // An earlier joint, or -1 for a root.
    Quat restRotation;
    Vec3 localTip;

    // In the world, as of the last step.
    Vec3 position;
    Quat rotation;
    Vec3 tip;
    Vec3 velocity;  // Of the tip.
    float scale = 1;
    bool placed = false;
  };

  struct Capsule {
    Vec3 start;
    Vec3 end;
    float startRadius;
    float endRadius;
  };

  void Rebind();
  void AddChain(Node& bone, int parent);
  void ReturnToRest();
  void PlaceCapsules();
  void Step(Joint& joint, float seconds);
  Vec3 PushedOut(Vec3 point, float thickness) const;

  NotCopied<std::vector<Ref<Node>>> m_boundRoots;
  NotCopied<FrameList<Joint>> m_joints;  // Parents first.
  NotCopied<FrameList<Capsule>> m_capsules;
};

}  // namespace Velmor
