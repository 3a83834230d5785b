/*
 * Photographs a card by copying it under a canvas with its own camera. BuildShotTemplate lays out
 * the camera and canvas, CreateCell instantiates the template and puts the copy in, and both
 * render methods go through that one camera. Dispose takes the whole instance down.
 */
#include "avatar/model/grole_card_shot_util.h"

#include "avatar/model/grole_game_object_extensions.h"
#include "engine/core/resources.h"
#include "engine/render/graphics.h"
#include "engine/ui/build.h"

namespace Kivo {

void GRoleCardShotUtil::BuildShotTemplate(Node& root) {
  root.SetLocalPosition({0, -100, 0});  // Out of the way of whatever else is on its layer.

  const Ref<Camera> camera = root.AddChild("Camera")->AddComponent<Camera>();
  camera->SetEnabled(false);
  camera->orthographic = true;
  camera->farClip = 2;
  camera->clear = Camera::Clear::Color;
  camera->drawsShadows = false;
  camera->postProcessing = false;
  Ui::AddCanvas(root, "Canvas", camera)->referenceWidth = WIDTH;
}

GRoleCardShotUtil GRoleCardShotUtil::CreateCell(int layer, Node& card) {
  GRoleCardShotUtil cell;
  cell.m_shotObject = Resources::Instantiate(SHOT_TEMPLATE);
  // Dispose copes with such an empty cell, but the render methods dereference its camera.
  if (!cell.m_shotObject) return cell;

  cell.m_renderingCamera = cell.m_shotObject->FindComponent<Camera>();
  cell.m_parentObject = cell.m_shotObject->FindComponent<Canvas>()->GetNode();
  Ui::ElementOf(cell.m_parentObject)->SetSize({WIDTH, HEIGHT});

  const Ref<Node> copy = card.Instantiate(cell.m_parentObject);
  // The copy brings the card's own position and scale, which would shift or resize it in the
  // picture.
  copy->SetLocalPosition({});
  copy->SetLocalScale(Vec3(1));
  // Done last, so that the copy gets the layer as well.
  GRoleGameObjectExtensions::SetLayerRecursively(*cell.m_shotObject, layer);
  return cell;
}

std::shared_ptr<Texture> GRoleCardShotUtil::RenderCell() const { return std::make_shared<Texture>(RenderCellImage()); }

Image GRoleCardShotUtil::RenderCellImage() const {
  return Graphics::Photograph(*m_renderingCamera, {.width = WIDTH, .height = HEIGHT, .samples = 4});
}

void GRoleCardShotUtil::Dispose() const {
  if (m_shotObject) m_shotObject->Destroy();
}

}  // namespace Kivo
