// The dress-up mall, the scene "RoleMallScene". Its component owns what is no single page's business: the avatars on
// the stage, the three modes and their pages, the sex toggle, turning the avatar by dragging, undo, redo and reset,
// the save button's state, the save, the way back with its question, and the page's analytics and timing marks.
//
// It opens in one of two entries, which its RoleMallSceneData chooses. In the default one the user edits their own
// saved avatar, and its other gender is their saved look of that gender. In sign-up's, the two avatars that sign-up
// handed over are shown, and a save goes on to store the new user's profile.
//
// Until its interface is up the host's requests to show a page are only remembered, and carried out as soon as it is.
#pragma once

#include <optional>
#include <string>

#include "avatar/assets/role_network.h"
#include "engine/motion/tween.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "kit/snapshot/shot_role.h"
#include "runtime/modules/role_mall_scene_data.h"
#include "scenes/mall/avatar_bridge.h"
#include "scenes/mall/clothes/grole_diy_view_controller.h"
#include "scenes/mall/grole_step_view_controller.h"
#include "scenes/mall/mall_panels.h"
#include "scenes/mall/mall_types.h"
#include "scenes/mall/views/grole_frame_views.h"

namespace naxel::kivo::useravatar {
class SelfItem;
}

namespace Kivo {

class OutlineFeature;

class RoleMallScene : public Component {
public:
  static constexpr char TAG[] = "GRoleMallScene";
  static constexpr char BusinessName[] = "roleMall";
  static constexpr char ReportModuleName[] = "Performance";
  /// Holds the last mode and its page's tab, as "1:3". Missing, it is "0:1".
  static constexpr char TAB_INDEX_STORAGE_KEY[] = "MallTabIndexStorageKey";
  static constexpr char SAVE_FAILED[] = "保存形象失败，请稍后再试";

  // Set by the layout.
  Ref<Node> m_mallRoot;
  Ref<GRoleDIYViewController> m_DIYVC;
  Ref<MallOutfitPanel> m_OOTDVC;
  Ref<MallFacePanel> m_faceVC;
  Ref<MallOutfitCard> m_cardVC;
  Ref<GRoleSexView> m_sexView;
  Ref<GRoleModeView> m_modeView;
  Ref<GRoleMallBackView> m_backView;
  /// The finish button of the default entry, and the next button of sign-up's.
  Ref<GRoleMallFinishView> m_finishView;
  Ref<GRoleMallFinishView> m_nextView;
  Ref<GRoleStepViewController> m_stepVC;
  /// Shown while a save runs, and stops fingers meanwhile.
  Ref<Node> m_loading;
  /// The picture of the save button: opaque when a save may start, faint when not.
  Ref<Graphic> m_save;
  /// Between the stage and the pages. A drag turns the avatar only above it.
  Ref<Element> m_sepLineRT;
  /// On while the pictures of a save are taken.
  Ref<Node> m_shotLight;
  /// Degrees for each pixel that a finger moves, times the frame's length.
  int roleRotateSpeed = 10;

  // What the host reaches through "AvatarBridge", and what the pages ask of the scene.

  /// Leaves the mall, first asking whether to save when there are edits that may be saved.
  void BackButtonClick();
  /// The user's saved outfits.
  void ShowMyOutfits(int source);
  /// One official outfit. Any other tab type does nothing.
  void GotoSelectedDress(int source, const ShowMyDressModel& model);

  Ref<GRole> GetGRole() const { return m_role; }
  bool IsRegisterSceneType() const { return m_sceneType == RoleMallSceneType::RegisterSceneType; }
  GRoleMallMode GetMode() const { return m_mode; }
  GRoleSex GetSex() const { return m_sex; }
  bool IsSaving() const { return isSaving; }
  /// The start-up is over, and the pages work.
  bool IsUiReady() const { return m_isUIReady; }
  void UpdateDressSource(DressSource source);
  /// Of the shown avatar's gender, as a decimal number.
  std::string GetDressSource() const;
  /// No worn good that is in the bag has a balance of 0.
  bool CanSaveAvatar() const;
  /// Fetches the bag again, for the map of single-part goods only.
  void InitMallData();

protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

private:
  using Outcome = std::function<void(bool success)>;

  /// A page that the host asked for while the interface was not up.
  struct HostSwitch {
    int tabIndex = 0;
    int64_t goodId = 0;
    /// An official outfit's, whose good is looked for once the page is shown.
    bool selectsGood = false;
  };

  // role_mall_scene.cpp
  void RestoreTab();
  Routine StartUp();
  Routine PreloadIconAtlases();
  Routine SetUpAvatars();
  Routine SetUpDefaultAvatars();
  Routine SetUpSignUpAvatars();
  Ref<GRole> CreateSignUpAvatar(Gender gender, const std::vector<int32_t>& dresses);
  void OnStartUpAvatarFailed();
  /// The goods of the bag are looked up once the goods list has come.
  Routine ReadBag(std::shared_ptr<const naxel::kivo::useravatar::GetBagRsp> bag);
  void OnBag(const naxel::kivo::useravatar::GetBagRsp& bag);
  void OnBagEnded();
  /// A filtered entry is logged at `filterLevel`, 'w' or 'i'.
  std::shared_ptr<RoleGood> TakeBagItem(const naxel::kivo::useravatar::SelfItem& item, char filterLevel = 'w') const;
  void ShowAvatar();
  void WireViews();
  void InitUI();
  void UpdateMode();
  void UpdateSexModel();
  void SwitchToOutfits(HostSwitch request);
  void StoreTab();

