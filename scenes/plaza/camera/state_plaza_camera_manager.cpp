/*
 * Switches between the close-up and the far view by placing the wanted camera's target first and
 * then toggling the far camera's node, passing over references that are unset.
 */
#include "scenes/plaza/camera/state_plaza_camera_manager.h"

namespace Kivo {

void StatePlazaCameraManager::Change2NearCamera(const Vec3& position, float aimScreenY) {
  if (NearTargetTransform) NearTargetTransform->SetPosition(position);
  if (NearCamera && aimScreenY != -1) NearCamera->aimScreenY = aimScreenY;
  if (FarCamera) FarCamera->GetNode().SetActive(false);
}

void StatePlazaCameraManager::Change2FarCamera(const Vec3& position) {
  if (FarTargetTransform) FarTargetTransform->SetPosition(position);
  if (FarCamera) FarCamera->GetNode().SetActive(true);
}

bool StatePlazaCameraManager::IsSamePosition(const Vec3& position1, const Vec3& position2) {
  // The limit is inclusive, so a distance equal to the tolerance still counts as the same
  // position.
  return glm::distance(position1, position2) <= SAME_POSITION_TOLERANCE;
}

}  // namespace Kivo
