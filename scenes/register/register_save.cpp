// Confirming an outfit: a picture of the avatar is uploaded, the avatar is stored with that picture's URL, and then
// the profile is sent. A failure at any point leaves the scene as it was, ready for another try.
#include "avatar/assets/display_poses.h"
#include "avatar/assets/role_network.h"
#include "avatar/model/grole_manager.h"
#include "engine/core/device.h"
#include "engine/io/encoding.h"
#include "engine/text/characters.h"
#include "kit/snapshot/grole_shot_manager.h"
#include "kit/snapshot/photo_upload.h"
#include "kit/snapshot/share_picture.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/bridge/orbel.h"
#include "runtime/log/log.h"
#include "runtime/objects/alive_factory.h"
#include "scenes/register/register.h"
#include "scenes/register/register_network.h"

namespace Kivo {
namespace {

constexpr char AVATAR_FAILED[] = "保存形象失败，请稍后再试";
constexpr char PROFILE_FAILED[] = "网络错误，保存昵称失败";

const Vec3 OUT_OF_SIGHT{1000, 1000.1f, 1000};
/// The picture shows the end of a pose, so most of the way there is skipped.
constexpr float POSE_START = 0.9f;

void ReportFailure(const std::string& text) {
  Orbel::ReportEvent("ev_suc_set_per_info", {{"suc_complete", "0"}, {"error_code", text}});
}

/// Nothing waits for this.
void UploadSharePicture(GRole& role, int64_t version) {
  RoleUtils::SaveAvatarSharePng(role, [version](const std::string& path) {
    if (path.empty()) return;
    UploadSharePhotoByPath(path, version, [](auto&&) { Log::d(Register::TAG, "UploadSharePhotoByPath in queue."); });
  });
}

void OnProfileSaved(bool success) {
  if (!success) {
    ReportFailure(PROFILE_FAILED);
    return NativeUI::ShowToast(PROFILE_FAILED);
  }
  Log::i(Register::TAG, "Register SaveNickName Success!");
  NativeUI::ShowToast("保存形象成功");
  NativeBridge::Call("LoginModule", "buildStandProfile", "Register");
}

}  // namespace

void Register::SaveAvatarShotPic() {
  Log::d(TAG, "SaveAvatarShotPic start");
  if (m_isSaving) return Log::d(TAG, "SaveAvatar isSaving");
  Log::d(TAG, "SaveAvataring");
  SetSaving(true);
  m_save = AliveFactory::StartLastingRoutine(SaveOnceShotRoleIsLoaded());
}

Routine Register::SaveOnceShotRoleIsLoaded() {
  co_await LoadShotRole();
  co_await Until{[this] { return IsLive(); }};  // Behind another scene there is nothing to photograph.
  Log::d(TAG, "SaveAvatarShotPic avatar create finished");
  SaveAvatar([this](bool success) { OnAvatarSaved(success); });
}

/// Ends with no snapshot avatar, or with one that is not usable, when it cannot be had.
Routine Register::LoadShotRole() {
  m_shotRole.Destroy();
  if (ShownRole()->GetAvatarIdList().empty()) co_return;  // It has never been dressed.

  // An outfit that is still on its way is the one that the user has confirmed, not the one that is worn meanwhile.
  std::vector<int> awaitedOutfit;
  if (const auto picker = Picker(); picker && !ShownRole()->isReady()) awaitedOutfit = picker->Selected().dressIds;

  m_shotRole.Make(ShownRole()->GetAvatarModel(), OUT_OF_SIGHT);
  co_await m_shotRole.Settled();
  if (!awaitedOutfit.empty() && m_shotRole.IsUsable()) {
    m_shotRole.Role()->changeAvatar(awaitedOutfit, true);
    co_await m_shotRole.Settled();
  }
  co_await NextFrame{};
}

void Register::SaveAvatar(const Outcome& callback) {
  if (!m_shotRole.IsUsable() || !m_shotRole.Role()->animator) {
    Log::d(TAG, "SaveAvatar. role or animator is null");
    return callback(false);
  }
  SaveAvatarPng([this, callback](const std::string& path) {
    if (path.empty()) return callback(false);
    UploadPhotoByPath(path, Guarded(this, [this, callback](const std::string& url) {
                        Log::d(TAG, "UploadPhotoByPath url: " + url);
                        if (url.empty()) return callback(false);
                        StoreAvatar(url, callback);
                      }));
  });
}

/// The path is empty when no picture could be taken.
void Register::SaveAvatarPng(std::function<void(const std::string& path)> saveAvatarComplete) {
  const Ref<GRole> role = m_shotRole.Role();
  const auto shoot = [role, saveAvatarComplete = std::move(saveAvatarComplete)](bool /*posed*/) {
    const std::string path = Device::Current().dataPath + "/roleShot.png";
    const bool written = role && GRoleShotManager::Instance().Shot(role->GetNode(), path, {400, 660}, true,
                                                                   ShotCameras::AVATAR, ROLE_LAYER, 0, false);
    Log::d(TAG, "SaveAvatarPng finished " + path);
    saveAvatarComplete(written ? path : "");
  };
  const int pose = RoleUtils::GetAvatarAnimationId(role->GetGender());
  role->animator->PlayFillAnimation(pose, POSE_START, nullptr, Guarded(this, shoot));
}

void Register::StoreAvatar(const std::string& photoUrl, const Outcome& callback) {
  const auto onReply = [this, callback](bool success, const std::string& /*ootdId*/, const std::string& /*ootdUrl*/,
                                        int64_t version) {
    if (success && m_shotRole.Role()) UploadSharePicture(*m_shotRole.Role(), version);
    callback(success);
  };
  RoleNetwork::SaveAvatar(m_shotRole.Role()->GetAvatarModel(), photoUrl, "", "", Guarded(this, onReply));
}

void Register::OnAvatarSaved(bool success) {
  SetSaving(false);
  if (!success) {
    Log::d(TAG, "SaveAvatar fail");
    NativeUI::ShowToast(AVATAR_FAILED);
    return ReportFailure(AVATAR_FAILED);
  }
  Log::d(TAG, "SaveAvatar success");
  GRoleManager::Instance().refeshSelfCache(false);
  UpdateUserProfile();
}

void Register::UpdateUserProfile() {
  EngineLog::Info(Format("UpdateUserProfile Nickname:{0}, birthday:{1}", m_nickname, m_birthday));
  if (!HasProfileData()) return NativeUI::ShowToast("保存资料失败：昵称或者生日不能为空");
  const std::string nickname = ToUtf8(Trimmed(ToUtf32(m_nickname)));
  if (nickname.empty()) return NativeUI::ShowToast("保存资料失败：昵称不能为空白");

  // The gender of the avatar that was saved: the switch may have been tapped since.
  RegisterNetwork::SaveNickname(nickname, OnProfileSaved, static_cast<uint32_t>(m_shotRole.Role()->GetGender()),
                                m_birthday);
}

void Register::SetSaving(bool saving) {
  m_isSaving = saving;
  savingUI->SetActive(saving);
  if (const auto picker = Picker()) picker->SetCanChangePart(!saving);
}

}  // namespace Kivo
