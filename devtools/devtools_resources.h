// What the developer tools build into a debug build: the face replay's tables and recordings, the material "SimpleMat",
// the test scenes' components, and the scenes "RoleTestBScene" and "FaceReplayScene".
#pragma once

#include "runtime/namespaces.h"

namespace Kivo {

void RegisterDevtoolsContents();

}  // namespace Kivo
