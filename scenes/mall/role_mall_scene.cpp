// The mall's start-up, its pages and its close.
#include "scenes/mall/role_mall_scene.h"

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "avatar/model/grole_manager.h"
#include "engine/io/preferences.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"
#include "runtime/quality/global_quality_manager.h"
#include "runtime/scenes/scene_loader.h"
#include "runtime/util/parse_integer.h"
#include "scenes/mall/widgets/grole_mall_avatar_shot_util.h"

namespace Kivo {
namespace {

// With nothing stored, the mall opens in mode 0 on tab 1. This is not the fallback of
// ParseStoredTab, which is tab 0.
constexpr char DEFAULT_TAB[] = "0:1";
/// Those that the pages show first. The nose and mouth tabs load theirs when they are shown.
constexpr int PRELOADED_ICON_ATLASES[] = {2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17};

Gender GenderOf(GRoleSex sex) { return sex == GRoleSex::Female ? Gender::Female : Gender::Male; }

/// The mode and the tab of a stored "1:3". Anything else, also a mode that there is not, is the clothes page's first
/// tab.
std::pair<GRoleMallMode, int> ParseStoredTab(std::string_view text) {
  // "1:3" has its colon at index 1 and gives mode 1 and tab 3. "1:2:3" is turned down for its
  // second colon, "x:1" because its mode is no number, and "3:0" because modes end at 2. The mode
  // is bounded since it is cast to the enum; the tab is passed on as it was read.
  const std::pair<GRoleMallMode, int> fallback{GRoleMallMode::DIY, 0};
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) return fallback;
  const auto mode = ParseInteger<int>(text.substr(0, colon));
  const auto tab = ParseInteger<int>(text.substr(colon + 1));
  if (!mode || !tab || *mode < 0 || *mode > 2) return fallback;
  return {static_cast<GRoleMallMode>(*mode), *tab};
}

// The marks follow the scene's life: begin in OnCreate, fully loaded once InitUI has returned, and
// end in OnDestroy. A start-up that never gets its avatar sends no loaded mark.
void PerformanceMark(const char* method) {
  NativeBridge::Call(RoleMallScene::ReportModuleName, method, RoleMallScene::BusinessName);
}

}  // namespace

void RoleMallScene::OnCreate() {
  GlobalQualityManager::GetInstance().SetFPS(60);
  Log::d(TAG, "OnCreate");
  PerformanceMark("beginPerformanceBusiness");

  // The edit queue sits on a node under the mall's root. It has to exist before the start-up runs,
  // since UpdateMode hands m_friendGo to each page that it sets up.
  const Ref<Node> runner = Node::Create("GRoleMallFriendGo", m_mallRoot);
  m_friendGo = runner->AddComponent<GRoleMallFriendGo>();
  runner->AddComponent<GRoleMallAvatarShotUtil>();

  // A placeholder: sign-up's entry replaces it with the sex from the scene data, and the other
  // entries with the gender of the user's own avatar once that has loaded.
  m_sex = GRoleSex::Male;
  RestoreTab();
  // The dimming also blocks the button, since OnFinishViewClick ignores a tap while the alpha is
  // below 1.
  SetSaveAlpha(0.3f);
}

void RoleMallScene::RestoreTab() {
  const std::string stored = Preferences::GetString(TAB_INDEX_STORAGE_KEY, DEFAULT_TAB);
  Log::d(TAG, "tabIndexStr: " + stored);
  std::tie(m_mode, m_selectedIndex) = ParseStoredTab(stored);
}

