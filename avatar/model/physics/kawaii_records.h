// The records that cross the boundary to the native bone-physics library. They are a binary interface: little-endian,
// with 32-bit floats and 64-bit pointers. A bone's id is its index in the skeleton's pre-order.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"
#include "runtime/namespaces.h"

namespace VelmorAvatar {

using namespace Kivo;

static_assert(std::endian::native == std::endian::little);

/// The library's own numbers for what an avatar wears.
enum class AvatarSlot : int32_t {
  EN_SLOT_SUIT = 0,
  EN_SLOT_HAT = 1,
  EN_SLOT_HEADDRESS = 2,
  EN_SLOT_GLASSES = 3,
  EN_SLOT_HAIR = 4,
  EN_SLOT_NECKLACE = 5,
  EN_SLOT_COAT = 6,
  EN_SLOT_BOTTOM = 7,
  EN_SLOT_SOCKS = 8,
  EN_SLOT_SHOES = 9,
  EN_SLOT_KNAPSACK = 10,
  EN_SLOT_GLOVE = 11,
  EN_SLOT_MASK = 12,
  EN_SLOT_EARRINGS = 13,
  EN_SLOT_WATCHES = 14,
  EN_SLOT_BADGE = 15,
  EN_SLOT_TAIL = 16,
  EN_SLOT_RING = 17,
  EN_SLOT_OUTLINE = 101,
  EN_SLOT_BLUSH = 102,
  EN_SLOT_EYEBROW = 103,
  EN_SLOT_EYE = 104,
  EN_SLOT_PUPIL = 105,
  EN_SLOT_EYESHADOW = 106,
  EN_SLOT_EYELASH = 107,
  EN_SLOT_NOSE = 108,
  EN_SLOT_LIPS = 109,
  EN_SLOT_MAKEUP = 110,
  EN_SLOT_FACIALFEATURES = 111,
  EN_SLOT_MOTTLING = 112,
  EN_SLOT_COLORPAINTING = 113,
  EN_SLOT_EYELINE = 114,
  EN_SLOT_EYESOCKET = 115,
  EN_SLOT_BODY = 116,
  EN_SLOT_LIPSTICK = 117,
  EN_SLOT_AEGYOSAL = 119,
  EN_SLOT_BEARD = 120,
  EN_SLOT_HANDHELD = 201,
  EN_SLOT_WING = 202,
  EN_SLOT_EPAULET = 203,
};

/// A rotation as x, y, z, w, whichever way a Quat keeps them.
struct PackedRotation {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  PackedRotation() = default;
  PackedRotation(const Quat& rotation) : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w) {}
  operator Quat() const { return {w, x, y, z}; }
};

struct VelmorTransform {
  Vec3 translation;
  PackedRotation rotation;
  Vec3 scale{1};
};
static_assert(sizeof(VelmorTransform) == 40);
static_assert(offsetof(VelmorTransform, rotation) == 12);
static_assert(offsetof(VelmorTransform, scale) == 28);

/// The buffer that a native system reads and writes at every step.
struct VelmorFrameData {
  static constexpr size_t MAX_BONE_COUNT = 1024;

  /// Where the parent of the skeleton's root is in the world.
  VelmorTransform componentToWorld;
  /// Local placements, by bone id.
  std::array<VelmorTransform, MAX_BONE_COUNT> bonesTransform;
  /// Not zero for the bones that the library has changed.
  std::array<uint8_t, MAX_BONE_COUNT> bonesModified{};
};
static_assert(sizeof(VelmorFrameData) == 42024);
static_assert(offsetof(VelmorFrameData, bonesTransform) == 40);
static_assert(offsetof(VelmorFrameData, bonesModified) == 41000);

struct KawaiiBone {
  /// -1 for the root.
  int32_t parent;
  /// Good during the call only.
  const char* name;
};
static_assert(sizeof(KawaiiBone) == 16);
static_assert(offsetof(KawaiiBone, name) == 8);

/// The library asks where a bone meets the body.
struct SkinDrivenTraceParam {
  int32_t systemId;
  AvatarSlot traceMeshSlot;
  int32_t sourceBoneId;
  /// In the bone's own axes.
  Vec3 traceDir;
  /// How far behind the bone the trace starts, and how far ahead of it it reaches.
  float traceMin;
  float traceMax;
};
static_assert(sizeof(SkinDrivenTraceParam) == 32);
static_assert(offsetof(SkinDrivenTraceParam, traceMeshSlot) == 4);
static_assert(offsetof(SkinDrivenTraceParam, sourceBoneId) == 8);
static_assert(offsetof(SkinDrivenTraceParam, traceDir) == 12);
static_assert(offsetof(SkinDrivenTraceParam, traceMin) == 24);
static_assert(offsetof(SkinDrivenTraceParam, traceMax) == 28);

/// The answer: all that it takes to skin the point that was found.
struct SkinDrivenTriangle {
  /// Entry 4c + j is influence j of corner c. -1 for one without weight.
  std::array<int32_t, 12> bindBoneId{};
  /// The corner in that bone's space, and the weight as w.
  std::array<Vec4, 12> bindPosAndWeight{};
  Vec3 BaryCentric;
  // In the mesh's space.
  Vec3 IntersectionPoint;
  Vec3 TraceDirection;
  Vec3 TracePostion;
};
static_assert(sizeof(SkinDrivenTriangle) == 288);
static_assert(offsetof(SkinDrivenTriangle, bindPosAndWeight) == 48);
static_assert(offsetof(SkinDrivenTriangle, BaryCentric) == 240);
static_assert(offsetof(SkinDrivenTriangle, IntersectionPoint) == 252);
static_assert(offsetof(SkinDrivenTriangle, TraceDirection) == 264);
static_assert(offsetof(SkinDrivenTriangle, TracePostion) == 276);

enum class DebugShape : int32_t {
  /// 8 floats: centre, radius, colour.
  Sphere = 0,
  /// 13 floats: centre, radius, height, rotation, colour.
  Capsule = 1,
  /// 10 floats: from, to, colour.
  Line = 2,
};

struct DebugDrawParam {
  int32_t systemId;
  DebugShape type;
  const float* values;
};
static_assert(sizeof(DebugDrawParam) == 16);
static_assert(offsetof(DebugDrawParam, type) == 4);
static_assert(offsetof(DebugDrawParam, values) == 8);

}  // namespace VelmorAvatar
