// Turns a card of the interface into a picture: a copy of the card stands in the middle of a canvas of its own, where
// a unit is a pixel, before a camera that draws only when asked. Whoever creates one disposes of it.
#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "runtime/namespaces.h"

namespace Kivo {

class GRoleCardShotUtil {
public:
  static constexpr char SHOT_TEMPLATE[] = "Role/ShotTexture";
  static constexpr int WIDTH = 600;
  static constexpr int HEIGHT = 960;

  static void BuildShotTemplate(Node& root);

  /// Everything it makes is on `layer`, and `card` is left as it is. Without the template the result is empty, and
  /// must not be rendered.
  static GRoleCardShotUtil CreateCell(int layer, Node& card);

  /// WIDTH by HEIGHT pixels, and transparent around the card.
  std::shared_ptr<Texture> RenderCell() const;
  /// The same picture, read back, for a file.
  Image RenderCellImage() const;
  /// All of it goes at the end of the frame, the copy of the card included.
  void Dispose() const;

  /// The canvas's node, whose child is the copy of the card.
  Ref<Node> ParentObject() const { return m_parentObject; }
  Ref<Camera> RenderingCamera() const { return m_renderingCamera; }
  Ref<Node> ShotObject() const { return m_shotObject; }

private:
  Ref<Node> m_parentObject;
  Ref<Camera> m_renderingCamera;
  Ref<Node> m_shotObject;
};

}  // namespace Kivo
