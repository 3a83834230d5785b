/*
 * Puts together the avatar's built-in objects in code and registers the functions that make them
 * under the names by which they are loaded. The pieces depend on each other through those names:
 * BuildRole loads the body limit that RegisterAvatarResources has made known, so registration must
 * come before the first role is built. Both forms of the body's capsules come from one list.
 */
#include "avatar/model/avatar_resources.h"

#include "avatar/model/animation/foreground_animator.h"
#include "avatar/model/animation/prop_components.h"
#include "avatar/model/animation/role_controller.h"
#include "avatar/model/animation/room_scene_config.h"
#include "avatar/model/drivers/avatar_body_style.h"
#include "avatar/model/drivers/avatar_height_scale.h"
#include "avatar/model/drivers/avatar_pose_driver.h"
#include "avatar/model/drivers/avatar_skeleton_retarget.h"
#include "avatar/model/faxim_config.h"
#include "avatar/model/grole.h"
#include "avatar/model/grole_card_shot_util.h"
#include "avatar/model/npc_role_manager.h"
#include "avatar/model/physics/grole_mesh_physics.h"
#include "avatar/model/physics/kawaii_asset.h"
#include "avatar/model/physics/kawaii_system_cpp.h"
#include "engine/assets/component_types.h"

namespace Kivo {
namespace {

/// Below this share of the picture's height an avatar is drawn in low detail.
constexpr float FULL_DETAIL_HEIGHT = 0.2f;

constexpr char BODY_LIMIT[] = "BodyLimit";

void BuildRole(Node& root) {
  const Ref<Node> view = root.AddChild("ViewRoot");
  // Two levels: an avatar that fills 0.5 of the picture's height gets the first, one that fills
  // 0.1 the second. The 0 leaves no size below the last level.
  view->AddComponent<LodGroup>()->levels = {{.screenHeight = FULL_DETAIL_HEIGHT}, {.screenHeight = 0}};
  root.AddComponent<RoleAvatar>()->ViewRoot = view;
  root.AddComponent<GFace>();
  root.AddComponent<GRoleAnimator>();
  root.AddComponent<VelmorAvatar::KawaiiSystemCpp>()->bodyLimitPath = Resources::Load<TextAsset>(BODY_LIMIT);
  root.AddComponent<GRole>();
}

void BuildNpcRole(Node& root) { root.AddComponent<NPCRole>()->ViewRoot = root.AddChild("ViewRoot"); }

std::shared_ptr<AvatarClothData> MakeColliderData() {
  constexpr auto Y = ClothCollider::Axis::Y;
  // The second radius repeats the first, as RadiusSeparation stays off and both ends take the
  // first anyway. A negative centre lies below the bone: the chest's is 0.04 under it.
  return std::make_shared<AvatarClothData>(std::vector<AvatarColliderData>{
      {.BoneName = "head", .Size = {0.19f, 0.19f, 0.38f}, .Center = {0, 0.165f, 0}, .Direction = Y},
      {.BoneName = "chest", .Size = {0.11f, 0.11f, 0.36f}, .Center = {0, -0.04f, 0}, .Direction = Y},
  });
}

/// The same capsules for the native bone physics: bone, height of the centre above it, radius and length.
std::shared_ptr<TextAsset> MakeBodyLimit() {
  const std::shared_ptr<AvatarClothData> colliders = MakeColliderData();
  const auto limit = std::make_shared<TextAsset>();
  limit->name = BODY_LIMIT;
  for (const AvatarColliderData& capsule : colliders->ColliderList) {
    // The head gives 0.165, 0.19 and 0.38, in that order. Axis, sideways centre and second radius
    // are not written, so the text matches the list only while capsules run along Y, are centred
    // over their bone and have one radius.
    limit->text +=
        Format("capsule {0} {1} {2} {3}\n", capsule.BoneName, capsule.Center.y, capsule.Size.x, capsule.Size.z);
  }
  return limit;
}

}  // namespace

void RegisterAvatarResources() {
  Resources::RegisterTemplate("Role/GRole", BuildRole);
  Resources::RegisterTemplate(NPCRoleManager::ROLE_TEMPLATE, BuildNpcRole);
  Resources::RegisterTemplate(GRoleCardShotUtil::SHOT_TEMPLATE, GRoleCardShotUtil::BuildShotTemplate);
  Resources::Register<AvatarClothData>("AvatarColliderData", MakeColliderData);
  Resources::Register<TextAsset>(BODY_LIMIT, MakeBodyLimit);
  Resources::Register<AnimationController>(RoleController::RESOURCE, RoleController::Make);
  Resources::Register<AnimationController>(ForegroundAnimator::ForegroundController,
                                           ForegroundAnimator::MakeController);

  // Bundles refer to components by these strings, so a string must stay as it is even if its class
  // is renamed. They carry no namespace, as AvatarSkeletonRetarget shows.
  ComponentTypes::Register<RoleAvatarPartComponet>("RoleAvatarPartComponet");
  ComponentTypes::Register<RoleFacePart>("RoleFacePart");
  ComponentTypes::Register<FaximConfig>("FaximConfig");
  ComponentTypes::Register<GRoleMeshPhysics>("GRoleMeshPhysics");
  ComponentTypes::Register<KawaiiAsset>("KawaiiAsset");
  ComponentTypes::Register<AvatarBodyStyle>("AvatarBodyStyle");
  ComponentTypes::Register<AvatarHeightScale>("AvatarHeightScale");
  ComponentTypes::Register<AvatarPoseDriver>("AvatarPoseDriver");
  ComponentTypes::Register<Avatar::AvatarSkeletonRetarget>("AvatarSkeletonRetarget");
  ComponentTypes::Register<GRoleAnimConfigComponent>("GRoleAnimConfigComponent");
  ComponentTypes::Register<GRoleAnimConfigBehaviour>("GRoleAnimConfigBehaviour");
  ComponentTypes::Register<GRoleAnimEvent>("GRoleAnimEvent");
  ComponentTypes::Register<RoomSceneConfig>("RoomSceneConfig");
}

}  // namespace Kivo
