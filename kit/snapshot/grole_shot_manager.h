// The one way from an avatar to a picture: a camera is made from a template, put in front of the avatar, and drawn
// once into an image with smooth edges and a transparent background. A shot waits for nothing and is over when the
// call returns, so the caller first has the avatar ready and in its pose. A kept-alive singleton, for the main thread.
//
//   GRoleShotManager::Instance().Shot(role->GetNode(), path, {400, 660}, true, ShotCameras::AVATAR, ROLE_LAYER, 0,
//   true);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "kit/snapshot/shot_cameras.h"
#include "runtime/objects/singleton.h"

namespace Kivo {

class GRoleShotManager : public Singleton<GRoleShotManager> {
public:
  static constexpr char TAG[] = "GRoleShotManager";
  /// The largest picture of an avatar: a phone's screen, or a card, with room to spare. A larger one would hold the
  /// drawing thread for a second or more while it is drawn, read back and encoded, and is refused before anything is.
  static constexpr int MAX_SIDE = 4096;
  static constexpr int64_t MAX_PIXELS = int64_t{4096} * 2048;

  /// Width and height, each above 0 and within the bounds above.
  static bool IsPictureSize(const std::vector<int>& size);

  /// Writes a PNG into a folder that exists. When it cannot, it logs why, leaves an older file alone and gives false.
  ///
  /// `size` is width and height in pixels, as IsPictureSize takes them. With `needChangeLayer` the avatar moves to the
  /// layer, for good, and the camera sees nothing else. `cameraOffsetY` raises the camera. `needCheckValid` refuses a
  /// blank picture.
  bool Shot(Ref<Node> role, const std::string& fileSaveName, const std::vector<int>& size, bool needChangeLayer,
            const std::string& cameraPath, const std::string& layerName, float cameraOffsetY, bool needCheckValid);

  /// The same without a file. Null when it fails.
  std::shared_ptr<Texture> ShotToTexture(Ref<Node> role, const std::vector<int>& size, bool needChangeLayer,
                                         const std::string& cameraPath, const std::string& layerName,
                                         float cameraOffsetY, bool needCheckValid);

  /// For the next shot only: the camera stands here in the world, rather than before the avatar. Euler degrees.
  GRoleShotManager& SetCameraTransform(const Vec3& position, const Vec3& rotation);

  /// Of the whole subtree. Does nothing without an avatar.
  static void ChangeAvatarLayer(Ref<Node> role, const std::string& layerName);

  /// False when every channel of every pixel is 0.
  static bool CheckIsValidlImage(const Image& image);

private:
  struct Order;

  struct CameraTransform {
    Vec3 position;
    Vec3 rotation;
  };

  std::optional<Image> TakePicture(const Order& order);

  std::optional<CameraTransform> m_cameraTransform;
};

}  // namespace Kivo
