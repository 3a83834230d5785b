// The post page's avatar: a camera at eye level ten metres before it, a soft sky behind, a key light, a volume, and
// the loading view.
#include "scenes/plaza/focus/my_player_focus_layout.h"

#include "engine/render/light.h"
#include "engine/ui/build.h"
#include "kit/look/stage.h"
#include "kit/look/theme.h"
#include "kit/look/widgets.h"
#include "scenes/plaza/focus/my_player_focus_controller.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

/// A motion box of 1.6 m fills the 560 pixels that the host keeps for it on a screen of 1334.
constexpr float FIELD_OF_VIEW = 22;
constexpr Color SKY = Color::Hex(0xe8f1ff);

}  // namespace

void BuildMyPlayerFocusScene(Scene& scene) {
  Lighting::Of(scene).ambientColor = AMBIENT_LIGHT;
  Node& root = *Node::Create("MyPlayerFocus");

  const auto eye = root.AddChild("Camera");
  eye->SetPosition({0, 0, MyPlayerFocusController::VIEW_DISTANCE});
  eye->SetEuler({0, 180, 0});
  const auto camera = eye->AddComponent<Camera>();
  camera->isMain = true;
  camera->fieldOfView = FIELD_OF_VIEW;
  camera->clear = Camera::Clear::Color;
  camera->backgroundColor = SKY;
  const auto focus = eye->AddComponent<MyPlayerFocusController>();

  AddKeyLight(root, "Sun");
  AddBackdrop(root, camera);
  focus->avatarContainer = root.AddChild("AvatarContainer");

  const auto volume = root.AddChild("Volume")->AddComponent<PostVolume>();
  volume->profile.vignette.intensity = 0.12f;
  // A soft backdrop needs no blur; the override is there, off, for the page to switch on.
  volume->profile.depthOfField = {.active = false, .gaussianStart = 12, .gaussianEnd = 30, .gaussianMaxRadius = 0.4f};
  focus->volume = volume;

  const auto canvas = AddCanvas(root, "Canvas");
  const auto backdrop = AddPlate(canvas, "LoadingBg", Fill(), SKY);
  AddGlow(backdrop, "Glow", At(Center, {0, 120}, {560, 560}), Color::White());
  // The controller turns it, from upright, each time the loading view shows.
  focus->loadingUI = AddElement(backdrop, "Spinner", At(Center, {0, 120}, {88, 88}));
  AddArc(focus->loadingUI, "Arc", Fill());
  AddLabel(backdrop, "Text", At(Center, {0, 30}, {400, 40}), "形象加载中…", CAPTION, QUIET_TEXT);
  focus->loadingBg = ElementOf(backdrop);
}

}  // namespace Kivo