void RoleMallScene::OnStart() {
  // Read first, because the report, the wiring of the views and the choice of avatars below all
  // depend on the entry type and the sex found here.
  m_mallSceneData = SceneLoader::GetSceneData<RoleMallSceneData>();
  if (m_mallSceneData) {
    m_sceneType = m_mallSceneData->SceneType();
    if (IsRegisterSceneType()) {
      m_nickname = m_mallSceneData->nickname;
      m_birthday = m_mallSceneData->birthday;
      m_sex = m_mallSceneData->gender == static_cast<int>(GRoleSex::Female) ? GRoleSex::Female : GRoleSex::Male;
    }
  }
  Log::d(TAG, "sceneData:{0} nickname:{1} sceneType:{2} sex:{3}", m_mallSceneData ? ToJson(*m_mallSceneData) : "",
         m_nickname.value_or(""), m_sceneType, m_sex);
  ReportPage("ev_kivo_pgin");
  // Wired before the start-up, which waits for the avatars over many frames, so that the user can
  // already leave during that time.
  WireViews();
  m_startUp = StartRoutine(StartUp());
  ApplyLookSettings();
}

// The bag, the icon atlases and the avatars load side by side, and only the avatars hold the
// interface back. The bag may therefore arrive before or after InitUI; OnBag and UpdateMode each
// check for the other's work, so the goods reach the pages in either order.
Routine RoleMallScene::StartUp() {
  Log::d(TAG, "Init Scene begin");
  RoleNetwork::GetBag(Guarded(this,
                              [this](const useravatar::GetBagRsp& bag) {
                                // The answer comes by reference, and ReadBag may wait beyond the
                                // end of this callback, so it gets a copy that the shared pointer
                                // keeps alive.
                                StartRoutine(ReadBag(std::make_shared<const useravatar::GetBagRsp>(bag)));
                              }),
                      Guarded(this, [this](auto&&...) { OnBagEnded(); }));
  StartRoutine(PreloadIconAtlases());
  co_await SetUpAvatars();
  // This order matters: ShowAvatar chooses m_role, and InitUI reads the look of m_role as the
  // start of the history.
  ShowAvatar();
  InitUI();
  PerformanceMark("reportFullLoaded");
  Log::d(TAG, "init finished");
}

/// Only a page that is shown reports an atlas that the content lacks.
Routine RoleMallScene::PreloadIconAtlases() {
  // Which atlases the content has is asked only after the config update is done.
  co_await Until{[] { return GConfigManager::Instance().GetIsUpdateDone(); }};
  for (const int tabType : PRELOADED_ICON_ATLASES) {
    if (GConfigManager::Instance().ContainMallIconId(tabType)) {
      ResManager::Instance().LoadMallIconAsync(tabType);
    } else {
      Log::w(TAG, "there is no icon atlas for the tab type {0}", tabType);
    }
  }
}

Routine RoleMallScene::SetUpAvatars() {
  if (IsRegisterSceneType()) {
    co_await SetUpSignUpAvatars();
  } else {
    co_await SetUpDefaultAvatars();
  }
}

Routine RoleMallScene::SetUpDefaultAvatars() {
  AvatarBridge::GetSelfInfo(Guarded(this, [this](SelfInfo info) {
    Log::d(TAG, "GetSelfInfo " + info.ToString());
    m_selfInfo = std::move(info);
  }));

  // The user's own avatar comes first, because its gender decides which one is shown and which
  // gender the second avatar must have.
  m_role = GRoleManager::Instance().CreateGRoleSelf(false, GRole::RoleType::Dov1);
  m_role->SetClothEnabled(true);
  m_role->ForceLod(0);
  m_role->GetNode().SetParent(m_mallRoot);
  m_role->SetVisible(true);
  m_role->SetErrorCallback(Guarded(this, [this] { OnStartUpAvatarFailed(); }));
  // The wait also ends if the avatar goes away. One that fails to load and stays unready keeps the
  // start-up here, so m_isUIReady stays false and the editing controls stay off.
  co_await Until{[this] { return !m_role || m_role->isReady(); }};
  if (!m_role) co_return;
  Log::d(TAG, "current role load finish");
  // From here on an error is no longer a failed start-up, so the callback that reports one is
  // taken off.
  m_role->SetErrorCallback({});

  // Any gender other than female counts as male, so that one of the two slots is filled here and
  // the other one below.
  const Gender gender = m_role->GetGender() == Gender::Female ? Gender::Female : Gender::Male;
  const Gender other = gender == Gender::Female ? Gender::Male : Gender::Female;
  (gender == Gender::Female ? m_female : m_male) = m_role;
  m_sex = gender == Gender::Female ? GRoleSex::Female : GRoleSex::Male;

  // Nobody waits for this avatar: the mall opens as soon as the user's own is ready. A switch of
  // sex may thus meet it half loaded, which OnSexViewClicked allows for by asking IsWhole and
  // restarting the history later.
  const Ref<GRole> second = GRoleManager::Instance().CreateGRoleSelfByGender(other, GRole::RoleType::Dov1);
  second->ForceLod(0);
  second->SetClothEnabled(true);
  second->GetNode().SetParent(m_mallRoot);
  second->SetVisible(false);
  second->SetErrorCallback([] { Log::e(TAG, "the avatar of the other gender cannot be had"); });
  (other == Gender::Female ? m_female : m_male) = second;
  Log::d(TAG, "other role load finish");
}

