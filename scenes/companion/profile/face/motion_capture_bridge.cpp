/*
 * Receives face frames from the host and moves the mascot's face bones to match. Once the mascot
 * has loaded, its bones are collected by name and the expression table is read; each frame is then
 * turned into a pose and written to the bones, with a last correction for the lower teeth. Frames
 * that come before that find no table, so they are logged and move nothing. The table works in
 * centimetres and the nodes in metres, so positions are divided on the way out.
 */
#include "scenes/companion/profile/face/motion_capture_bridge.h"

#include <algorithm>

#include "avatar/model/rotate_avatar.h"
#include "engine/assets/text_asset.h"
#include "engine/core/scene.h"
#include "runtime/bridge/velmor_bridge.h"
#include "runtime/log/log.h"
#include "scenes/companion/profile/face/face_orders.h"
#include "scenes/companion/profile/mascot_controller.h"
#include "scenes/companion/profile/user_center_manager_with_npc.h"

namespace Kivo {
namespace {

constexpr float CENTIMETRES_PER_METRE = 100;

constexpr std::string_view TEETH = "TeethDown";
constexpr std::string_view LOWER_LIP = "Mouth_DOWN_MID001";

}  // namespace

// These strings are the names under which the methods are offered to the host, so they must stay
// as its calls spell them.
void MotionCaptureBridge::Expose(HostMethods<MotionCaptureBridge>& methods) {
  methods.Add("UpdateAvatarInfo", &MotionCaptureBridge::UpdateAvatarInfo);
  methods.Add("LoadTuvik", &MotionCaptureBridge::LoadTuvik);
}

void MotionCaptureBridge::OnEnable() { VelmorBridge::RegisterModule("MotionCaptureBridge", this); }

void MotionCaptureBridge::OnStart() {
  npcManager = Scenes::FindComponent<UserCenterManagerWithNpc>();
  if (npcManager) npcManager->onAvatarLoaded = Guarded(this, [this](Node& mascot) { OnAvatarLoaded(mascot); });
}

void MotionCaptureBridge::LoadTuvik() {
  // A hidden page would release its character, and could not create the mascot.
  if (npcManager && IsLive()) npcManager->LoadTuvik();
}

void MotionCaptureBridge::OnAvatarLoaded(Node& mascot) {
  mascot.SetLocalPosition({});
  if (const Ref<Animator> animator = mascot.GetComponent<Animator>()) {
    // The mascot's own components are set up before its bones are looked up. An absent Animator or
    // RotateAvatar is simply passed over.
    MascotController::Install(*animator);
    animator->followsFixedStep = true;
  }
  if (const Ref<RotateAvatar> rotateAvatar = mascot.GetComponent<RotateAvatar>()) rotateAvatar->SetEnabled(false);
  InitAvatarBoneTransforms();
  InitConvertContext();
  Log::d(FACE_LOG_TAG, "npc avatar loaded");
}

void MotionCaptureBridge::InitAvatarBoneTransforms() {
  // Bones of an earlier mascot must go first, or frames would still be sent to its nodes.
  faceBonesMap.clear();
  const Ref<Node> root = GetNode().FindInSubtree("FaceBone");
  if (!root) return Log::w(FACE_LOG_TAG, "the mascot has no FaceBone");
  const auto addBone = [this](Node& bone) {
    // Freezing is settled here for bones, but for shapes anew with each frame. A change of the
    // flag after loading thus reaches the shapes at once and the bones only with the next mascot.
    const bool isFrozen = enableEyesFreezing && std::ranges::count(EYE_AREA_BONES, bone.Name()) > 0;
    if (!isFrozen) faceBonesMap[bone.Name()] = bone;
  };
  // Bones that are inactive at this moment stay out of the map, and no frame moves them later.
  root->Walk(addBone, Inactive::Skip);
}

void MotionCaptureBridge::InitConvertContext() {
  // Cleared first, so that a refused table leaves an empty one and not that of an earlier mascot.
  // Each frame is then rejected with a log line.
  mContext = {};
  try {
    mContext = ConvertContext::ReadBSTranInfo(Resources::Load<TextAsset>(TABLE_RESOURCE)->text);
  } catch (const Error& error) {
    Log::e(FACE_LOG_TAG, "{0} is refused: {1}", TABLE_RESOURCE, error.what());
  }
}

Ref<Node> MotionCaptureBridge::FindBone(std::string_view name) const {
  const auto bone = faceBonesMap.find(name);
  return bone != faceBonesMap.end() ? bone->second : nullptr;
}

void MotionCaptureBridge::UpdateAvatarInfo(const Face& face, const Body& /*body*/, int frameIndex) {
  Log::d(FACE_LOG_TAG, "update avatar info index:{0}", frameIndex);
  const auto pose = mContext.ConvertFaceAppleBSToAvatarExpressions(face.expressionWeights, enableEyesFreezing);
  if (!pose) return Log::e(FACE_LOG_TAG, "ConvertFaceAppleBSToAvatarExpressions error!!");

  Vec3 teeth;
  float lipX = 0;
  for (size_t index = 0; index < pose->size(); ++index) {
    // The pose may be shorter than boneOrders but never longer, as the table's columns are limited
    // to it. A null here is normal for frozen bones.
    const Ref<Node> bone = FindBone(boneOrders[index]);
    if (!bone) continue;
    const auto& [translate, rotate] = (*pose)[index];
    if (boneOrders[index] == TEETH) teeth = translate;
    if (boneOrders[index] == LOWER_LIP) lipX = translate.x;
    bone->SetLocalPosition(translate / CENTIMETRES_PER_METRE);
    bone->SetLocalRotation(rotate);
  }
  // Runs after the loop because it needs the lip and the teeth of the same frame, and replaces the
  // position the loop has just given the teeth.
  KeepTeethWithLip(teeth, lipX);
}

void MotionCaptureBridge::KeepTeethWithLip(const Vec3& teeth, float lipX) const {
  const Ref<Node> bone = FindBone(TEETH);
  const std::optional<Vec3> moved = TeethBehindLip(teeth, lipX);
  // Only the position is corrected; the teeth keep the rotation from the frame. A corrected x of
  // 1.3 centimetres is set as 0.013.
  if (bone && moved) bone->SetLocalPosition(*moved / CENTIMETRES_PER_METRE);
}

}  // namespace Kivo
