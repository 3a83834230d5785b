// The set on which a screen presents an avatar that stands at the origin and faces +z: its camera and points of view,
// its light, and the backdrop and podium of theme.h's look. Each function adds a child to `parent`.
#pragma once

#include <string>

#include "engine/motion/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "runtime/namespaces.h"

namespace Kivo::Theme {

/// The main camera. It glides, in that many seconds, to whichever view was activated last.
Ref<Camera> AddStageCamera(Node& parent, const Color& background, float glideSeconds);
Ref<VirtualCamera> AddView(Node& parent, std::string name, const Vec3& from, const Vec3& towards, float fieldOfView);
/// Shows avatar and podium between what covers the head and the foot of the screen, in canvas units, on a screen of
/// any shape.
Ref<VirtualCamera> AddFullLengthView(Node& parent, std::string name, float coveredAbove, float coveredBelow);

/// What a view shows of the avatar: the heights in metres from which to which it is seen whole, a little from above.
struct Framing {
  float bottom = 0;
  float top = 0;
  /// Degrees downwards.
  float pitch = 8;
  /// How large a metre may grow on a tall screen, in canvas units; 0 for no bound.
  float mostUnitsToAMetre = 0;
};
/// Shows that stretch of the avatar between what covers the head and the foot of the screen, on a screen of any shape.
Ref<VirtualCamera> AddFramedView(Node& parent, std::string name, float coveredAbove, float coveredBelow,
                                 const Framing& framing);

/// The key light comes from above and from one side of the camera, and is made for this ambient light.
inline constexpr Color AMBIENT_LIGHT = Color::Hex(0xdfdadf);
Ref<Light> AddKeyLight(Node& parent, std::string name);

/// A canvas that fills the camera's picture behind everything else.
Ref<Canvas> AddFarCanvas(Node& parent, std::string name, const Ref<Camera>& camera);
Ref<Node> AddBackdrop(Node& parent, const Ref<Camera>& camera);
/// Its top is at y = 0, and takes the avatar's shadow.
Ref<Node> AddPodium(Node& parent);

}  // namespace Kivo::Theme