Routine RoleMallScene::SetUpSignUpAvatars() {
  m_male = CreateSignUpAvatar(Gender::Male, m_mallSceneData->maleDresses);
  m_female = CreateSignUpAvatar(Gender::Female, m_mallSceneData->femaleDresses);
  // Unlike the other entries, sign-up waits for both avatars, so the interface stays closed until
  // each of them is ready.
  co_await Until{[this] { return m_male && m_female && m_male->isReady() && m_female->isReady(); }};
}

// Both sign-up avatars are made hidden and dressed from the lists in the scene data; ShowAvatar
// later shows the one that matches m_sex.
Ref<GRole> RoleMallScene::CreateSignUpAvatar(Gender gender, const std::vector<int32_t>& dresses) {
  const Ref<GRole> role = GRoleManager::Instance().CreateGRole(GRole::RoleType::Source);
  role->SetGender(gender);
  role->SetClothEnabled(true);
  role->face->ChangeFace({}, false);
  role->changeAvatar(dresses, false);
  role->GetNode().SetParent(m_mallRoot);
  role->SetVisible(false);
  role->SetErrorCallback(Guarded(this, [this] { OnStartUpAvatarFailed(); }));
  return role;
}

/// Nothing can be edited without the avatar; the way back works from the start.
void RoleMallScene::OnStartUpAvatarFailed() {
  Log::e(TAG, "the avatar cannot be had, so the mall offers only the way back");
}

Routine RoleMallScene::ReadBag(std::shared_ptr<const useravatar::GetBagRsp> bag) {
  // TakeBagItem looks each entry up in the goods list, so a bag read before the list is synced
  // would lose the goods that are not there yet.
  co_await Until{[] { return GConfigManager::Instance().GetIsGoodsSyncDone(); }};
  OnBag(*bag);
}

/// The good of a bag's entry, with the user's holding written into the goods list's record; none for a good that the
/// list lacks, and in sign-up's entry for one that the user does not hold.
std::shared_ptr<RoleGood> RoleMallScene::TakeBagItem(const useravatar::SelfItem& item, char filterLevel) const {
  if (IsRegisterSceneType() && item.balance() == 0) {
    constexpr char FILTERED[] = "IsRegisterSceneType And item.Balance == 0, so filter the GoodId:{0}";
    // The filter level changes only how loudly the skipped good is logged; the good is left out
    // either way.
    if (filterLevel == 'i') {
      Log::i(TAG, FILTERED, item.good_id());
    } else {
      Log::w(TAG, FILTERED, item.good_id());
    }
    return nullptr;
  }
  const std::shared_ptr<RoleGood> good = GConfigManager::Instance().GetRoleGood(static_cast<int64_t>(item.good_id()));
  if (!good) return nullptr;
  good->getTs = item.get_ts();
  good->validSeconds = item.valid_seconds();
  good->balance = item.balance();
  return good;
}

