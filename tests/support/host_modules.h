// The modules that a host calls by name, as the host's reference (docs/host-reference.md) lists them: those that
// start-up registers, and those that a scene registers while it is open. For the tests that call them all.
#pragma once

namespace Standin {

inline constexpr const char* HOST_MODULES[] = {
    "SceneLoader",
    "AvatarBridge",
    "Account",
    "Network",
    "NativePushBridge",
    "AIOLoader",
    "AvatarShotBridge",
    "AvatarShotForAiRobot",
    "UserCenterBridge",
    "MotionCaptureBridge",
    "RoomSceneBridge",
    "StatePlazaNativeBridge",
    "StateSingleAvatarNativeBridge",
    "CharacterHeightSceneEditor",
};

}  // namespace Standin
