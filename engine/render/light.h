// What lights a picture: one directional light, and the active scene's ambient light and sky.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"

namespace Velmor {

/// Shines along its node's z axis. Of the enabled lights whose mask shares a layer with a camera's, that camera uses
/// one: the active scene's before any other, and then the most intense.
class Light : public Component {
public:
  Color color{1, 1, 1, 1};
  float intensity = 1;
  bool castsShadows = true;
  /// How much of this light a shadow takes away, from 0 to 1.
  float shadowStrength = 1;
  LayerMask layerMask = Layers::ALL;
  VELMOR_FIELDS(color, intensity, castsShadows, shadowStrength, layerMask)

protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// A scene's surroundings.
struct Lighting {
  /// Lives as long as its scene.
  static Lighting& Of(Ref<Scene> scene);
  /// The active scene's.
  static Lighting& Active();
  /// For the renderer, once a frame.
  static void DropThoseOfClosedScenes();

  /// Looks at the sky as it is now and keeps what it sees in `skyLight` and `groundLight`. Without a sky it does
  /// nothing.
  void UpdateFromSky();

  Color ambientColor{0.5f, 0.5f, 0.5f, 1};
  /// What cameras that clear to the sky show; see SKY_SHADER.
  std::shared_ptr<Material> sky;
  /// The ambient light is `skyLight` from above and `groundLight` from below, in place of `ambientColor`.
  bool ambientFromSky = false;
  Color skyLight{0.5f, 0.5f, 0.5f, 1};
  Color groundLight{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace Velmor