void RoleMallScene::OnBag(const useravatar::GetBagRsp& bag) {
  Goods goods;
  // The dictionary is rebuilt from nothing, so goods that are no longer in the bag do not linger
  // in it.
  m_allMallGoodsDict.clear();
  for (const useravatar::SelfItem& item : bag.self_items()) {
    const std::shared_ptr<RoleGood> good = TakeBagItem(item);
    if (!good) continue;
    goods.push_back(good);
    // The key is the part id, because CanSaveAvatar looks up the ids that the avatar wears. A good
    // with the single part 51 is filed under 51; one with parts 51 and 52 is listed for the pages
    // but not filed here. If two goods share the same single part, the later one stays.
    if (good->parts.size() == 1) m_allMallGoodsDict[good->parts[0]] = good;
  }
  m_allRoleGoods = std::move(goods);
  // A clothes page that has not been set up yet gets the goods from UpdateMode when it is first
  // shown.
  if (m_DIYVC->isInit) m_DIYVC->UpdateGoodData(m_allRoleGoods);
  OnBagEnded();
}

/// The face page waits for the goods behind its mask: once the bag has been answered, or has failed, it gets what there
/// is, even nothing, so that its colours and sliders are there.
void RoleMallScene::OnBagEnded() {
  // Set before the page is asked, so that a face page set up later finds the flag in UpdateMode
  // and is given the goods there.
  m_bagEnded = true;
  if (m_faceVC->IsInit()) m_faceVC->UpdateGoodData(m_allRoleGoods);
}

// Refreshes the part dictionary alone; the list that the pages show stays as it is. The clearing
// is done inside the success callback, so a request that fails keeps the old entries.
void RoleMallScene::InitMallData() {
  const auto onBag = [this](const useravatar::GetBagRsp& bag) {
    m_allMallGoodsDict.clear();
    for (const useravatar::SelfItem& item : bag.self_items()) {
      const std::shared_ptr<RoleGood> good = TakeBagItem(item, 'i');
      if (good && good->parts.size() == 1) m_allMallGoodsDict[good->parts[0]] = good;
    }
  };
  RoleNetwork::GetBag(Guarded(this, onBag), [](auto&&...) {});
}

void RoleMallScene::ShowAvatar() {
  if (!m_male || !m_female) return;
  m_role = m_sex == GRoleSex::Male ? m_male : m_female;
  m_male->SetVisible(m_sex == GRoleSex::Male);
  m_female->SetVisible(m_sex != GRoleSex::Male);
}

/// The frame's buttons work from the start: back leaves, and the rest wait for the interface.
void RoleMallScene::WireViews() {
  m_sexView->InitSexView(m_sex, [this](GRoleSex sex) { OnSexViewClicked(sex); });
  m_modeView->InitModeView(m_mode, [this](GRoleMallMode mode) { OnModeViewClick(mode); });
  m_backView->InitBackView([this](int) { BackButtonClick(); });
  m_nextView->InitFinishView([this](int) { OnNextButtonClick(); });
  m_finishView->InitFinishView([this](int) { OnFinishViewClick(); });
  // One of the two buttons is shown: the next button in sign-up's entry, the finish button in the
  // others.
  m_nextView->GetNode().SetActive(IsRegisterSceneType());
  m_finishView->GetNode().SetActive(!IsRegisterSceneType());
  m_stepVC->InitStepVC([this](int index) { OnPrevViewClick(index); }, [this](int index) { OnNextViewClick(index); },
                       [this](int) {
                         RefreshButtonClick();
                         RefreshSaveButton();
                       });
}

