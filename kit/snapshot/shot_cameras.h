// The built-in cameras for pictures of an avatar, and the layers that such pictures are taken on. Each camera stands
// relative to the avatar's root and frames all of it, in any pose, on transparent black.
#pragma once

#include <string>

#include "runtime/namespaces.h"

namespace Kivo {

inline constexpr char ROLE_LAYER[] = "RoleLayer";
/// For an avatar that is to get the outline of an outfit card.
inline constexpr char ROLE_OUTLINE_LAYER[] = "RoleOutlineLayer";

namespace ShotCameras {

/// For the host's snapshots and for outfit cards.
inline constexpr char DEFAULT[] = "Role/GRoleShotCamera";
/// For the pictures that are saved with an avatar.
inline constexpr char AVATAR[] = "Role/GRoleAvatarShotCamera";
/// For the previews of outfits.
inline constexpr char OOTD[] = "Role/GRoleOOTDShotCamera";

}  // namespace ShotCameras

/// What a picture of a standing avatar shows, in metres above the ground.
struct Framing {
  float bottom;
  float top;
};

/// Makes known a camera template of this kind, which faces the avatar that it is made under, and gives way to a
/// pose that does not fit the framing.
void RegisterShotCamera(const std::string& name, Framing framing);

/// Makes these layers and cameras known.
void RegisterShotResources();

}  // namespace Kivo
