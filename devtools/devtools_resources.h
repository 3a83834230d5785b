// What the developer tools build into a debug build: the face replay's tables and recordings, the material "SimpleMat",
// the test scenes' components, and the scenes "RoleTestBScene", "FaceReplayScene" and "RoleMallSceneTest".
#pragma once

#include <cstdint>
#include <string>

#include "runtime/namespaces.h"

namespace Kivo {

void RegisterDevtoolsContents();

/// The host's settings for the test panel: where it uploads (empty for nowhere) and whom it asks for as another user
/// (0 for nobody).
void ConfigureDeveloperTools(std::string testServerUrl, uint64_t testUin);

}  // namespace Kivo
