/*
 * Turns one order into a picture. CarryOut fetches or reuses the avatar, then shoots it in this
 * scene or, for a QR-code order, in a room that is loaded for it and unloaded again. Both ways end
 * in PoseAndShoot, which alone answers the order, so an early return means that no picture came of
 * it.
 */
#include "scenes/companion/snapshot/avatar_shot_scene.h"

#include "avatar/assets/res_manager.h"
#include "avatar/assets/room_utils.h"
#include "avatar/model/grole_manager.h"
#include "kit/snapshot/grole_shot_manager.h"
#include "runtime/log/log.h"
#include "scenes/companion/posing.h"
#include "scenes/companion/snapshot/avatar_shot_bridge.h"

namespace Kivo {
namespace {

constexpr int QR_CODE_THEME = 1001;

void Note(std::string_view format, const auto&... args) {
  RoleUtils::Log(AvatarShotScene::TAG, Format(format, args...));
}

// The gender is read once, before the wait, so that the pose and the file name come from the same
// animation id.
Routine PoseAndShoot(Ref<GRole> role, ShotOrder* order) {
  const Gender gender = role->GetGender();
  if (!co_await AwaitLastPose(role, order->AnimationId(gender))) co_return;

  const std::string path = order->SavePath(gender);
  const bool written = GRoleShotManager::Instance().Shot(role->GetNode(), path, {order->width, order->height}, true,
                                                         order->CameraAsset(), ROLE_LAYER, 0, false);
  if (!written) co_return;
  if (order->IsInRoom()) Note("ShotAvatarWithCameraInQRCode callBack Suc，saveName：{0}", path);
  order->Answer(path);
}

}  // namespace

void AvatarShotScene::OnCreate() {
  AvatarShotBridge::Init();
  VelmorBridge::RegisterModule("AvatarShotBridge", &AvatarShotBridge::Instance());
}

Routine AvatarShotScene::CarryOut(Ref<AvatarShotScene> scene, ShotOrder* order) {
  Note("{0}", *order);
  const Ref<GRole> role = scene->ObtainRole(order->uid);
  if (order->IsInRoom()) {
    co_await ShootInRoom(scene, role, order);
  } else if (co_await AwaitDressed(role)) {
    co_await PoseAndShoot(role, order);
  }
}

Ref<GRole> AvatarShotScene::ObtainRole(int64_t uid) {
  // The avatar must be tested as well as the id: m_lastUid starts at 0, which is also the user's
  // own id, so the first order for uid 0 matches before any avatar exists.
  if (m_shotRole && m_lastUid == uid) return m_shotRole;
  DropRole();
  GRoleManager& manager = GRoleManager::Instance();
  m_shotRole = uid == 0 ? manager.CreateGRoleSelf(false, GRole::RoleType::Source) : manager.CreateGRoleByUin(uid);
  m_shotRole->ForceLod(0);
  // An avatar that fails is dropped at once, so the next order for the same uid creates a fresh
  // one.
  m_shotRole->SetErrorCallback(Guarded(this, [this] { DropRole(); }));
  m_lastUid = uid;
  return m_shotRole;
}

void AvatarShotScene::DropRole() {
  // The member is emptied first, so ObtainRole cannot hand out an avatar that is on its way out,
  // and a second call does nothing.
  const Ref<GRole> role = std::exchange(m_shotRole, nullptr);
  if (!role) return;
  role->SetVisible(false);  // It lasts until the frame ends, and stands where the next one will.
  role->Destroy();
}

void AvatarShotScene::SetOwnLookEnabled(bool enabled) {
  if (mainLight) mainLight->SetEnabled(enabled);
  if (volume) volume->SetEnabled(enabled);
}

Routine AvatarShotScene::ShootInRoom(Ref<AvatarShotScene> scene, Ref<GRole> role, ShotOrder* order) {
  const auto request = ResManager::Instance().LoadRoomAsync(RoomUtils::GetShotRoomId(QR_CODE_THEME), "");
  // The wait also ends when the avatar has gone, since the room is then of no use.
  co_await Until{[=] { return request->IsDone() || !IsPresent(role); }};
  if (request->getErrCode() != request->CODE_SUCCESS) co_return;
  Note("downloadRoom success  eHomeTheme:{0}", QR_CODE_THEME);
  // Whoever closes a room view cleans all room requests, this one too.
  if (!co_await AwaitDressed(role) || request->IsDestroy()) co_return;

  const auto sceneAsync = request->GetAb()->LoadScene(request->getSceneName());
  co_await sceneAsync;
  const Ref<Scene> room = sceneAsync->scene;
  if (!room) {
    request->Refuse(Format("room {0}", RoomUtils::GetShotRoomId(QR_CODE_THEME)), "it has no scene");
    co_return;
  }
  // The room is loaded by now, so a missing avatar skips the shot but must not return early:
  // LeaveRoom still has to unload the room.
  if (IsPresent(role)) {
    Scenes::SetActive(*room);
    Note("SetActiveScene Scene:{0}", room->Name());
    scene->SetOwnLookEnabled(false);
    co_await PoseAndShoot(role, order);
  }
  co_await LeaveRoom(scene, room);
}

Routine AvatarShotScene::LeaveRoom(Ref<AvatarShotScene> scene, Ref<Scene> room) {
  const bool isInFront = scene && scene->IsLive();
  if (isInFront) {
    Log::d(TAG, "ShotAvatarWithCameraInQRCode UnloadSceneCoroutine");
    Log::d(TAG, "unload scene {0}", scene->GetNode().Name());
    // Left to itself the engine would turn to the scene that was opened last, which may be a hidden one.
    Scenes::SetActive(*scene->GetNode().GetScene());
  } else {
    Log::d(TAG, "ShotAvatarWithCameraInQRCode UnloadSceneAsync");
  }
  co_await Scenes::Unload(room);
  // Tested again, because the scene may have closed during the unload. A hidden scene gets its
  // light back too, ready for later shots.
  if (scene) scene->SetOwnLookEnabled(true);
  if (!isInFront) co_return;
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  Note("ShotAvatarWithCameraInQRCode UnloadSceneCoroutine Suc");
}

}  // namespace Kivo
