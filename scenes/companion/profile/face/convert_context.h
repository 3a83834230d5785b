// The expression table: the neutral pose of the mascot's face bones, and their pose in each tracked shape. It turns a
// frame of weights into a pose, and knows nothing of scenes.
//
// Its text begins with a line "ROWS COLUMNS". Each row then has six numbers for each bone of boneOrders: a translation
// in centimetres and three angles in degrees, in the authoring tool's right-handed axes. The first row is the neutral
// pose, and the others follow expressionOrders. A table may end early; what it leaves out is not moved.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "runtime/namespaces.h"

namespace Kivo {

inline constexpr char FACE_LOG_TAG[] = "Tuvik_BS";

/// A bone's local placement, in centimetres.
struct AttrValue {
  Vec3 translate;
  Quat rotate;
};

/// By bone index.
using FacePose = std::vector<AttrValue>;

/// From a placement in the authoring tool's right-handed axes: a translation, and angles in degrees that turn about x,
/// then y, then z. Mirroring x turns them into the engine's.
AttrValue FromAuthoringAxes(const Vec3& translate, const Vec3& degrees);

/// Normalised linear interpolation along the shorter arc, `weight` clamped to [0, 1]: each shape in turn pulls a
/// bone's rotation towards its own by its weight.
Quat BlendRotation(const Quat& from, const Quat& to, float weight);

/// Where the lower teeth go, in centimetres, once the lower lip has got too far ahead of them: a wide open mouth would
/// otherwise leave them standing in the middle of it. Nothing while they keep up.
std::optional<Vec3> TeethBehindLip(const Vec3& teeth, float lipX);

struct BsInfo {
  FacePose bone;
};

struct ConvertContext {
  /// Throws Error for a table that is malformed or too large.
  static ConvertContext ReadBSTranInfo(std::string_view text);

  /// Nothing without a table, or with too few weights. Extra ones are ignored.
  std::optional<FacePose> ConvertFaceAppleBSToAvatarExpressions(std::span<const float> weights, bool freezeEyes) const;

  FacePose meanTransValues;
  /// By shape index.
  std::vector<BsInfo> bsInfos;
};

}  // namespace Kivo
