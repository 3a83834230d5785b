// The rectangle of the ground plane (x and z) over which the plaza's far target may rest, with the questions that
// the camera controller asks of it: is a position on or beyond an edge, where should a glide that crossed an edge head
// back to, and which point of the outline is nearest. y plays no part in the tests; the corners carry the height that
// the rectangle was last anchored at. Left is the smaller x and bottom the smaller z. Until the first SetBorder every
// corner is zero, so every position counts as on the border.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "runtime/namespaces.h"

namespace Kivo {

class CameraBorder {
public:
  static constexpr const char* TAG = "CameraBorder";

  void SetBorder(const Vec3& bottomLeft, const Vec3& topRight);

  /// On or beyond an edge.
  bool IsArrivedBorder(const Vec3& cameraPosition) const;
  /// Strictly beyond an edge.
  bool IsOutOfBorder(const Vec3& cameraPosition) const;
  /// This frame's travel mirrored at the edge that `current` has reached, from `current`, as far as 20 frames of that
  /// travel and never more than 2 units.
  Vec3 GetReboundPosition(const Vec3& currentCameraPosition, const Vec3& lastCameraPosition) const;
  /// The nearest point of the outline, in three dimensions. Of points equally near, that of the earlier edge in the
  /// order left, bottom, right, top.
  Vec3 GetClosestPointOnQuadrilateral(const Vec3& point) const;

  Vec3 topLeftCorner{0};
  Vec3 bottomLeftCorner{0};
  Vec3 topRightCorner{0};
  Vec3 bottomRightCorner{0};

private:
  Vec3 HitNormal(const Vec3& position) const;

  Vec3 m_leftNormal{1, 0, 0};
  Vec3 m_rightNormal{1, 0, 0};
  Vec3 m_topNormal{0, 0, 1};
  Vec3 m_bottomNormal{0, 0, 1};
  /// Top-left, bottom-left, bottom-right, top-right.
  std::array<Vec3, 4> m_corners{};
};

}  // namespace Kivo
