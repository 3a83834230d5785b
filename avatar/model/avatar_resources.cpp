#include "avatar/model/avatar_resources.h"

#include "avatar/model/animation/foreground_animator.h"
#include "avatar/model/animation/prop_components.h"
#include "avatar/model/animation/role_controller.h"
#include "avatar/model/animation/room_scene_config.h"
#include "avatar/model/faxim_config.h"
#include "avatar/model/grole.h"
#include "avatar/model/grole_card_shot_util.h"
#include "avatar/model/npc_role_manager.h"
#include "engine/assets/component_types.h"

namespace Kivo {
namespace {

/// Below this share of the picture's height an avatar is drawn in low detail.
constexpr float FULL_DETAIL_HEIGHT = 0.2f;

void BuildRole(Node& root) {
  const Ref<Node> view = root.AddChild("ViewRoot");
  view->AddComponent<LodGroup>()->levels = {{.screenHeight = FULL_DETAIL_HEIGHT}, {.screenHeight = 0}};
  root.AddComponent<RoleAvatar>()->ViewRoot = view;
  root.AddComponent<GFace>();
  root.AddComponent<GRoleAnimator>();
  root.AddComponent<GRole>();
}

void BuildNpcRole(Node& root) { root.AddComponent<NPCRole>()->ViewRoot = root.AddChild("ViewRoot"); }

std::shared_ptr<AvatarClothData> MakeColliderData() {
  constexpr auto Y = ClothCollider::Axis::Y;
  return std::make_shared<AvatarClothData>(std::vector<AvatarColliderData>{
      {.BoneName = "head", .Size = {0.19f, 0.19f, 0.38f}, .Center = {0, 0.165f, 0}, .Direction = Y},
      {.BoneName = "chest", .Size = {0.11f, 0.11f, 0.36f}, .Center = {0, -0.04f, 0}, .Direction = Y},
  });
}

}  // namespace

void RegisterAvatarResources() {
  Resources::RegisterTemplate("Role/GRole", BuildRole);
  Resources::RegisterTemplate(NPCRoleManager::ROLE_TEMPLATE, BuildNpcRole);
  Resources::RegisterTemplate(GRoleCardShotUtil::SHOT_TEMPLATE, GRoleCardShotUtil::BuildShotTemplate);
  Resources::Register<AvatarClothData>("AvatarColliderData", MakeColliderData);
  Resources::Register<AnimationController>(RoleController::RESOURCE, RoleController::Make);
  Resources::Register<AnimationController>(ForegroundAnimator::ForegroundController,
                                           ForegroundAnimator::MakeController);

  ComponentTypes::Register<RoleAvatarPartComponet>("RoleAvatarPartComponet");
  ComponentTypes::Register<RoleFacePart>("RoleFacePart");
  ComponentTypes::Register<FaximConfig>("FaximConfig");
  ComponentTypes::Register<GRoleAnimConfigComponent>("GRoleAnimConfigComponent");
  ComponentTypes::Register<GRoleAnimConfigBehaviour>("GRoleAnimConfigBehaviour");
  ComponentTypes::Register<GRoleAnimEvent>("GRoleAnimEvent");
  ComponentTypes::Register<RoomSceneConfig>("RoomSceneConfig");
}

}  // namespace Kivo
