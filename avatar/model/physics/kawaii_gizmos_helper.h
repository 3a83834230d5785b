// A developer's view of the bone physics. Added beside an avatar's bridge before that starts, it collects the library's
// debug shapes until they are cleared, and draws them over the screen as the main camera sees them.
#pragma once

#include <memory>
#include <vector>

#include "avatar/model/physics/gizmos_extensions.h"
#include "avatar/model/physics/kawaii_records.h"
#include "engine/render/surface.h"

namespace VelmorAvatar {

class KawaiiGizmosHelper : public Surface {
public:
  struct Sphere {
    Vec3 center;
    float radius = 0;
    Color color;
  };

  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    bool isArrow = false;
  };

  struct Capsule {
    Vec3 center;
    Quat quaternion;
    float radius = 0;
    float height = 0;
    Color color;
  };

  struct DebugMesh {
    std::shared_ptr<Mesh> mesh;
    Vec3 T;
    Quat R;
    Vec3 S{1};
    Color color;
  };

  // In the world.
  std::vector<Sphere> spheres;
  std::vector<Line> lines;
  std::vector<Capsule> capsules;
  std::vector<DebugMesh> meshes;

  /// Adds a shape as the library describes it. A type that it does not know is ignored.
  void DrawDebug(DebugShape type, const float* values);
  void DrawSphere(const Sphere& sphere) { spheres.push_back(sphere); }
  void DrawLine(const Line& line) { lines.push_back(line); }
  void DrawMesh(DebugMesh mesh) { meshes.push_back(std::move(mesh)); }
  void ClearGizmos();

  const FlatGeometry& Geometry() override;

private:
  GizmosExtensions::Strokes AllStrokes() const;
  void Paint(const GizmosExtensions::Stroke& stroke, const Camera& viewer);

  FlatGeometry m_geometry;
};

}  // namespace VelmorAvatar
