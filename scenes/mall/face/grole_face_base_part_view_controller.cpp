/*
 * Runs the goods pages of the face and hair tabs: which goods are listed, what a pick does to the
 * avatar, and how the colour and shape panels are opened over it. The common class is steered by a
 * row of data (tab types, slider groups, colour target), and most tabs add nothing but that row;
 * the eye tab adds sub tabs, and hair has its own panel code. Panel edits reach the avatar through
 * handlers that hold it, and are flagged as an edit on confirm. As the panels are shared, a tab
 * that is hidden, or given another avatar, first cancels an open colour panel, unless it is merely
 * covered.
 */
#include "scenes/mall/face/grole_face_base_part_view_controller.h"

#include <set>

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "runtime/log/log.h"

namespace Pellix {
namespace {

using Bones = std::vector<FaceBoneSubTabData> FaceBoneTabData::*;

std::shared_ptr<const FacePartConfig> FaceRowOf(int id, bool needCheck = true) {
  return GConfigManager::Instance().GetFaceAvatarPartConfig(id, needCheck);
}

void Show(const Ref<Button>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

/// The panels are shared by the tabs: "open" is the panel's own switch, so that a panel left open when the whole page
/// is hidden still counts as open.
bool IsOpen(const Ref<Component>& panel) { return panel && panel->GetNode().IsSwitchedOn(); }

}  // namespace

// The row needs at least one tab type, as the first becomes the tab's own. The base is initialised
// before m_row, so the row is read here before it is moved from.
GRoleFaceBasePartViewController::GRoleFaceBasePartViewController(FaceTabRow row)
    : GRoleBasePartViewController(row.tabTypes.front()), m_row(std::move(row)) {}

void GRoleFaceBasePartViewController::OnStart() {
  if (m_shapeSelectedBtn) m_shapeSelectedBtn->onClick.Add(this, [this] { ShowShapePanel(); });
  if (m_colorSelectedBtn) m_colorSelectedBtn->onClick.Add(this, [this] { ShowColorPanel(); });
}

// A change under way keeps running on the mall's runner, and its cell keeps its mark until it ends. Under another scene
// the icons and an open panel go on too.
void GRoleFaceBasePartViewController::OnDisable() {
  m_coveredAway = GetNode().IsCovered();
  if (m_coveredAway) return;
  m_iconRoutine.Stop();
  if (IsOpen(m_shapePanel)) m_shapePanel->CancelShapePanel();
  // Cancelling puts the colours of the opening back on the avatar, so picks that were not
  // confirmed do not outlive the page.
  if (IsOpen(m_colorPanel)) m_colorPanel->CancelColorPanel();
}

void GRoleFaceBasePartViewController::UpdateRole(Ref<GRole> role, Gender gender) {
  // The panel's picks are on the avatar that it was opened on: they go back on that one, not on the new one.
  if (IsOpen(m_colorPanel) && m_colorPanel->Role() != role) m_colorPanel->CancelColorPanel();
  m_role = std::move(role);
  m_gender = gender;
  // The list depends on the avatar and its sex, so both fields must be set before it is built.
  ConstructGoodsData();
  if (m_colorPanel && m_role) m_colorPanel->UpdateRole(m_role, gender, GetPartColors());
  if (m_shapePanel) m_shapePanel->UpdateRole(m_role, gender);
}

// The panels are closed here and not cancelled: a cancel would put the colours of the opening back
// on an avatar that has just been saved.
void GRoleFaceBasePartViewController::OnSaveAvatarFinish() {
  if (IsOpen(m_colorPanel)) m_colorPanel->Close();
  if (IsOpen(m_shapePanel)) m_shapePanel->Close();
}

void GRoleFaceBasePartViewController::StartShowBaseUI() { GRoleBasePartViewController::StartShowBaseUI(); }

// Needs an avatar: m_role is not tested here.
void GRoleFaceBasePartViewController::MarkEdited() { m_role->SetIsFaceChanged(true); }

// Keeps out goods that the other methods could not handle: CanShowGoods reads the first part
// without a test, and a good without parts would count as worn in RoleHasCurrenPart. The first
// part alone is looked up in the table; the others are not checked.
bool GRoleFaceBasePartViewController::IsListable(const RoleGood& good) const {
  if (good.parts.empty()) {
    Log::w(m_row.tag, "good {0} of tab {1} has no parts, left out", good.goodId, m_tabType);
    return false;
  }
  if (!FaceRowOf(good.parts.front(), false)) {
    Log::w(m_row.tag, "good {0} of tab {1} names face part {2}, which the face part table lacks; left out", good.goodId,
           m_tabType, good.parts.front());
    return false;
  }
  return true;
}

bool GRoleFaceBasePartViewController::CanShowGoods(const RoleGood& good) {
  if (good.tabType != m_tabType) return false;
  const int64_t now = GetTimeStamp();
  // Both ends belong to the sale period: a good is still shown when the time equals offlineTs.
  if (now < good.onlineTs || now > good.offlineTs) return false;
  const auto row = FaceRowOf(good.parts.front());
  if (!row || row->is_deleted == 1) return false;
  // A sex of 0 is treated as male, so such an avatar sees the male goods and those for both sexes.
  const Gender gender = static_cast<int>(m_gender) == 0 ? Gender::Male : m_gender;
  return good.gender == Gender::NoGender || good.gender == gender;
}

// True if the face wears all the parts given. The count of distinct parts found is compared with
// the full length, so {7, 8} matches when both are worn, while a list that repeats a part, such as
// {7, 7}, gives 1 against 2 and does not match. An empty list matches.
bool GRoleFaceBasePartViewController::RoleHasCurrenPart(const std::vector<int>& parts) {
  const std::vector<int> worn = m_role->GetFaceIdList();
  const std::set<int> distinct(parts.begin(), parts.end());
  const auto common =
      std::ranges::count_if(distinct, [&](int id) { return std::ranges::find(worn, id) != worn.end(); });
  return static_cast<size_t>(common) == parts.size();
}

// The first part stands for the whole good, even if the good brings several. An empty list makes
// at(0) throw; a part without a row gives the key of None.
AvatarPartType GRoleFaceBasePartViewController::GetPartType(const std::vector<int>& parts) {
  const auto row = FaceRowOf(parts.at(0));
  return Key(row ? row->type : FacePartType::None);
}

void GRoleFaceBasePartViewController::ChangePart(AvatarPartType partType) {
  // -1 stands for no selection under this part type and ends in the log line below, as does an
  // index beyond a list that has become shorter.
  const int index = m_selectedIndexes.value_or(partType, -1);
  if (index < 0 || index >= std::ssize(m_goods)) return Log::d(m_row.tag, "ChangePart index error");
  const std::shared_ptr<const RoleGood>& good = m_goods[index];
  if (!good || good->parts.empty()) return;
  // The good's parts are handed over in one call, so that a good of several parts is changed as a
  // whole.
  m_role->face->ChangeFace(good->parts, m_needRemoveUnImportantPart);
}

void GRoleFaceBasePartViewController::RevertDefaultPart(AvatarPartType partType) {
  m_role->face->DelFacePartByType(FaceTypeOf(partType));
  // The rows of mouth, nose and face shape set this flag: taking off their part also reverts the
  // face bones, and with them the slider edits. Eyes and eyebrows keep theirs.
  if (m_row.deselectResetsBones) m_role->face->FaceBone().RevertFaceBone();
}

// The end of a change, good or bad. The pending cell is forgotten first, even without an avatar,
// and the marks are then set from what is really worn, so a failed change does not leave its pick
// marked.
void GRoleFaceBasePartViewController::OnChangeSettled() {
  ForgetLastSelectedCell();
  if (!m_role) return;
  RemarkWorn();
  // Nothing changed that the mall could record: the marks are those of what the face wears.
  if (m_role->face->HasFailed()) return Log::w(m_row.tag, "the face could not change; nothing to report");
  CallIfSet(m_changePartCallback, true);
  // The eye tab sets the sub tab to 0, so there a new eye shape restarts the animator, while a
  // pupil or make-up does not.
  if (m_subTabIndex == m_row.rebindingSubTab && m_role->animator) m_role->animator->ReStart();
}

// How many colour zones the panel offers, from 1 to 3. Tabs other than the eyes have one. For the
// eyes the pupil's row decides, and the eye shape's if no pupil is worn: a color_area of 2 gives
// 2, 5 is cut to 3, and 0 or a missing row gives 1.
int GRoleFaceBasePartViewController::GetFaceColorArea() const {
  if (m_row.colour != FaceColourTarget::Eye || !m_role) return 1;
  Ref<RoleFacePart> part = m_role->GetFacePart(FacePartType::Pupil);
  if (!part) part = m_role->GetFacePart(FacePartType::EyeShape);
  // Between the removal of an eye shape and the coming of the default one, nothing tells: one zone.
  if (!part) return 1;
  const auto row = FaceRowOf(part->partId);
  return row && row->color_area > 0 ? std::min(row->color_area, 3) : 1;
}

// The colours now on the avatar, one for each zone, which the panel takes as its starting ones.
// Areas count from 1 and the list from 0, so colors[0] is area 1. Eye colours are read under
// EyeShape even when the pupil decided how many there are, and ShowColorPanel writes them back
// under the same type. The list is not empty in any case: without an avatar or a colour target it
// holds one white.
Colors GRoleFaceBasePartViewController::GetPartColors() const {
  if (!m_role) return {Color::White()};
  switch (m_row.colour) {
    case FaceColourTarget::Eye: {
      Colors colors;
      for (int area = 1; area <= GetFaceColorArea(); ++area)
        colors.push_back(m_role->face->GetColor(FacePartType::EyeShape, area));
      return colors;
    }
    case FaceColourTarget::Eyebrow: return {m_role->face->GetColor(FacePartType::Eyebrow, 1)};
    case FaceColourTarget::Skin: return {m_role->GetSkinColor()};
    case FaceColourTarget::None: break;
  }
  return {Color::White()};
}

void GRoleFaceBasePartViewController::ShowColorPanel() {
  Log::d(TAG, "ShowColorPanel");
  if (!m_colorPanel || !m_role || m_row.colour == FaceColourTarget::None) return;
  // The panel is switched on before it is set up, as SetupColorPanel expects to be shown already.
  m_colorPanel->GetNode().SetActive(true);
  const FaceColourTarget target = m_row.colour;
  // The handlers keep the avatar of the opening, whatever the tab is given meanwhile.
  const auto apply = [role = m_role, target](const Colors& colors) {
    if (!role) return;
    for (size_t k = 0; k < colors.size(); ++k) {
      const auto area = static_cast<uint32_t>(k + 1);
      switch (target) {
        case FaceColourTarget::Eye: role->face->SetColor(FacePartType::EyeShape, area, colors[k]); break;
        case FaceColourTarget::Eyebrow: role->face->SetColor(FacePartType::Eyebrow, area, colors[k]); break;
        case FaceColourTarget::Skin: role->SetSkinColor(colors[k]); break;
        case FaceColourTarget::None: break;
      }
    }
  };
  // Skin has its own palette and is refused the free colour board; the other targets share the
  // parts' palette and may use the board. Zone titles are asked for on the eye tab alone.
  const bool skin = target == FaceColourTarget::Skin;
  const bool eye = target == FaceColourTarget::Eye;
  // The colours confirmed go on again once what is loading has come, which may have coloured its parts anew.
  m_colorPanel->SetupColorPanel(m_role, m_gender, GetPartColors(), GetFaceColorArea(), eye,
                                skin ? m_allColors.skin0_rgb_list : m_allColors.part_rgb_list, !skin, apply, apply,
                                Guarded(this, [this, role = m_role, apply](const Colors& colors) {
                                  ReportOnceWhole(role, [role, apply, colors] {
                                    apply(colors);
                                    // Set on confirm and not on each pick, so trying out colours
                                    // and cancelling does not count as an edit.
                                    if (role) role->SetIsFaceChanged(true);
                                  });
                                }));
}

// Describes the sliders of this tab with their present values, grouped as in the configuration.
// Gives nothing if the configuration, the avatar or its face is missing, or if the tab has no
// slider groups.
std::optional<GRoleShapeSettingTabModel> GRoleFaceBasePartViewController::ConstructShapeVcModel() const {
  const std::shared_ptr<const FaceConfig> config = GConfigManager::Instance().GetFaceConfig();
  if (!config || !m_row.bones || !m_role || !m_role->face) return std::nullopt;
  const SliderValues& live = m_role->face->FaceBone().GetScrollBoneDatas();
  GRoleShapeSettingTabModel model;
  // The row holds a pointer to a member of the bone table; for the nose tab this picks
  // boneTab.Nose.
  for (const FaceBoneSubTabData& group : config->boneTab.*m_row.bones) {
    std::vector<GRoleShapeSettingCellModel> sliders;
    for (const auto& [name, bone] : group.bones) {
      const std::string key = group.SliderKey(name);
      // One missing slider drops the whole model, as at() below would throw on a key that the face
      // does not have.
      if (!live.contains(key)) {
        Log::w(m_row.tag, "the face has no slider {0}; the shape panel stays closed", key);
        return std::nullopt;
      }
      sliders.push_back({name, key, live.at(key), bone.cameraAngle});
    }
    // Groups are filed by name, so names must differ within a tab: a second group of the same name
    // would replace the first.
    model.datas[group.subTabName] = std::move(sliders);
  }
  return model;
}

// The model is built first: a face that lacks a slider of the list opens nothing.
void GRoleFaceBasePartViewController::ShowShapePanel() {
  Log::d(TAG, "ShowShapePanel");
  if (!m_shapePanel) return;
  std::optional<GRoleShapeSettingTabModel> model = ConstructShapeVcModel();
  if (!model) return;
  m_shapePanel->GetNode().SetActive(true);
  m_shapePanel->SetupShapePanel(
      m_role, m_gender, std::move(*model), [](int) {},
      Guarded(this,
              [this, role = m_role](int) {
                // Slider edits are face edits: Back asks about them, and a save sends them.
                ReportOnceWhole(role, [role] {
                  if (role) role->SetIsFaceChanged(true);
                });
              }),
      Guarded(this, [this](float angle) { CallIfSet(m_roleCameraCallback, angle); }));
}

// The eye tab.

GRoleEyePartViewController::GRoleEyePartViewController()
    : GRoleFaceBasePartViewController({.tag = TAG,
                                       .tabTypes = {12, 13, 14},
                                       .bones = &FaceBoneTabData::Eye,
                                       .rebindingSubTab = 0,
                                       .colour = FaceColourTarget::Eye}) {}

// Sets up the tab as its base does, then asks for the icons of the three sub tabs at once, so that
// a later switch may find them loaded. The base goes first because the arguments are moved into it
// and m_friendGo is read from the member afterwards.
void GRoleEyePartViewController::SetRoleConfig(Ref<GRole> role, Gender gender, Goods allGoods,
                                               MallConfigColors allColors, Ref<GRoleMallFriendGo> friendGo,
                                               ChangeCallback changePartCallback, CameraCallback roleCameraCallback) {
  GRoleFaceBasePartViewController::SetRoleConfig(std::move(role), gender, std::move(allGoods), std::move(allColors),
                                                 std::move(friendGo), std::move(changePartCallback),
                                                 std::move(roleCameraCallback));
  if (m_friendGo) {
    for (const int type : m_row.tabTypes) {
      // A type already asked for is left alone, so a second call does not load the same atlas
      // again.
      if (!m_loadIconReqDic.contains(type)) m_loadIconReqDic[type] = ResManager::Instance().LoadMallIconAsync(type);
    }
  }
  const auto onTab = Guarded(this, [this](int index) { SelectSubTab(index); });
  // The order must match the row's tab types, as a cell reports its place here and SelectSubTab
  // uses it as an index: 0 is type 12, 1 is 13 and 2 is 14.
  const Ref<GRoleFaceEyeTopBarCell> cells[] = {m_eyeTopCell, m_pupilTopCell, m_eyeMakeUpTopCell};
  for (int i = 0; i < 3; ++i) {
    if (cells[i]) cells[i]->InitEyeTopBarCell(i, m_subTabIndex, onTab);
  }
  // Before the first tap, the buttons are those of the sub tab shown.
  Show(m_shapeSelectedBtn, m_subTabIndex == 0);
  Show(m_colorSelectedBtn, m_subTabIndex == 1);
}

void GRoleEyePartViewController::SelectSubTab(int index) {
  if (index < 0 || index >= std::ssize(m_row.tabTypes)) return;
  // Index and tab type change together before the refresh, which uses the first for the buttons
  // and the second for the icons and goods. A tap on the second cell gives index 1 and type 13.
  m_subTabIndex = index;
  m_tabType = m_row.tabTypes[index];
  RefreshUI();
}

void GRoleEyePartViewController::RefreshUI() {
  Log::d(TAG, "RefreshUI");
  Show(m_shapeSelectedBtn, m_subTabIndex == 0);
  Show(m_colorSelectedBtn, m_subTabIndex == 1);
  for (const auto& cell : {m_eyeTopCell, m_pupilTopCell, m_eyeMakeUpTopCell}) {
    if (cell) cell->UpdateSelectedIndex(m_subTabIndex);
  }
  // Cleared first, so that while the new atlas is loading the page has none, and not the one of
  // the sub tab before.
  m_atlas = nullptr;
  // The atlas of the sub tab before, which the page's showing may have started too, is no longer this one's.
  m_iconRoutine.Stop();

  if (m_loadIconReqDic.contains(m_tabType)) {
    const RetainedRequest<SpriteAtlas>& request = m_loadIconReqDic.at(m_tabType);
    // An atlas that has arrived is used at once; otherwise a routine on m_friendGo waits for it,
    // and m_iconRoutine keeps the handle so that the next switch or a hidden page can stop it.
    if (request->IsDone()) {
      m_atlas = request->asset();
    } else if (m_friendGo) {
      m_iconRoutine = m_friendGo->StartRoutine(LoadSpriteIcon(request));
    }
  }
  // Comes last, because the goods are filtered by the new tab type and should meet the atlas if it
  // is there.
  ConstructGoodsData();
}

GRoleEyebrowPartViewController::GRoleEyebrowPartViewController()
    : GRoleFaceBasePartViewController({.tag = "GRoleEyebrowPartViewController",
                                       .tabTypes = {11},
                                       .bones = &FaceBoneTabData::Eyebrow,
                                       .colour = FaceColourTarget::Eyebrow}) {}

GRoleMouthPartViewController::GRoleMouthPartViewController()
    : GRoleFaceBasePartViewController({.tag = "GRoleMouthPartViewController",
                                       .tabTypes = {19},
                                       .bones = &FaceBoneTabData::Mouth,
                                       .deselectResetsBones = true}) {}

GRoleBlushPartViewController::GRoleBlushPartViewController()
    : GRoleFaceBasePartViewController({.tag = "GRoleBlushPartViewController", .tabTypes = {15}}) {}

GRoleNosePartViewController::GRoleNosePartViewController()
    : GRoleFaceBasePartViewController({.tag = "GRoleNosePartViewController",
                                       .tabTypes = {18},
                                       .bones = &FaceBoneTabData::Nose,
                                       .deselectResetsBones = true}) {}

// The one row with the skin as its colour target: the skin's colour is changed from the face shape
// tab.
GRoleShapePartViewController::GRoleShapePartViewController()
    : GRoleFaceBasePartViewController({.tag = "GRoleShapePartViewController",
                                       .tabTypes = {17},
                                       .bones = &FaceBoneTabData::Shape,
                                       .deselectResetsBones = true,
                                       .colour = FaceColourTarget::Skin}) {}

GRoleStickerPartViewController::GRoleStickerPartViewController()
    : GRoleFaceBasePartViewController({.tag = "GRoleStickerPartViewController", .tabTypes = {16}}) {}

GRoleTemplatePartViewController::GRoleTemplatePartViewController()
    : GRoleFaceBasePartViewController({.tag = "GRoleTemplatePartViewController", .tabTypes = {0}}) {}

// The hair tab.

void GRoleHairPartViewController::OnStart() {
  if (m_colorSelectedBtn) m_colorSelectedBtn->onClick.Add(this, [this] { ShowColorPanel(); });
}

void GRoleHairPartViewController::OnDisable() {
  m_coveredAway = GetNode().IsCovered();
  if (m_coveredAway) return;
  m_iconRoutine.Stop();
  if (IsOpen(m_colorPanel)) m_colorPanel->CancelColorPanel();
}

// The same order as for the face tabs: the panel is cancelled first, while its handlers still hold
// the avatar it was opened on, and is then given the new avatar's colour.
void GRoleHairPartViewController::UpdateRole(Ref<GRole> role, Gender gender) {
  if (IsOpen(m_colorPanel) && m_colorPanel->Role() != role) m_colorPanel->CancelColorPanel();
  m_role = std::move(role);
  m_gender = gender;
  ConstructGoodsData();
  if (m_colorPanel && m_role) m_colorPanel->UpdateRole(m_role, gender, GetPartColors());
}

// Closed without a cancel, which would undo the colour just saved.
void GRoleHairPartViewController::OnSaveAvatarFinish() {
  if (IsOpen(m_colorPanel)) m_colorPanel->Close();
}

Colors GRoleHairPartViewController::GetPartColors() const {
  if (!m_role) return {Color::White()};
  // Hair has a single zone, area 1, which matches the zone count of 1 that ShowColorPanel passes.
  return {m_role->GetColor(AvatarPartType::Hair, 1)};
}

void GRoleHairPartViewController::ShowColorPanel() {
  Log::d(TAG, "ShowColorPanel");
  if (!m_colorPanel || !m_role) return;
  m_colorPanel->GetNode().SetActive(true);
  // Works on the avatar of the opening and serves both change and cancel, like its counterpart in
  // the face tabs, but colours an avatar part and not a face part.
  const auto apply = [role = m_role](const Colors& colors) {
    if (!role) return;
    for (size_t k = 0; k < colors.size(); ++k)
      role->SetColor(AvatarPartType::Hair, static_cast<uint32_t>(k + 1), colors[k]);
  };
  // The hair that is loading takes the colour that it had when it was asked for: the colours confirmed go on again.
  m_colorPanel->SetupColorPanel(m_role, m_gender, GetPartColors(), 1, false, m_allColors.part_rgb_list, true, apply,
                                apply, Guarded(this, [this, role = m_role, apply](const Colors& colors) {
                                  ReportOnceWhole(role, [role, apply, colors] {
                                    apply(colors);
                                    if (!role) return;
                                    // Hair counts as a change of the avatar's parts, so it sets
                                    // this flag where the face tabs set SetIsFaceChanged.
                                    role->SetIsChanged(true);
                                    role->SetOOTDID("");
                                  });
                                }));
}

}  // namespace Pellix
