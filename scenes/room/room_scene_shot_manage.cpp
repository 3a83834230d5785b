/*
 * Takes a square shot of the room, then draws a share card that holds it, using cameras and nodes
 * that last for one call. ShotTexture2D photographs the room through a temporary copy of the given
 * camera, cuts out a square and returns it as a texture. That texture can be handed to
 * SaveShareCardTexture, which has RenderNativeShareCard fill and photograph the card template and
 * then writes the PNG. The pose stored by SetCameraTransform is what carries over between calls,
 * so it has to be set before the first shot.
 */
#include "scenes/room/room_scene_shot_manage.h"

#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/io/files.h"
#include "engine/render/graphics.h"
#include "runtime/log/log.h"
#include "scenes/room/room_layout.h"

namespace Kivo {
namespace {

constexpr int ROOM_SAMPLES = 8;
constexpr int CARD_SAMPLES = 4;

/// A node that lasts for one scope.
struct TemporaryNode {
  // May be null, as after a template failed to load; the destructor then does nothing.
  Ref<Node> node;

  ~TemporaryNode() {
    if (node) node->DestroyNow();
  }
};

/// Moves the active nodes of the subtrees to the layer, each remembering the one it had.
void MoveToLayer(const std::vector<Ref<Node>>& roots, int layer) {
  for (const Ref<Node>& root : roots) {
    root->Walk(
        [layer](Node& node) {
          // A marker from an earlier shot is reused and overwritten. The roots must not overlap: a
          // node walked twice would record the shot layer as its old one and stay there after the
          // restore.
          node.GetOrAddComponent<OldLayer>()->OldLayerIndex = node.Layer();
          node.SetLayer(layer);
        },
        Inactive::Skip);
  }
}

/// The nodes that MoveToLayer moved: a marker that an earlier shot left on a node that is inactive now is stale.
void RestoreLayers(const std::vector<Ref<Node>>& roots) {
  for (const Ref<Node>& root : roots) {
    root->Walk(
        [](Node& node) {
          if (const Ref<OldLayer> old = node.GetComponent<OldLayer>()) node.SetLayer(old->OldLayerIndex);
        },
        Inactive::Skip);
  }
}

/// Draws what `original` draws. The pose is the caller's.
void CopyLook(Velmor::Camera& copy, const Velmor::Camera& original) {
  // Neither `isMain` nor the stack is copied here; ShotTexture2D sets both on its own camera.
  copy.depth = original.depth;
  copy.clear = original.clear;
  copy.backgroundColor = original.backgroundColor;
  copy.fieldOfView = original.fieldOfView;
  copy.nearClip = original.nearClip;
  copy.farClip = original.farClip;
  copy.layerMask = original.layerMask;
  copy.postProcessing = original.postProcessing;
  copy.drawsShadows = original.drawsShadows;
  copy.renderType = original.renderType;
}

// Copies the square row by row out of a picture with 4 bytes a pixel. The square has to lie wholly
// inside the picture, as nothing here clamps it. For a 1080 x 1920 picture and the square {0, 210,
// 1080}, the top row is 1920 - 210 - 1080 = 630, so rows 630 to 1709 are kept.
Image Cut(const Image& picture, const RoomSceneShotManage::Square& square) {
  Image cut{.width = square.side, .height = square.side};
  cut.pixels.resize(static_cast<size_t>(square.side) * square.side * 4);
  const size_t rowBytes = static_cast<size_t>(square.side) * 4;
  // Rows of an image run from the top; the square's are counted from the bottom.
  const int topRow = picture.height - square.y - square.side;
  for (int row = 0; row < square.side; ++row) {
    // Widening before the multiplications keeps the offsets of a large picture from overflowing an
    // int.
    const size_t from = (static_cast<size_t>(topRow + row) * picture.width + square.x) * 4;
    std::copy_n(picture.pixels.begin() + static_cast<ptrdiff_t>(from), rowBytes,
                cut.pixels.begin() + static_cast<ptrdiff_t>(row * rowBytes));
  }
  return cut;
}

}  // namespace

void RoomSceneSharecardView::UpdateShareCardInfo(const std::string& title, const std::string& url,
                                                 std::shared_ptr<Texture> shotImage) {
  if (qrCodeImage) qrCodeImage->SetContent(url);
  if (roomSceneShotImage) {
    roomSceneShotImage->SetTexture(std::move(shotImage));
    roomSceneShotImage->SetUvRect({0, 0, 1, 1});
  }
  if (roomTitle) roomTitle->SetText(title);
}

void RoomSceneShotManage::SetCameraTransform(const Vec3& position, const Quat& rotation) {
  m_cameraPosition = position;
  m_cameraRotation = rotation;
}

// A wide screen of 1920 x 1080 gives {420, 0, 1080}. A tall one of 1080 x 1920 gives {0, 210,
// 1080}, with 210 rows below the square and 630 above it. Equal sides take the second branch and
// keep the whole picture.
RoomSceneShotManage::Square RoomSceneShotManage::ShotSquare(int width, int height) {
  if (width > height) return {.x = (width - height) / 2, .y = 0, .side = height};
  return {.x = 0, .y = (height - width) / 4, .side = width};
}

std::shared_ptr<Texture> RoomSceneShotManage::ShotTexture2D(Ref<Node> role, Ref<Node> roleB,
                                                            const std::vector<int>& size, Ref<Velmor::Camera> cameraM,
                                                            bool needChangeLayer, const std::string& layerName) {
  Log::d(TAG, "Shot.");
  if (size.size() != 2 || size[0] <= 0 || size[1] <= 0) {
    Log::e(TAG, "Shot. input param error.");
    return nullptr;
  }
  if (!cameraM) {
    Log::e(TAG, "Shot. camera is null.");
    return nullptr;
  }
  std::vector<Ref<Node>> roles;
  for (const Ref<Node>& each : {role, roleB}) {
    if (each) roles.push_back(each);
  }
  const int layer = Layers::Find(layerName);
  // Checked before a node is moved, so this return leaves the pair's layers alone. Without
  // `needChangeLayer` an unknown name is ignored.
  if (needChangeLayer && layer < 0) {
    Log::e(TAG, "Shot. no layer {0} to leave the pair out on", layerName);
    return nullptr;
  }
  if (needChangeLayer) MoveToLayer(roles, layer);
  // Puts the layers back on every way out from here, exceptions included. It is declared after
  // `roles`, which it refers to, and before the rig, so the rig is destroyed first.
  struct Restore {
    const std::vector<Ref<Node>>& roles;
    bool moved;
    ~Restore() {
      if (moved) RestoreLayers(roles);
    }
  } restore{roles, needChangeLayer};

  const TemporaryNode rig{Node::Create("RoomShareShotCamera")};
  rig.node->SetPosition(m_cameraPosition);
  rig.node->SetRotation(m_cameraRotation);
  rig.node->SetLayer(cameraM->GetNode().Layer());
  const Ref<Velmor::Camera> camera = rig.node->AddComponent<Velmor::Camera>();
  CopyLook(*camera, *cameraM);
  camera->isMain = false;
  // The copies get no pose of their own, so they look from the rig's pose whatever offset their
  // originals had.
  for (const Ref<Velmor::Camera>& stacked : cameraM->stack) {
    if (!stacked) continue;
    const Ref<Node> node = rig.node->AddChild(stacked->GetNode().Name());
    node->SetLocalScale(rig.node->LocalScale());
    const Ref<Velmor::Camera> copy = node->AddComponent<Velmor::Camera>();
    CopyLook(*copy, *stacked);
    camera->stack.push_back(copy);
  }
  // Has to follow CopyLook, which overwrites the whole mask. The original camera keeps its mask.
  if (needChangeLayer) camera->layerMask &= ~Layers::Mask(layer);

  const Screen& screen = Screen::Current();
  try {
    const Image picture = Graphics::Photograph(*camera, {screen.Width(), screen.Height(), ROOM_SAMPLES});
    // The square is worked out from the picture's own size, not the screen's, so it fits whatever
    // size came back.
    return std::make_shared<Texture>(Cut(picture, ShotSquare(picture.width, picture.height)));
  } catch (const GraphicsError& error) {
    Log::e(TAG, "Shot. render exception: {0}", error.what());
    return nullptr;
  }
}

std::optional<Image> RoomSceneShotManage::RenderNativeShareCard(const std::string& title, const std::string& url,
                                                                std::shared_ptr<Texture> shotImage) {
  const TemporaryNode card{Resources::Instantiate(SHARE_CARD)};
  if (!card.node) {
    Log::e(TAG, "Shot. the share card {0} is missing", SHARE_CARD);
    return std::nullopt;
  }
  // The template's camera draws nothing but this layer, so a node left on another one would be
  // absent from the card.
  card.node->Walk([](Node& node) { node.SetLayer(ROOM_SHARE_CARD_LAYER_INDEX); });
  const Ref<Velmor::Camera> camera = card.node->FindComponent<Velmor::Camera>();
  const Ref<RoomSceneSharecardView> view = card.node->FindComponent<RoomSceneSharecardView>();
  if (!camera || !view) {
    Log::e(TAG, "Shot. the share card {0} lacks its camera or its view", SHARE_CARD);
    return std::nullopt;
  }
  view->UpdateShareCardInfo(title, url, std::move(shotImage));
  try {
    // The image holds its own pixels and so outlives the instance that `card` destroys on return.
    return Graphics::Photograph(*camera, {CARD_WIDTH, CARD_HEIGHT, CARD_SAMPLES});
  } catch (const GraphicsError& error) {
    Log::e(TAG, "Shot. render exception: {0}", error.what());
    return std::nullopt;
  }
}

bool RoomSceneShotManage::SaveShareCardTexture(const std::string& path, const std::string& title,
                                               const std::string& url, std::shared_ptr<Texture> shotImage) {
  const std::optional<Image> card = RenderNativeShareCard(title, url, std::move(shotImage));
  if (!card) return false;
  try {
    // Reached only with a finished card, so a failed render leaves a file already at `path`
    // untouched.
    WriteFile(path, EncodePng(*card));
    return true;
  } catch (const std::exception& error) {
    Log::e(TAG, "Shot. save exception: {0}", error.what());
    return false;
  }
}

}  // namespace Kivo
