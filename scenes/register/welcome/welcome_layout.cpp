// The layout of the scene "AfterRegister".
#include "engine/render/post_volume.h"
#include "kit/look/stage.h"
#include "kit/look/widgets.h"
#include "scenes/plaza/look/state_plaza_map_block.h"
#include "scenes/register/layouts.h"
#include "scenes/register/welcome/congratulation.h"
#include "scenes/register/welcome/welcome_sky.h"

namespace Kivo {
namespace {

using namespace Theme;
using Ui::Hidden;

// Returns the node rather than the component, because the scene switches volumes by node.
Ref<Node> AddVolume(Node& parent, std::string name, const PostProfile& profile) {
  const Ref<Node> volume = parent.AddChild(std::move(name));
  volume->AddComponent<PostVolume>()->profile = profile;
  return volume;
}

/// The set that the user has just left, on which the avatar is awaited.
void BuildProfileSet(RegisterEnterScene& scene) {
  Node& root = scene.GetNode();
  scene.profileVolume = AddVolume(root, "ProfileVolume", {});
  scene.profileLight = AddKeyLight(root, "ProfileLight")->GetNode();
  scene.shadowReceiver = AddPodium(root);
  // Hangs below the podium, so ShowPlaza hides both by switching off shadowReceiver alone.
  AddBackdrop(*scene.shadowReceiver, scene.baseCamera);

  // The map is laid for the camera's first place, perhaps before its director has had a frame.
  const Node& view = AddView(root, "ProfileView", {0, 1.25f, 4.2f}, {0, 0.7f, 0}, 38)->GetNode();
  scene.baseCamera->GetNode().SetPosition(view.Position());
  scene.baseCamera->GetNode().SetRotation(view.Rotation());
}

// All that is made here starts hidden. ShowPlaza brings out the volume, light, surroundings and
// map, and PlayEnterAnimation the two views, far before near.
void BuildPlazaSet(RegisterEnterScene& scene) {
  Node& root = scene.GetNode();
  scene.statePlazaVolume = Hidden(AddVolume(root, "PlazaVolume", {.colorAdjustments = {.saturation = 1.08f}}));
  const auto sun = Hidden(AddKeyLight(root, "PlazaLight"));
  sun->GetNode().SetEuler({40, 205, 0});
  scene.plazaLight = sun->GetNode();
  // The sky gets the light itself, not its node, as it sets the colour and intensity by the time
  // of day.
  scene.registerSixth = AddWelcomeSky(root, scene.baseCamera, sun);

  scene.mapController = Hidden(root.AddChild("Map"))->AddComponent<MapController>();
  // Stays hidden for good as far as the welcome scene goes: it is the model handed to the map
  // controller.
  scene.mapController->blockModel = Hidden(root.AddChild("Block"));
  BuildPlazaBlock(*scene.mapController->blockModel);

  scene.plazaMaxVCamera = Hidden(AddView(root, "FarView", {0, 1.75f, 5.7f}, {0, 1.45f, 0}, 42))->GetNode();
  scene.plazaMinVCamera = Hidden(AddView(root, "NearView", {0.5f, 1.3f, 3.9f}, {0, 0.95f, 0}, 42))->GetNode();
}

}  // namespace

// The camera has to exist before the three builders run: the first places it, the second gives it
// to the sky, and the third hangs the titles below it.
void BuildAfterRegisterScene(Scene& scene) {
  Node& root = *Node::Create("AfterRegister");
  RegisterEnterScene& welcome = *root.AddComponent<RegisterEnterScene>();
  // Holds until WelcomeSky sets an ambient colour of its own.
  Lighting::Of(scene).ambientColor = AMBIENT_LIGHT;
  welcome.registerRoot = root.AddChild("Avatar");
  // The same constant times the waits in PlayEnterAnimation, so a change to it keeps move and wait
  // together.
  welcome.baseCamera = AddStageCamera(root, BACKDROP_BOTTOM, RegisterEnterScene::MOVE_SECONDS);
  BuildProfileSet(welcome);
  BuildPlazaSet(welcome);
  AddCongratulation(welcome);
}

}  // namespace Kivo
