/*
 * Photographs an avatar with a camera that exists only for the length of the call. Shot and
 * ShotToTexture pack their arguments into an Order and hand it to TakePicture, which checks it,
 * sets up the camera, renders and returns an image or nothing; they then write a PNG or make a
 * texture of it. The one state kept between calls is the transform from SetCameraTransform, which
 * the next shot of either kind uses up.
 */
#include "kit/snapshot/grole_shot_manager.h"

#include <algorithm>
#include <filesystem>

#include "avatar/model/grole_game_object_extensions.h"
#include "engine/core/resources.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr int SAMPLES = 8;

/// A node that lasts for one scope.
struct TemporaryNode {
  Ref<Node> node;

  // Runs on each way out of TakePicture, failures included, so that no camera stays behind under
  // the avatar.
  ~TemporaryNode() {
    if (node) node->DestroyNow();
  }
};

// Throws when it cannot write, which Shot turns into false. The path is made absolute first
// because a bare "a.png" has no parent folder to check. The picture is encoded before WriteFile
// begins, so a failed encoding leaves an older file as it was.
void WritePng(const std::filesystem::path& file, const Image& picture) {
  // The path may be the host's, and is no reason to make folders.
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  if (!std::filesystem::is_directory(folder)) throw Error("no folder " + folder.string());
  WriteFile(file, EncodePng(picture));
}

}  // namespace

struct GRoleShotManager::Order {
  /// What its log lines begin with.
  const char* operation;
  Ref<Node> role;
  // This and the other references point at the caller's arguments, so an Order must not outlive
  // the call that made it.
  const std::vector<int>& size;
  bool needChangeLayer;
  const std::string& cameraPath;
  const std::string& layerName;
  float cameraOffsetY;
  bool needCheckValid;
  bool hasDestination = true;

  bool IsSound() const { return role && hasDestination && IsPictureSize(size); }

  std::nullopt_t Fail(std::string_view reason) const {
    Log::e(TAG, "{0}. {1}", operation, reason);
    return std::nullopt;
  }
};

bool GRoleShotManager::IsPictureSize(const std::vector<int>& size) {
  // The count comes first, as it guards the reads that follow. 4096 by 2048 just fits; 4096 by
  // 4096 passes on its sides but has twice the pixels allowed.
  return size.size() == 2 && size[0] > 0 && size[1] > 0 && size[0] <= MAX_SIDE && size[1] <= MAX_SIDE &&
         int64_t{size[0]} * size[1] <= MAX_PIXELS;
}

bool GRoleShotManager::Shot(Ref<Node> role, const std::string& fileSaveName, const std::vector<int>& size,
                            bool needChangeLayer, const std::string& cameraPath, const std::string& layerName,
                            float cameraOffsetY, bool needCheckValid) {
  Log::d(TAG, "Shot. {0}", fileSaveName);
  const std::optional<Image> picture = TakePicture({"Shot", role, size, needChangeLayer, cameraPath, layerName,
                                                    cameraOffsetY, needCheckValid, !fileSaveName.empty()});
  if (!picture) return false;
  try {
    WritePng(fileSaveName, *picture);
    return true;
  } catch (const std::exception& error) {
    Log::e(TAG, "Shot. save exception: {0}", error.what());
    return false;
  }
}

std::shared_ptr<Texture> GRoleShotManager::ShotToTexture(Ref<Node> role, const std::vector<int>& size,
                                                         bool needChangeLayer, const std::string& cameraPath,
                                                         const std::string& layerName, float cameraOffsetY,
                                                         bool needCheckValid) {
  Log::d(TAG, "ShotToTexture.");
  const std::optional<Image> picture =
      TakePicture({"ShotToTexture", role, size, needChangeLayer, cameraPath, layerName, cameraOffsetY, needCheckValid});
  return picture ? std::make_shared<Texture>(*picture) : nullptr;
}

std::optional<Image> GRoleShotManager::TakePicture(const Order& order) {
  // Taken out before anything can fail, so that a refused shot uses it up too and a later one does
  // not inherit it.
  const std::optional<CameraTransform> transform = std::exchange(m_cameraTransform, std::nullopt);
  if (order.needChangeLayer) ChangeAvatarLayer(order.role, order.layerName);
  if (!order.IsSound()) return order.Fail("input param error.");

  // Made under the avatar, a template can fit its view to the pose. With a transform the camera
  // gets no parent, and its place and rotation are set below instead.
  const TemporaryNode rig{Resources::Instantiate(order.cameraPath, transform ? nullptr : order.role)};
  if (!rig.node) return order.Fail("cameraObj is null.");
  if (transform) {
    rig.node->SetPosition(transform->position);
    rig.node->SetEuler(transform->rotation);
  }
  // Added to whichever placement came before, along the world's vertical and not the avatar's.
  if (order.cameraOffsetY != 0) rig.node->SetPosition(rig.node->Position() + AXIS_Y * order.cameraOffsetY);
  const Ref<Camera> camera = rig.node->FindComponent<Camera>();
  if (!camera) return order.Fail("camera is null.");
  if (order.needChangeLayer) camera->layerMask = Layers::Mask(order.layerName);

  Image picture;
  try {
    picture = Graphics::Photograph(*camera, {order.size[0], order.size[1], SAMPLES});
  } catch (const GraphicsError& error) {
    return order.Fail(Format("render exception: {0}", error.what()));
  }
  if (order.needCheckValid && !CheckIsValidlImage(picture)) {
    Log::d(TAG, "check valid fail.");
    return std::nullopt;
  }
  return picture;
}

GRoleShotManager& GRoleShotManager::SetCameraTransform(const Vec3& position, const Vec3& rotation) {
  m_cameraTransform = {position, rotation};
  return *this;
}

void GRoleShotManager::ChangeAvatarLayer(Ref<Node> role, const std::string& layerName) {
  if (role) GRoleGameObjectExtensions::SetLayerRecursively(*role, Layers::Find(layerName));
}

bool GRoleShotManager::CheckIsValidlImage(const Image& image) {
  // Tells a blank picture only if the camera clears to transparent black, as the built-in ones do;
  // an opaque background would always pass. An image without pixels counts as blank.
  return std::ranges::any_of(image.pixels, [](uint8_t channel) { return channel != 0; });
}

}  // namespace Kivo
