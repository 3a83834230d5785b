// What the robot page's scene is made of.
#pragma once

#include "engine/core/embedded_file.h"
#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// A light and the picture, and no camera: the avatar is seen only as the picture reveals it.
void BuildAiRobotScene(Scene& scene);

/// The camera that takes the picture, and the shader that reveals it.
void RegisterRobotResources();

/// The files of shaders/.
std::span<const EmbeddedFile> RobotShaders();

}  // namespace Kivo