void RoleMallScene::InitUI() {
  // The toggles are set again, because the loaded avatar may have changed m_sex since WireViews,
  // and a tap during the start-up may have changed m_mode.
  m_sexView->InitSexView(m_sex, [this](GRoleSex sex) { OnSexViewClicked(sex); });
  m_modeView->InitModeView(m_mode, [this](GRoleMallMode mode) { OnModeViewClick(mode); });
  m_stepVC->SetOriginModel(m_role->GetAvatarModel());
  // The page of the current mode is set up here, before its tab is chosen below.
  UpdateMode();
  // The face mode goes this way too, matching StoreTab, which keeps the clothes page's tab for it.
  if (m_mode != GRoleMallMode::OOTD) {
    m_DIYVC->SetTabIndex(m_selectedIndex);
  } else {
    m_OOTDVC->SetTabIndex(m_selectedIndex);
  }
  UpdateSexModel();
  Log::d(TAG, "init ui finished");

  // The flag goes up before a waiting request of the host is carried out. The exchange empties the
  // slot, so the request runs once.
  m_isUIReady = true;
  if (const auto request = std::exchange(m_pendingSwitch, std::nullopt)) SwitchToOutfits(*request);
}

// Shows the page of m_mode, hides the other two, and sets a page up the first time it is shown.
// Later calls only change what is visible; a change of avatar reaches the pages through
// UpdateSexModel.
void RoleMallScene::UpdateMode() {
  ReportModeEvent("ev_kivo_imp");
  m_DIYVC->GetNode().SetActive(m_mode == GRoleMallMode::DIY);
  m_OOTDVC->GetNode().SetActive(m_mode == GRoleMallMode::OOTD);
  m_faceVC->GetNode().SetActive(m_mode == GRoleMallMode::Face);
  const Gender gender = GenderOf(m_sex);
  switch (m_mode) {
    case GRoleMallMode::Face:
      if (m_faceVC->IsInit()) break;
      m_faceVC->InitFaceVC(
          m_role, gender, m_friendGo, [this](bool success) { OnFaceChanged(success); },
          [this](float angle) { RoleRotateUpdate(angle); });
      // The test is whether the bag has been answered, not whether it holds anything: an empty
      // list must reach the face page too, or its mask would stay.
      if (m_bagEnded) m_faceVC->UpdateGoodData(m_allRoleGoods);
      break;
    case GRoleMallMode::DIY:
      if (m_DIYVC->isInit) break;
      m_DIYVC->InitDIYVC(m_role, gender, m_sceneType, m_friendGo, [this](bool success) { OnClothesChanged(success); });
      if (!m_allRoleGoods.empty()) m_DIYVC->UpdateGoodData(m_allRoleGoods);
      break;
    case GRoleMallMode::OOTD:
      if (m_OOTDVC->IsInit()) break;
      // This page gets both avatars besides the current one, unlike the other two pages.
      m_OOTDVC->InitOOTDVC(
          m_male, m_female, m_role, gender, m_sceneType, m_friendGo,
          [this](bool success, Gender changed, int source) { OnOutfitChanged(success, changed, source); },
          [this](const GRoleOOTDModel& outfit) { OnOutfitShared(outfit); });
      break;
  }
}

void RoleMallScene::UpdateSexModel() {
  // May be null when the avatar of that gender is not there; the visibility and rotation steps
  // below check each avatar for that.
  m_role = m_sex == GRoleSex::Female ? m_female : m_male;
  if (m_male) m_male->SetVisible(m_role == m_male);
  if (m_female) m_female->SetVisible(m_role == m_female);
  // Both avatars return to the same rotation, so a turn made by swiping or by the face page does
  // not carry over to the next switch.
  for (const Ref<GRole>& role : {m_female, m_male}) {
    if (role) role->GetNode().SetLocalRotation(Quat(1, 0, 0, 0));
  }
  const Gender gender = GenderOf(m_sex);
  // All three pages are told, hidden ones included, so that none goes on editing the avatar that
  // has just been hidden.
  m_DIYVC->UpdateRole(m_role, gender);
  m_OOTDVC->UpdateRole(m_role, gender);
  m_faceVC->UpdateRole(m_role, gender);
  Log::d(TAG, "UpdateSexModel {0}", m_sex);
}

