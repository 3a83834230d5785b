// The room's share cards. A card is a square picture of the room, taken from a copy of the room camera at the pose
// that the room was set up with (so neither the guide nor the swing shows in it), with or without the pair, laid out
// by the template "RoomScene/ShotShareCardAndSave" under a title and beside a QR code of the share link, drawn off the
// screen at 900 x 1200 on the layer "RoomShareCard" and written as a PNG file. Each shot and card is made and torn down
// within its call. A kept-alive singleton, for the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "runtime/bridge/qr_code_image.h"
#include "runtime/objects/singleton.h"

namespace Kivo {

/// The layout of a card, on the template's canvas.
class RoomSceneSharecardView : public Component {
public:
  /// Shows the whole picture, the title, and the link as a QR code; an empty link leaves the code as it was.
  void UpdateShareCardInfo(const std::string& title, const std::string& url, std::shared_ptr<Texture> shotImage);

  Ref<TextureView> roomSceneShotImage;
  Ref<QRCodeImage> qrCodeImage;
  Ref<Label> roomTitle;
  VELMOR_FIELDS(roomSceneShotImage, qrCodeImage, roomTitle)
};

/// The layer that a shot moved its node from.
class OldLayer : public Component {
public:
  int32_t OldLayerIndex = 0;
  VELMOR_FIELDS(OldLayerIndex)
};

class RoomSceneShotManage : public Singleton<RoomSceneShotManage> {
public:
  static constexpr char TAG[] = "GRoleShotManager";
  static constexpr char SHARE_CARD[] = "RoomScene/ShotShareCardAndSave";
  static constexpr int CARD_WIDTH = 900;
  static constexpr int CARD_HEIGHT = 1200;

  /// Where the room camera stood when the room was set up; shots are taken from there.
  void SetCameraTransform(const Vec3& position, const Quat& rotation);

  /// A square picture of what `cameraM` and its stack see from the stored pose, as wide as the screen and taken a
  /// quarter of the spare height above its bottom; on a screen wider than high, as high as the screen and centred
  /// across. With `needChangeLayer` the subtrees of `role` and `roleB` are left out: they move to `layerName` for the
  /// shot and back after it. Null, logged, when `size` is not two numbers above 0, which is all that it is for.
  std::shared_ptr<Texture> ShotTexture2D(Ref<Node> role, Ref<Node> roleB, const std::vector<int>& size,
                                         Ref<Velmor::Camera> cameraM, bool needChangeLayer,
                                         const std::string& layerName);

  /// The card, 900 x 1200 with transparency; none without the template.
  std::optional<Image> RenderNativeShareCard(const std::string& title, const std::string& url,
                                             std::shared_ptr<Texture> shotImage);

  /// Writes the card as a PNG file at `path`, replacing one there; false, logged, when it cannot.
  bool SaveShareCardTexture(const std::string& path, const std::string& title, const std::string& url,
                            std::shared_ptr<Texture> shotImage);

  /// The part of a picture of the screen that a shot keeps: its lower left corner, in pixels from the bottom left,
  /// and its side.
  struct Square {
    int x = 0;
    int y = 0;
    int side = 0;
    bool operator==(const Square&) const = default;
  };
  static Square ShotSquare(int width, int height);

private:
  Vec3 m_cameraPosition{0};
  Quat m_cameraRotation{1, 0, 0, 0};
};

}  // namespace Kivo
