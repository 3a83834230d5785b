/*
 * Sets the scene's ambient colour and adds one slightly warm, shadow-casting light, which the
 * caller gets back to adjust.
 */
#include "scenes/companion/key_light.h"

namespace Kivo {

Ref<Light> AddKeyLight(Scene& scene) {
  Lighting::Of(scene).ambientColor = Color::Hex(0xbdbcc6);

  const Ref<Light> light = Node::Create("Main Light")->AddComponent<Light>();
  light->GetNode().SetEuler({32, 200, 0});
  light->color = Color::Hex(0xfffaf2);
  light->intensity = 0.8f;
  light->shadowStrength = 0.7f;
  return light;
}

}  // namespace Kivo