void RoleMallScene::ShowMyOutfits(int /*source*/) {
  if (!m_isUIReady) {
    // One request is kept at a time, so the last one made before the interface is up wins.
    m_pendingSwitch = HostSwitch{.tabIndex = 0};
    return;
  }
  SwitchToOutfits({.tabIndex = 0});
}

void RoleMallScene::GotoSelectedDress(int /*source*/, const ShowMyDressModel& model) {
  Log::i(TAG, "GotoSelectedDress goodId:{0} type:{1}", model.goodId, model.tabType);
  // Requests for other tab types are logged and otherwise ignored.
  if (model.tabType != 2) return;
  const HostSwitch request{.tabIndex = 1, .goodId = model.goodId, .selectsGood = true};
  if (!m_isUIReady) {
    m_pendingSwitch = request;
    return;
  }
  SwitchToOutfits(request);
}

/// The user's outfits get their tab before the page is shown; an official outfit is looked for on the page shown.
void RoleMallScene::SwitchToOutfits(HostSwitch request) {
  // The mode is set before either branch, because UpdateMode reads it to decide which page to show
  // and set up.
  m_mode = GRoleMallMode::OOTD;
  m_selectedIndex = request.tabIndex;
  if (request.selectsGood) {
    UpdateMode();
    m_OOTDVC->SetTabIndex(request.tabIndex);
    m_OOTDVC->AutoSelectedCell(request.goodId);
  } else {
    m_OOTDVC->SetTabIndex(request.tabIndex);
    UpdateMode();
  }
  // The mode tabs show the new mode without reporting a tap.
  m_modeView->InitModeView(m_mode, [this](GRoleMallMode mode) { OnModeViewClick(mode); });
}

void RoleMallScene::OnDestroy() {
  PerformanceMark("endPerformanceBusiness");
  ReportPage("ev_kivo_pgout");
  StoreTab();
  // The save was started through AliveFactory as a lasting routine rather than with the scene's
  // own StartRoutine, so it is stopped here explicitly.
  m_saveRoutine.Stop();
  // This also takes the outline pass out of Graphics, where it would otherwise stay registered
  // after the mall. The routines that pose the double stop before the double itself is destroyed.
  StopCardPictures();
  m_shotRole.Destroy();
  ResManager::Instance().CleanMallIconResource();
}

/// The outfit page stores its own tab; the clothes and face pages store the clothes page's.
void RoleMallScene::StoreTab() {
  const bool outfits = m_mode == GRoleMallMode::OOTD;
  // Closed before the interface was up, the mall has no tab worth asking a page for, so
  // m_selectedIndex keeps what was restored or requested.
  if (m_isUIReady && (outfits ? static_cast<bool>(m_OOTDVC) : static_cast<bool>(m_DIYVC))) {
    m_selectedIndex = outfits ? m_OOTDVC->GetTabIndex() : m_DIYVC->GetTabIndex();
  }
  // Mode 1 with tab 2 is stored as "1:2", the form that ParseStoredTab reads at the next start.
  Preferences::SetString(TAB_INDEX_STORAGE_KEY, Format("{0}:{1}", static_cast<int>(m_mode), m_selectedIndex));
  Preferences::Save();
}

// Each gender's avatar remembers its own source, so editing one does not change what is reported
// for the other. Without an avatar the male slot is used, here and in GetDressSource.
void RoleMallScene::UpdateDressSource(DressSource source) {
  (m_role && m_role->GetGender() == Gender::Female ? m_femaleSource : m_maleSource) = source;
}

std::string RoleMallScene::GetDressSource() const {
  const DressSource source = m_role && m_role->GetGender() == Gender::Female ? m_femaleSource : m_maleSource;
  return std::to_string(static_cast<int>(source));
}

}  // namespace Kivo
