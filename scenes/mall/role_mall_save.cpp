// The save: a double of the avatar poses out of sight for its picture, which is uploaded; the avatar is stored with
// that picture's URL; a share picture follows; and sign-up's entry then stores the new user's profile. One save runs
// at a time, behind the loading mask from its first step to its outcome, and a failure keeps every edit.
#include "avatar/assets/display_poses.h"
#include "avatar/model/grole_manager.h"
#include "engine/core/device.h"
#include "engine/io/encoding.h"
#include "engine/text/characters.h"
#include "kit/snapshot/grole_shot_manager.h"
#include "kit/snapshot/photo_upload.h"
#include "kit/snapshot/share_picture.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"
#include "runtime/modules/register_service.h"
#include "runtime/modules/router.h"
#include "runtime/objects/alive_factory.h"
#include "scenes/mall/role_mall_scene.h"

namespace Kivo {
namespace {

/// Far from the stage, so that neither the double nor its cameras ever show in the user's view.
const Vec3 SHOT_SPOT{1000, 1000.1f, 1000};
const std::vector<int> AVATAR_PICTURE{400, 660};

}  // namespace

void RoleMallScene::OnFinishViewClick() {
  if (m_save->GetColor().a < 1) return;
  Log::d(TAG, "OnFinishButtonClick");
  StartSave(false);
}

/// Sign-up's next button saves whatever the save button shows.
void RoleMallScene::OnNextButtonClick() {
  Log::d(TAG, "m_nextView");
  StartSave(false);
}

void RoleMallScene::StartSave(bool thenBack) {
  if (!m_isUIReady) return Log::d(TAG, "SaveAvatar before the avatar is there");
  if (isSaving) return Log::d(TAG, "SaveAvatar isSaving");
  // An avatar of the other gender that has never come has nothing to save.
  if (!m_role || m_role->GetAvatarIdList().empty()) return Log::d(TAG, "SaveAvatar. role or animator is null");
  isSaving = true;
  m_loading->SetActive(true);
  // A shared outfit's card, and a new pose of any card, would take the double that is to be saved.
  m_shareRoutine.Stop();
  StopCardPictures();
  // It outlives a scene that opens in front, and waits for this one to come back.
  m_saveRoutine = AliveFactory::StartLastingRoutine(thenBack ? BackSaveAvatarShotPic() : SaveAvatarShotPic());
}

/// A change of clothes or face parts that is still loading, and the edits that wait for it, are saved once they are on;
/// one that fails leaves the look before it, which is saved.
Routine RoleMallScene::MakeSaveDouble() {
  co_await Until{
      [this] { return !m_role || (!m_friendGo->IsEditing() && !m_role->IsDressing() && !m_role->face->IsChanging()); }};
  if (!m_role) co_return;
  m_shotRole.Make(m_role->GetAvatarModel(), SHOT_SPOT, m_mallRoot);
  co_await m_shotRole.Settled();
}

Routine RoleMallScene::SaveAvatarShotPic() {
  Log::d(TAG, "SaveAvatarShotPic start");
  m_shotLight->SetActive(true);
  m_lastModel.reset();
  co_await MakeSaveDouble();
  co_await NextFrame{};
  co_await Until{[this] { return IsLive(); }};  // Behind another scene there is nothing to photograph.
  Log::d(TAG, "SaveAvatarShotPic avatar create finished");
  SaveAvatar([this](bool success) { OnSaved(success); });
}

Routine RoleMallScene::BackSaveAvatarShotPic() {
  Log::d(TAG, "BackSaveAvatarShotPic start");
  co_await MakeSaveDouble();
  co_await Until{[this] { return IsLive(); }};
  Log::d(TAG, "BackSaveAvatarShotPic avatar create finished");
  SaveAvatar([this](bool success) {
    // This save goes back itself; one that fails leaves no later save to go back.
    m_backAfterSave = false;
    if (success) {
      GRoleManager::Instance().refeshSelfCache(true);
      NativeUI::Back();
    }
    ApplyLookSettings();
  });
}

void RoleMallScene::SaveAvatar(const Outcome& callback) {
  if (m_shotRole.HasFailed()) {
    Log::e(TAG, "the snapshot avatar cannot be had");
    return FailPicture(callback);
  }
  const Ref<GRole> shot = m_shotRole.Role();
  if (!m_shotRole.IsUsable() || !shot->animator) {
    Log::d(TAG, "SaveAvatar. role or animator is null");
    EndSave();
    return callback(false);
  }
  Log::d(TAG, "SaveAvataring");
  // A pose that cannot be played still ends, and the picture then tells.
  shot->animator->SetErrorCallback([](const Ref<GRole>&) { Log::e(TAG, "the snapshot avatar cannot play its pose"); });
  SaveAvatarPng(Guarded(this, [this, callback](const std::string& path, bool ok) {
    if (!ok) return FailPicture(callback);
    UploadPhotoByPath(path, Guarded(this, [this, callback](const std::string& url) {
                        Log::d(TAG, "UploadPhotoByPath url: " + url);
                        const Ref<GRole> shot = m_shotRole.Role();
                        if (url.empty() || !shot || !m_role) {
                          EndSave();
                          return callback(false);
                        }
                        GRoleAvatarModel model = shot->GetAvatarModel();
                        model.isDressChange = m_role->GetIsChanged();
                        model.isFaceChange = m_role->GetIsFaceChanged();
                        RoleNetwork::SaveAvatar(
                            model, url, "", m_role->GetOOTDID(),
                            Guarded(this, [this, callback, model](bool success, const std::string& ootdId,
                                                                  const std::string& ootdUrl, int64_t version) {
                              OnAvatarStored(callback, model, success, ootdId, ootdUrl, version);
                            }));
                      }));
  }));
}

void RoleMallScene::SaveAvatarPng(std::function<void(const std::string& path, bool ok)> complete) {
  const Ref<GRole> shot = m_shotRole.Role();
  const auto shoot = [shot, lift = shot->GetShoeOffset(), complete = std::move(complete)](bool /*posed*/) {
    const std::string path = Device::Current().dataPath + "/roleShot.png";
    const bool ok = shot && GRoleShotManager::Instance().Shot(shot->GetNode(), path, AVATAR_PICTURE, true,
                                                              ShotCameras::AVATAR, ROLE_LAYER, lift, true);
    Log::d(TAG, "SaveAvatarPng finished " + path);
    complete(path, ok);
  };
  shot->animator->PlayFillAnimation(RoleUtils::GetAvatarAnimationId(shot->GetGender()), 0, {}, shoot);
}

void RoleMallScene::FailPicture(const Outcome& callback) {
  Log::d(TAG, "SaveAvatarPng fail");
  EndSave();
  callback(false);
  NativeUI::ShowToast(SAVE_FAILED);
}

void RoleMallScene::EndSave() {
  isSaving = false;
  m_loading->SetActive(false);
}

/// A refusal keeps the edits, the outfit's ids and the save button as they were, so that the user may try again.
void RoleMallScene::OnAvatarStored(const Outcome& callback, const GRoleAvatarModel& model, bool success,
                                   const std::string& ootdId, const std::string& ootdUrl, int64_t version) {
  Log::d(TAG, "SaveAvatar {0}:{1}:{2}:{3}", model.isDressChange, model.isFaceChange, ootdId, ootdUrl);
  if (!success) {
    EndSave();
    callback(false);
    return NativeUI::ShowToast(SAVE_FAILED);
  }
  const auto saved = [this, callback, model, ootdId, ootdUrl, version](const std::string& sharePath) {
    if (!sharePath.empty()) {
      UploadSharePhotoByPath(sharePath, version,
                             [](const std::string&) { Log::d(TAG, "UploadSharePhotoByPath in queue."); });
    }
    m_ootdId = ootdId;
    m_ootdUrl = ootdUrl;
    if (!ootdId.empty()) m_role->SetOOTDID(ootdId);
    m_role->SetIsChanged(false);
    m_role->SetIsFaceChanged(false);
    SetSaveAlpha(0.3f);
    callback(true);
    if (!m_awaitsProfile) EndSave();
    NativeUI::ShowToast("保存成功");
    ReportCompleteBtn(model);
  };
  const Ref<GRole> shot = m_shotRole.Role();
  if (shot && shot->animator) {
    RoleUtils::SaveAvatarSharePng(*shot, Guarded(this, saved));
  } else {
    saved("");
  }
}

/// After the save routine's save. A failure leaves the shot light on, for the next try.
void RoleMallScene::OnSaved(bool success) {
  const bool back = std::exchange(m_backAfterSave, false);
  if (!success) return Log::d(TAG, "SaveAvatar fail");
  GRoleManager::Instance().refeshSelfCache(true);
  if (back) return NativeUI::Back();
  // An open colour or shape panel would put the avatar back to its look before the save: it closes quietly, also in
  // sign-up's entry, where the user stays when the profile fails.
  m_faceVC->OnSaveAvatarFinish();
  if (IsRegisterSceneType()) return UpdateUserProfile();

  // A save that has made an outfit goes on to its card, whose poses keep the shot light on.
  if (m_ootdUrl.empty()) {
    m_shotLight->SetActive(false);
    return;
  }
  ShowSavedCard();
  m_DIYVC->OnSaveAvatarFinish();
}

/// The mask stays until the profile has been answered, so that the avatar is not saved twice meanwhile.
void RoleMallScene::UpdateUserProfile() {
  EngineLog::Info(Format("UpdateUserProfile Nickname:{0}, birthday:{1}", m_nickname.value_or(""), m_birthday));
  if (!m_nickname || m_birthday <= 0) return NativeUI::ShowToast("保存资料失败：昵称或者生日不能为空");
  // An empty one is blank too.
  const std::string nickname = ToUtf8(Trimmed(ToUtf32(*m_nickname)));
  if (nickname.empty()) return NativeUI::ShowToast("保存资料失败：昵称不能为空白");

  m_awaitsProfile = true;
  const auto onSaved = Guarded(this, [this](bool saved) {
    m_awaitsProfile = false;
    EndSave();
    if (!saved) return NativeUI::ShowToast("网络错误，保存昵称失败");
    Log::i(TAG, "Register SaveNickName Success!");
    NativeUI::ShowToast("保存形象成功");
    NativeBridge::Call("LoginModule", "buildStandProfile", "RoleMallScene");
  });
  Router::GetModule<IRegisterModule>().SaveNickname(nickname, onSaved, static_cast<uint32_t>(m_sex), m_birthday);
}

void RoleMallScene::ApplyLookSettings() {
  QualityLevel& settings = Quality::Current().Settings();
  settings.shadowDistance = 9;
  settings.shadowResolution = 2048;
}

}  // namespace Kivo
