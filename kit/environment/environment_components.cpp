/*
 * Ties each component type to the name by which bundles refer to it, with one call for each type.
 * A component that bundles are to carry needs its line here.
 */
#include "kit/environment/environment_components.h"

#include "engine/assets/component_types.h"
#include "kit/environment/camera_shadow_distance.h"
#include "kit/environment/environment_features.h"
#include "kit/environment/fake_light.h"
#include "kit/environment/fake_light_v2.h"
#include "kit/environment/manual_instance_data_collector.h"
#include "kit/environment/rolling_quad.h"
#include "kit/environment/static_fur_shell.h"

namespace Kivo {

void RegisterEnvironmentComponents() {
  using namespace VornaPellix::Rendering::GlobalFeatures;
  // The strings are matched against data, so they have to stay as the bundles spell them even when
  // a C++ class is renamed.
  ComponentTypes::Register<CameraShadowDistance>("CameraShadowDistance");
  ComponentTypes::Register<EnvironmentFeatures>("EnvironmentFeatures");
  ComponentTypes::Register<FakeDirectionalLight>("FakeDirectionalLight");
  ComponentTypes::Register<GlobalEnvMask>("GlobalEnvMask");
  ComponentTypes::Register<FakeDirectionalLightV2>("FakeDirectionalLightV2");
  ComponentTypes::Register<GlobalEnvMaskV2>("GlobalEnvMaskV2");
  ComponentTypes::Register<ManualInstanceDataCollector>("ManualInstanceDataCollector");
  ComponentTypes::Register<RollingQuad>("RollingQuad");
  ComponentTypes::Register<StaticFurShell>("StaticFurShell");
}

}  // namespace Kivo
