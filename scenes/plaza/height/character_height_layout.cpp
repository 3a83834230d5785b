/*
 * Assembles the measuring stage under one root: lights, a camera with its backdrop, a full-length
 * view and a podium, then the component that creates the avatars when it starts.
 */
#include "scenes/plaza/height/character_height_layout.h"

#include "kit/look/stage.h"
#include "kit/look/theme.h"
#include "scenes/plaza/height/character_height_scene_editor.h"

namespace Kivo {

void BuildCharacterHeightScene(Scene& scene) {
  using namespace Theme;
  Lighting::Of(scene).ambientColor = AMBIENT_LIGHT;
  Node& root = *Node::Create("CharacterHeightScene");
  AddBackdrop(root, AddStageCamera(root, BACKDROP_BOTTOM, 0));
  AddFullLengthView(root, "View", 0, 0);
  AddKeyLight(root, "Light");
  AddPodium(root);
  root.AddComponent<CharacterHeightSceneEditor>();
}

}  // namespace Kivo
