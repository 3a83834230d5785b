/*
 * Registers builders under the names by which the mascot's controller and its expression table are
 * loaded.
 */
#include "scenes/companion/profile/profile_resources.h"

#include <span>

#include "engine/assets/text_asset.h"
#include "engine/core/embedded_file.h"
#include "engine/core/resources.h"
#include "scenes/companion/profile/face/motion_capture_bridge.h"
#include "scenes/companion/profile/mascot_controller.h"

namespace Kivo {

/// Defined by the build.
std::span<const EmbeddedFile> ProfileFiles();

void RegisterProfileResources() {
  Resources::Register<AnimationController>(MascotController::RESOURCE, MascotController::Make);
  Resources::Register<TextAsset>(MotionCaptureBridge::TABLE_RESOURCE, [] {
    auto table = std::make_shared<TextAsset>();
    // The expression table has to be the build's first file, and the list must not be empty, as
    // front is undefined on an empty span.
    table->text = ProfileFiles().front().bytes;
    return table;
  });
}

}  // namespace Kivo
