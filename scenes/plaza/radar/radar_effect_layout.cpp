#include "scenes/plaza/radar/radar_effect_layout.h"

#include "engine/core/resources.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader.h"

namespace Kivo {

void BuildRadarEffect(Node& root) {
  // Waves a little more than a second apart, each growing from 2 to 24 metres across in its 3.6 s, brightening and
  // fading away.
  const auto waves = root.AddChild("Waves")->AddComponent<ParticleSystem>();
  waves->main.duration = 1.2f;
  waves->main.startLifetime = 3.6f;
  waves->main.startSize = 2;
  waves->rateOverTime = 0;
  waves->bursts = {{.time = 0, .count = 1}};
  waves->sizeOverLifetime = Curve::Linear(0, 1, 1, 12);
  waves->colorOverLifetime.alphaKeys = {{.time = 0, .alpha = 0}, {.time = 0.15f, .alpha = 1}, {.time = 1, .alpha = 0}};
  waves->castsShadows = false;
  waves->receivesShadows = false;
  const auto material = std::make_shared<Material>("Kivo/RadarWave");
  material->SetColor("_Color", Color::Hex(0x8f6bff));
  waves->SetSharedMaterials({material});
}

void RegisterRadarResources() {
  Shader::Register(RadarShaders());
  Resources::RegisterTemplate(RADAR_EFFECT, BuildRadarEffect);
}

}  // namespace Kivo
