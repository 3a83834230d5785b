/*
 * Builds the scene in code: camera, light and backdrop, then two avatars under one parent node,
 * then the canvas with its controls. MoveMain drags the parent, which carries both avatars along,
 * while RoleTestButtons passes taps on to RoleTestScene. The components get their fields after
 * they are attached, so they rely on OnStart running later than that.
 */
#include "devtools/avatar_test/role_test_b_layout.h"

#include "devtools/avatar_test/avatar_test_components.h"
#include "kit/look/stage.h"
#include "kit/look/widgets.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

/// Hands the buttons' taps to the scene's entry points.
class RoleTestButtons : public Component {
public:
  Ref<RoleTestScene> scene;
  Ref<Button> add;
  Ref<Button> addPhysics;

protected:
  void OnStart() override {
    // `scene` and both buttons have to be set by now, since they are used without a test.
    add->onClick.Add(this, [this] { scene->OnAddRole(); });
    addPhysics->onClick.Add(this, [this] { scene->OnAddRolePhysics(); });
  }
};

/// Avatars face +z, and so the camera: +x is on the left of the picture.
Ref<RoleTestCom> AddTestRole(Node& roles, std::string name, float x, std::vector<int> outfit) {
  const auto role = Node::Create(std::move(name), roles)->AddComponent<RoleTestCom>();
  role->GetNode().SetLocalPosition({x, 0, 0});
  // RoleTestCom reads this list in the routine that its OnStart begins, so it must be filled
  // before the component starts.
  role->AvatarIdList = std::move(outfit);
  return role;
}

}  // namespace

void BuildRoleTestBScene(Scene& /*scene*/) {
  const auto set = Node::Create("Set");
  const auto camera = AddStageCamera(*set, PAPER, 0);
  AddView(*set, "Pair", {0, 0.45f, 6.5f}, {0, 0.3f, 0}, 30);
  AddKeyLight(*set, "Light");
  AddBackdrop(*set, camera);

  const auto roles = Node::Create("Roles");
  AddTestRole(*roles, "RoleA", 0.42f, {RoleTestScene::TEST_OUTFIT.begin(), RoleTestScene::TEST_OUTFIT.end()});
  AddTestRole(*roles, "RoleB", -0.42f, {9053, 9054, 9055, 9056, 9057, 9058});
  const auto scene = Node::Create("RoleTestScene")->AddComponent<RoleTestScene>();
  scene->RolesGo = roles;

  const auto canvas = AddCanvas(nullptr, "Canvas");
  // Draws nothing visible; it gives MoveMain an area as large as the canvas to take drags on.
  const auto dragArea = AddPlate(canvas, "DragArea", Fill(), Color::Clear());
  const auto move = Attach<MoveMain>(dragArea);
  move->GoTarget = roles;
  AddHeader(canvas, "avatar测试场景");
  const auto buttons = Attach<RoleTestButtons>(canvas);
  buttons->scene = scene;
  buttons->add = AddMainButton(canvas, "AddRole", BottomButton(3), "添加角色");
  buttons->addPhysics = AddOtherButton(canvas, "AddRolePhysics", BottomButton(2), "添加角色（物理）");
}

}  // namespace Kivo