  // role_mall_edits.cpp
  void OnClothesChanged(bool success);
  void OnFaceChanged(bool success);
  void OnOutfitChanged(bool success, Gender gender, int source);
  void OnEdited(bool success);
  /// Puts on a whole look as an edit of the runner's; `settled` once it has come.
  void ChangeAvatar(const GRoleAvatarModel& model, std::function<void()> settled);
  /// The pages mark what the avatar shown wears.
  void MarkWornEverywhere();
  void OnSexViewClicked(GRoleSex sex);
  /// The history starts again at the avatar shown.
  void TakeOrigin();
  void OnModeViewClick(GRoleMallMode mode);
  void OnPrevViewClick(int index);
  void OnNextViewClick(int index);
  void RefreshButtonClick();
  void RevertDefaultAvatar();
  void RestoreOrigin();
  void RefreshSaveButton();
  void SetSaveAlpha(float alpha);
  void RoleRotateUpdate(float angle);

  // role_mall_save.cpp
  void OnFinishViewClick();
  void OnNextButtonClick();
  void StartSave(bool thenBack);
  /// The double of the shown avatar, once whatever it is putting on is there.
  Routine MakeSaveDouble();
  Routine SaveAvatarShotPic();
  Routine BackSaveAvatarShotPic();
  void SaveAvatar(const Outcome& callback);
  void SaveAvatarPng(std::function<void(const std::string& path, bool ok)> complete);
  void FailPicture(const Outcome& callback);
  void EndSave();
  void OnAvatarStored(const Outcome& callback, const GRoleAvatarModel& model, bool success, const std::string& ootdId,
                      const std::string& ootdUrl, int64_t version);
  void OnSaved(bool success);
  void UpdateUserProfile();
  void ApplyLookSettings();

  // role_mall_card.cpp
  void ShowRoleCard();
  void ShowSavedCard();
  void CloseRoleCard();
  /// Ends the card's poses, and lets the outline go.
  void StopCardPictures();
  /// The five first poses, each given to its page in turn.
  Routine ShowPose();
  void OnCardPoseAsked(int page);
  Routine UpdateAvatarPosePic(int page);
  void OnOutfitShared(const GRoleOOTDModel& outfit);
  Routine ShareAvatarShotPic(GRoleOOTDModel model);
  void AddOutlineFeature();
  void RemoveOutlineFeature();

  // role_mall_reports.cpp
  void ReportPage(const std::string& event) const;
  void ReportModeEvent(const std::string& event) const;
  void ReportSexClick() const;
  void ReportCompleteBtn(const GRoleAvatarModel& model) const;
  std::string PageParameter() const;
  std::string ReportGenderType() const;

  Ref<GRole> m_role;
  Ref<GRole> m_male;
  Ref<GRole> m_female;
  ShotRole m_shotRole;
  DressSource m_maleSource = DressSource::DIY;
  DressSource m_femaleSource = DressSource::DIY;
  GRoleSex m_sex = GRoleSex::Male;
  GRoleMallMode m_mode = GRoleMallMode::DIY;
  Tween m_sequence;
  Ref<GRoleMallFriendGo> m_friendGo;
  Goods m_allRoleGoods;
  /// The bag has been answered, or has failed.
  bool m_bagEnded = false;
  /// The goods of one part, by that part.
  std::unordered_map<int, std::shared_ptr<RoleGood>> m_allMallGoodsDict;
  bool isSaving = false;
  /// Sign-up's save holds the mask until the profile has been answered.
  bool m_awaitsProfile = false;
  std::string m_ootdId;
  std::string m_ootdUrl;
  std::optional<SelfInfo> m_selfInfo;
  int m_selectedIndex = 0;
  std::shared_ptr<const RoleMallSceneData> m_mallSceneData;
  std::optional<std::string> m_nickname;
  int64_t m_birthday = 0;
  RoleMallSceneType m_sceneType = RoleMallSceneType::DefaultSceneType;

  bool m_isUIReady = false;
  std::optional<HostSwitch> m_pendingSwitch;
  RoutineHandle m_startUp;
  RoutineHandle m_saveRoutine;
  /// "保存并返回" was chosen while a save ran: that one goes back once it has succeeded.
  bool m_backAfterSave = false;
  /// A whole look replaced the wait of a sex switch: the history starts at what it puts on.
  bool m_originPending = false;

  // The card's.
  Gender m_cardGender = Gender::Male;
  /// The outfit that the card shows, when it is a shared one rather than the saved avatar.
  std::optional<GRoleOOTDModel> m_lastModel;
  /// The avatar that the card was opened with.
  GRoleAvatarModel m_cardModel;
  /// The outline of the card's first pages, while it is held.
  std::shared_ptr<OutlineFeature> rendererFeatrue;
  RoutineHandle m_poseRoutine;
  RoutineHandle m_updatePoseCoro;
  RoutineHandle m_shareRoutine;
};

}  // namespace Kivo
