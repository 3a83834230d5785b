/*
 * Serves previews of outfits from a map of finished textures, or queues a ShotAvatar routine for
 * those it lacks. That routine dresses an avatar, waits for it, renders it, caches and hands over
 * the texture, and last writes and uploads it. The renders share m_shotRole: a new one destroys
 * the avatar of the one before, and OnDestroy the last.
 */
#include "scenes/mall/widgets/grole_mall_avatar_shot_util.h"

#include "avatar/assets/role_network.h"
#include "avatar/model/grole_manager.h"
#include "engine/core/device.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "kit/snapshot/grole_shot_manager.h"
#include "kit/snapshot/photo_upload.h"
#include "runtime/log/log.h"
#include "scenes/mall/widgets/file_names.h"

namespace Kivo {

// The queue exists from here on; FetchOOTDPreview drops a request that would need a render before
// that.
void GRoleMallAvatarShotUtil::OnCreate() { m_coroutineQueue.emplace(1, Ref<Component>(this)); }

void GRoleMallAvatarShotUtil::OnDestroy() {
  if (m_shotRole) m_shotRole->Destroy();
}

std::string GRoleMallAvatarShotUtil::PreviewPath(const std::string& ootdId) {
  return Device::Current().dataPath + "/roleOOTDShot_" + PercentEncodeId(ootdId) + ".png";
}

void GRoleMallAvatarShotUtil::FetchOOTDPreview(const GRoleOOTDModel& model, PreviewCallback callback) {
  if (model.ootdId.empty() || !callback) return;
  const auto cached = m_ootdShotDic.find(model.ootdId);
  if (cached != m_ootdShotDic.end()) return callback(cached->second);
  // The map is not looked at again when the routine starts, so two requests for one outfit made
  // before its first render is done are both rendered, and the later texture replaces the earlier.
  if (m_coroutineQueue) m_coroutineQueue->Run(ShotAvatar(model, std::move(callback)));
}

// Both parameters are taken by value, because the routine goes on after the caller's references
// have ended.
Routine GRoleMallAvatarShotUtil::ShotAvatar(GRoleOOTDModel model, PreviewCallback callback) {
  if (m_shotRole) m_shotRole->Destroy();
  const Ref<GRole> role = GRoleManager::Instance().CreateGRoleByOOTdModel(model);
  m_shotRole = role;
  role->GetNode().SetPosition(SHOT_POSITION);
  // The avatar may outlive this routine, and keep the callback.
  const auto failed = std::make_shared<bool>(false);
  role->SetErrorCallback([failed] { *failed = true; });
  // A lost avatar or a failed dressing ends the wait too; otherwise this routine would never
  // finish and would hold up the requests queued behind it.
  co_await Until{[&] { return !role || *failed || (role->isReady() && role->isPhysicsReady()); }};
  if (!role || *failed) {
    Log::w(TAG, "the preview of the outfit {0} cannot be rendered: its avatar {1}", model.ootdId,
           role ? "cannot be dressed" : "is gone");
    co_return;
  }
  co_await NextFrame{};
  // The avatar may have been destroyed during the frame just waited for, so it is checked again
  // before it is dereferenced.
  if (!role) co_return;

  const std::shared_ptr<Texture> preview = RenderPreview(*role);
  if (!preview) {
    Log::w(TAG, "the preview of the outfit {0} gave no picture", model.ootdId);
    co_return;
  }
  // Stored before the callback runs, so that a callback asking for the same outfit again is
  // answered from the map.
  m_ootdShotDic[model.ootdId] = preview;
  callback(preview);
  // The upload reads the file by its path, so it starts only after a successful write.
  if (WritePreview(*preview, model.ootdId)) Upload(model.ootdId);
}

std::shared_ptr<Texture> GRoleMallAvatarShotUtil::RenderPreview(const GRole& role) {
  return GRoleShotManager::Instance().ShotToTexture(Ref<Node>(&role.GetNode()), {PREVIEW_WIDTH, PREVIEW_HEIGHT}, true,
                                                    ShotCameras::OOTD, ROLE_LAYER, 0, false);
}

bool GRoleMallAvatarShotUtil::WritePreview(const Texture& preview, const std::string& ootdId) {
  try {
    WriteFile(PreviewPath(ootdId), EncodePng(preview.ToImage()));
    return true;
  } catch (const std::exception& error) {
    Log::e(TAG, "Shot. save exception: {0}", error.what());
    return false;
  }
}

void GRoleMallAvatarShotUtil::Upload(const std::string& ootdId) {
  // What follows outlives the mall: the outfit gets its preview whether or not anybody still looks.
  UploadPhotoByPath(PreviewPath(ootdId), [ootdId](const std::string& url) {
    RoleNetwork::SaveOOTDPreviewURL(
        ootdId, url, [ootdId, url](bool success) { Log::d(TAG, "ShotAvatar {0}:{1}:{2}", success, ootdId, url); });
  });
}

}  // namespace Kivo
