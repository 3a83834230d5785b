/*
 * Drives the dress-up mall scene from outside: taps, drags, host calls and held or failed server
 * replies go in, and the checks read the scene's mode, tabs, avatar, undo history, stored
 * preference, logs and recorded host calls. Most tests store a tab, open the mall through the
 * MallTest helpers, act, then wait for the avatar to be ready before they look. Two recording
 * panels can take the place of the mall's face and outfit pages, so that a test can fire the
 * callbacks which the mall gave them. A panel has to be put in before the mall next shows that
 * page, because the callbacks arrive with the page's init call. The last test calls the avatar
 * bridge directly, without opening the mall.
 */
#include "app/engine.h"
#include "avatar/assets/config_manager.h"
#include "engine/io/preferences.h"
#include "runtime/bridge/orbel.h"
#include "standin/servers/avatar_server.h"
#include "standin/servers/profile_server.h"
#include "tests/scenes/mall/mall_test.h"

namespace Kivo {
namespace {

using enum GRoleMallMode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The value is the mode's number, a colon and a tab: "1:3" opens DIY on its tab 3, and "2:4" opens
// Face with the clothes page on tab 4.
constexpr char TAB_KEY[] = "MallTabIndexStorageKey";

/// A face page that hands its callbacks to the test, as the real one hands its changes to the mall.
class RecordingFacePanel final : public MallFacePanel {
public:
  // The stored callback doubles as the init flag, so the panel counts as uninitialised until the
  // mall has called InitFaceVC.
  bool IsInit() const override { return static_cast<bool>(changed); }
  void InitFaceVC(Ref<GRole>, Gender, Ref<GRoleMallFriendGo>, FaceChanged changePartCallback,
                  CameraAngle roleCameraCallback) override {
    changed = std::move(changePartCallback);
    turned = std::move(roleCameraCallback);
  }
  void UpdateGoodData(const Goods&) override {}
  void UpdateRole(Ref<GRole>, Gender) override {}
  void UpdateVC() override { ++refreshes; }

  // Empty until InitFaceVC has run; a test must have the mall show the page before it calls either
  // callback.
  FaceChanged changed;
  CameraAngle turned;
  int refreshes = 0;
};

/// An outfit page that hands its callbacks to the test.
class RecordingOutfitPanel final : public MallOutfitPanel {
public:
  bool IsInit() const override { return static_cast<bool>(changed); }
  void InitOOTDVC(Ref<GRole>, Ref<GRole>, Ref<GRole>, Gender, RoleMallSceneType, Ref<GRoleMallFriendGo>,
                  OutfitChanged changePartCallback, OutfitShared) override {
    changed = std::move(changePartCallback);
    calls.emplace_back("InitOOTDVC");
  }
  void SetTabIndex(int tabIndex) override { calls.push_back(Format("SetTabIndex {0}", tabIndex)); }
  // Stays 0 whatever SetTabIndex was given; the tabs that the mall asked for are in calls.
  int GetTabIndex() const override { return 0; }
  void AutoSelectedCell(int64_t goodId) override { calls.push_back(Format("AutoSelectedCell {0}", goodId)); }
  void UpdateRole(Ref<GRole>, Gender) override {}
  void ClearSelectedIndex() override { ++clearedSelections; }

  OutfitChanged changed;
  // Counted apart from calls, so clearing a selection does not disturb the order that calls is
  // checked for.
  int clearedSelections = 0;
  /// What the mall asked of the page, in order.
  std::vector<std::string> calls;
};

class MallScene : public MallTest {
protected:
  /// Opens the mall on what an earlier visit stored.
  void OpenWithStoredTab(const std::optional<std::string>& stored) {
    // The engine runs before the preference is written, and the preference is written before the
    // mall opens, because the mall picks its mode and tab while opening.
    Start();
    // Without a value the key is left as it is, not deleted.
    if (stored) Preferences::SetString(TAB_KEY, *stored);
    OpenMall();
  }

  /// The texts of the analytics events with that name.
  std::vector<std::string> Reports(const std::string& event) {
    std::vector<std::string> texts;
    for (const auto& call : Calls("Report.reportEvent")) {
      // The first argument of a report is the event's name and the second its parameters as JSON
      // text, which is why the tests look for escaped quotes in it.
      if (call.arguments[0].AsString() == event) texts.push_back(call.arguments[1].AsString());
    }
    return texts;
  }

  // Keeps the model's order, so comparing two results also compares the order of the dresses.
  static std::vector<int> DressIds(const GRoleAvatarModel& model) {
    std::vector<int> ids;
    for (const auto& dress : model.dressList) ids.push_back(dress.partId);
    return ids;
  }
};

// The malformed values each break one rule: "5" has no tab, "a:1" has no number for the mode,
// "3:1" names a mode past Face, and "1:2:3" has a part too many. All of them give DIY on tab 0,
// whereas a missing key gives the outfit page on tab 1.
TEST_F(MallScene, OpensOnTheStoredModeAndTabAndAnythingElseIsTheClothesPagesFirstTab) {
  const struct {
    std::optional<std::string> stored;
    GRoleMallMode mode;
    int outfitTab, clothesTab;
  } cases[] = {
      {std::nullopt, OOTD, 1, -1}, {"1:3", DIY, -1, 3},   {"5", DIY, -1, 0},    {"a:1", DIY, -1, 0},
      {"3:1", DIY, -1, 0},         {"1:2:3", DIY, -1, 0}, {"2:4", Face, -1, 4}, {"0:0", OOTD, 0, -1},
  };
  for (const auto& [stored, mode, outfitTab, clothesTab] : cases) {
    SCOPED_TRACE(stored.value_or("nothing"));
    if (!IsRunning()) Start();
    if (stored) {
      Preferences::SetString(TAB_KEY, *stored);
    } else {
      // Closing the mall stores a tab, so a visit with nothing stored needs the key removed.
      Preferences::DeleteKey(TAB_KEY);
    }
    OpenMall();
    EXPECT_EQ(Mall()->GetMode(), mode);
    EXPECT_EQ(IsShown("OutfitPage"), mode == OOTD);
    EXPECT_EQ(IsShown("ClothesPage"), mode == DIY);
    EXPECT_EQ(IsShown("FacePage"), mode == Face);
    // A tab of -1 in the table means that this page's tab is not checked in that case.
    if (outfitTab >= 0) EXPECT_EQ(Mall()->m_OOTDVC->GetTabIndex(), outfitTab);
    if (clothesTab >= 0) EXPECT_EQ(Mall()->m_DIYVC->GetTabIndex(), clothesTab);
    CloseScene("RoleMallScene");
  }
}

// The face page has no tab of its own to store. Leaving it after a visit on "1:2" therefore writes
// "2:2", and the next visit opens on Face with the clothes page still on tab 2.
TEST_F(MallScene, ClosingStoresTheModeWithItsPagesTabAndTheFacePageStoresTheClothesTab) {
  OpenWithStoredTab("1:2");
  CloseScene("RoleMallScene");
  EXPECT_EQ(Preferences::GetString(TAB_KEY), "1:2");

  OpenMall();
  Tap("Row/Face");
  CloseScene("RoleMallScene");
  EXPECT_EQ(Preferences::GetString(TAB_KEY), "2:2");

  OpenMall();
  EXPECT_EQ(Mall()->GetMode(), Face);
  EXPECT_EQ(Mall()->m_DIYVC->GetTabIndex(), 2);
  Tap("Row/OOTD");
  CloseScene("RoleMallScene");
  EXPECT_EQ(Preferences::GetString(TAB_KEY), "0:0");
}

TEST_F(MallScene, OpensOnTheUsersOwnAvatarWithTheOtherGenderBehindAndReportsTheVisit) {
  // The server's 2 is Female. It has to be set before the mall opens, since opening is what
  // fetches the avatar.
  servers.avatars->AvatarOf(servers.loggedInUser).set_gender(2);
  OpenWithStoredTab("1:0");
  EXPECT_EQ(Mall()->GetSex(), GRoleSex::Female);
  EXPECT_EQ(ShownRole()->GetGender(), Gender::Female);
  // Both calls carry the same argument, so only the name checked below tells the full load from
  // the call before it.
  EXPECT_THAT(ArgumentsOf("Performance.*"), ElementsAre(R"(["roleMall"])", R"(["roleMall"])"));
  EXPECT_EQ(Calls("Performance.*")[1].name, "Performance.reportFullLoaded");
  EXPECT_EQ(Calls("AvatarModule.getSelfInfo").size(), 1u);
  EXPECT_THAT(
      Reports("ev_kivo_pgin"),
      ElementsAre(R"({"page_id":"pg_kivo_dress_up","page_parameter":"{\"gender_type\":\"0\",\"user_from\":\"1\"}"})"));
  EXPECT_THAT(Reports("ev_kivo_imp"), ElementsAre(HasSubstr(R"(\"outfit_type\":\"2\")")));

  CloseScene("RoleMallScene");
  EXPECT_EQ(Calls("Performance.*").back().name, "Performance.endPerformanceBusiness");
  EXPECT_THAT(Reports("ev_kivo_pgout"), ElementsAre(HasSubstr(R"(\"gender_type\":\"1\")")));
}

// With the avatar's reply held back, the interface cannot come up. The request is accepted with
// "True" at once, but the mode stays at the stored DIY and the outfit page stays uninitialised
// until the reply is let through. Then tabType 2 leads to OOTD on tab 1.
TEST_F(MallScene, AHostRequestDuringStartUpIsCarriedOutOnceTheInterfaceIsUp) {
  faults.Hold("Gateway.AvatarSvc_GetAvatar");
  Start();
  Preferences::SetString(TAB_KEY, "1:3");
  OpenScene("RoleMallScene", DEFAULT_ENTRY);
  EXPECT_EQ(Call("AvatarBridge.GotoSelectedDress", {0, std::string(R"({"goodId":42,"tabType":2})")}), "True");
  EXPECT_EQ(Mall()->GetMode(), DIY);
  EXPECT_FALSE(Mall()->m_OOTDVC->IsInit());

  faults.Restore();
  AwaitUi();
  EXPECT_EQ(Mall()->GetMode(), OOTD);
  EXPECT_TRUE(IsShown("OutfitPage"));
  EXPECT_TRUE(Mall()->m_OOTDVC->IsInit());
  EXPECT_EQ(Mall()->m_OOTDVC->GetTabIndex(), 1);
  // The mode tabs show it, and no tap was reported.
  EXPECT_EQ(Mall()->m_modeView->Mode(), OOTD);
  // Click events stand for the user's taps; a switch that the host asks for moves the mode tabs
  // without sending one.
  EXPECT_THAT(Reports("ev_kivo_clck"), IsEmpty());
}

TEST_F(MallScene, AHugeTurnOfTheWheelIsRefusedAndTheGoodsStillTakeTaps) {
  OpenOnClothes();
  // The turn is rejected by an exception before it can reach the grid, while 1000 lines either way
  // are accepted.
  EXPECT_THROW(Engine::Scroll(375, 1000, 0, 1e30f), std::invalid_argument);
  // The largest turns there may be, both ways, leave the grid whole.
  for (const float lines : {1000.0f, -1000.0f, 1000.0f}) {
    Engine::Scroll(375, 1000, 0, lines);
    Step();
  }
  Wait(2);
  // EditClothes returns the part put on, and gets there only if a cell can be found, tapped and
  // its change logged, so it exercises the whole grid after the scrolling.
  EXPECT_GT(EditClothes(), 0) << "a good is tapped and worn";
}

// Of the four early taps only the mode tab has a lasting effect: Face is shown once the avatar
// arrives. The sex stays Male and nothing is uploaded.
TEST_F(MallScene, TheFramesButtonsMayBeTappedWhileTheAvatarLoads) {
  faults.Hold("Gateway.AvatarSvc_GetAvatar");
  Start();
  Preferences::SetString(TAB_KEY, "1:3");
  OpenScene("RoleMallScene", DEFAULT_ENTRY);
  for (const char* button : {"Row/Face", "Sex", "Save", "Undo"}) Tap(button);
  EXPECT_EQ(Mall()->m_sexView->Sex(), GRoleSex::Male);

  faults.Restore();
  AwaitUi();
  EXPECT_EQ(Mall()->GetMode(), Face);
  EXPECT_TRUE(IsShown("FacePage"));
  EXPECT_EQ(Mall()->GetSex(), GRoleSex::Male);
  EXPECT_THAT(Calls("UploadService.*"), IsEmpty());
  Tap("Back");
  AwaitCall("CommonUI.back");
}

// Once the interface is up there is no waiting, so the mode is checked right after the call. Type
// 5 also answers "True" but leaves the mode alone, and the log line is its only trace.
TEST_F(MallScene, AHostRequestAfterStartUpSwitchesAtOnceAndOtherTabTypesOnlyLog) {
  OpenWithStoredTab("1:3");
  EXPECT_EQ(Call("AvatarBridge.GotoSelectedDress", {0, std::string(R"({"goodId":42,"tabType":5})")}), "True");
  EXPECT_EQ(Mall()->GetMode(), DIY);
  EXPECT_THAT(Logged("GotoSelectedDress goodId:42 type:5"), testing::Not(IsEmpty()));

  EXPECT_EQ(Call("AvatarBridge.ShowMyDress", {0}), "True");
  EXPECT_EQ(Mall()->GetMode(), OOTD);
  EXPECT_EQ(Mall()->m_OOTDVC->GetTabIndex(), 0);
  EXPECT_EQ(Mall()->m_modeView->Mode(), OOTD);
  EXPECT_THAT(Reports("ev_kivo_clck"), IsEmpty());
}

TEST_F(MallScene, TheHostsSwitchesSetUpTheOutfitPageInTheirOwnOrder) {
  struct Case {
    const char* ask;
    Standin::Arguments arguments;
    std::vector<std::string> calls;
  };
  // The user's outfits: the tab first, then the page is shown. An official outfit: the page first.
  for (const Case& test : {Case{"AvatarBridge.ShowMyDress", {0}, {"SetTabIndex 0", "InitOOTDVC"}},
                           Case{"AvatarBridge.GotoSelectedDress",
                                {0, std::string(R"({"goodId":42,"tabType":2})")},
                                {"InitOOTDVC", "SetTabIndex 1", "AutoSelectedCell 42"}}}) {
    SCOPED_TRACE(test.ask);
    if (!IsRunning()) Start();
    // Opening on the clothes page leaves the outfit page uninitialised, so the host's request is
    // what triggers InitOOTDVC and the recorder sees it.
    Preferences::SetString(TAB_KEY, "1:3");
    OpenMall();
    // The recorder sits on the real page's node, so the mall shows and hides the same node as
    // before; only the component it talks to changes.
    const Ref<RecordingOutfitPanel> outfits = Mall()->m_OOTDVC->GetNode().AddComponent<RecordingOutfitPanel>();
    Mall()->m_OOTDVC = outfits;
    EXPECT_EQ(Call(test.ask, test.arguments), "True");
    EXPECT_EQ(outfits->calls, test.calls);
    CloseScene("RoleMallScene");
  }
}

TEST_F(MallScene, AFaceChangeAsksWhetherTheWornGoodsMayBeSaved) {
  OpenWithStoredTab("1:0");
  const Ref<RoleMallScene> mall = Mall();
  // Passing false picks a good whose balance is not above 0, that is, one the user does not own.
  StepUntil([] { return WearableGood(false) >= 0; }, "a top that the user has not got");
  const std::vector<int> unowned = ShownTab()->ShownGoods()[WearableGood(false)]->parts;

  // Swapped in before the tap on Face, because that tap makes the mall call InitFaceVC and hand
  // over its callbacks.
  const Ref<RecordingFacePanel> face = mall->m_faceVC->GetNode().AddComponent<RecordingFacePanel>();
  mall->m_faceVC = face;
  Tap("Row/Face");
  ASSERT_TRUE(face->changed);
  ShownRole()->changeAvatar(unowned, false);  // As an outfit would put it on.
  AwaitDressed();
  face->changed(true);
  // The face change is recorded as a step, yet the unowned top keeps the save button dimmed at 0.3
  // instead of 1.
  EXPECT_FLOAT_EQ(SaveAlpha(), 0.3f);
  EXPECT_EQ(mall->m_stepVC->GetCurrentIndex(), 1);
}

TEST_F(MallScene, TheFaceTurnsTheAvatarAndADragAboveTheSheetDoesSoToo) {
  OpenWithStoredTab("1:0");
  const Ref<RecordingFacePanel> face = Mall()->m_faceVC->GetNode().AddComponent<RecordingFacePanel>();
  Mall()->m_faceVC = face;
  Tap("Row/Face");
  face->turned(40);
  Wait(1);
  EXPECT_NEAR(ShownRole()->GetNode().LocalEuler().y, 40, 0.5f);

  const auto angle = [] { return ShownRole()->GetNode().LocalEuler().y; };
  Drag(Standin::Point{300, 400}, Standin::Point{500, 400});
  const float turned = angle();
  // Adding 360 and taking the remainder copes with an angle that wraps below 0: a yaw of 350 gives
  // 40 - 350 + 360 = 50, and an avatar that did not move gives 0.
  EXPECT_GT(std::fmod(40 - turned + 360, 360), 5) << "a drag to the right turns it the other way";
  // The same drag lower on the screen, at 1100 instead of 400, falls on the sheet and must leave
  // the angle as it was.
  Drag(Standin::Point{300, 1100}, Standin::Point{500, 1100});
  EXPECT_FLOAT_EQ(angle(), turned) << "below the separator";
}

TEST_F(MallScene, AnOutfitOfTheOtherGenderSwitchesTheSexAndStartsTheHistoryAgain) {
  OpenWithStoredTab("0:0");
  const Ref<RecordingOutfitPanel> outfits = Mall()->m_OOTDVC->GetNode().AddComponent<RecordingOutfitPanel>();
  Mall()->m_OOTDVC = outfits;
  // The mall opened on the real outfit page, so going to DIY and back is what makes it initialise
  // the recorder and hand over the callback.
  Tap("Row/DIY");
  Tap("Row/OOTD");
  ASSERT_TRUE(outfits->changed);
  // Gives the history a model before the switch, so that the index 0 and the Female origin found
  // later come from starting again.
  Mall()->m_stepVC->SetNewModel(ShownRole()->GetAvatarModel());

  outfits->changed(true, Gender::Female, static_cast<int>(DressSource::OfficialOutfits));
  EXPECT_EQ(Mall()->GetSex(), GRoleSex::Female);
  EXPECT_EQ(Mall()->m_sexView->Sex(), GRoleSex::Female);
  EXPECT_EQ(Mall()->GetDressSource(), "1");
  EXPECT_THAT(Reports("ev_kivo_clck"), Contains(HasSubstr("em_kivo_change_gender_btn")));
  AwaitDressed();
  EXPECT_EQ(Mall()->m_stepVC->GetCurrentIndex(), 0);
  EXPECT_EQ(Mall()->m_stepVC->GetOriginModel().gender, Gender::Female);
  // The outfit that caused the switch stays selected on its page.
  EXPECT_EQ(outfits->clearedSelections, 0);
}

// Holding the other gender's avatar opens a gap in which the new role is already shown but not
// ready. During it the undo origin must still be the first avatar's, as an origin taken then would
// not hold the finished outfit.
TEST_F(MallScene, TheSexSwitchTakesTheUndoOriginOnlyOnceTheOtherAvatarIsReady) {
  faults.Hold("Gateway.AvatarSvc_GetAvatarByGender");
  OpenWithStoredTab("1:0");
  const Ref<GRole> first = ShownRole();
  Tap("Sex");
  EXPECT_NE(ShownRole(), first);
  EXPECT_FALSE(ShownRole()->isReady());
  EXPECT_EQ(Mall()->m_stepVC->GetOriginModel().gender, first->GetGender());
  EXPECT_THAT(Reports("ev_kivo_clck"), ElementsAre(HasSubstr("em_kivo_change_gender_btn")));

  faults.Restore();
  AwaitDressed();
  const GRoleAvatarModel& origin = Mall()->m_stepVC->GetOriginModel();
  EXPECT_EQ(origin.gender, ShownRole()->GetGender());
  EXPECT_EQ(DressIds(origin), DressIds(ShownRole()->GetAvatarModel()));
  EXPECT_EQ(Mall()->m_stepVC->GetCurrentIndex(), 0);
}

// The history index moves 1 for the edit, 0 for undo, 1 for redo, then 2 and 3 for the two resets:
// a reset is a step of its own and does not clear the history.
TEST_F(MallScene, UndoRedoAndResetPutTheHistoryOnTheAvatar) {
  OpenWithStoredTab("1:0");
  const Ref<GRole> role = ShownRole();
  const std::vector<int> origin = role->GetAvatarIdList();
  const Gender gender = role->GetGender();

  StepUntil([] { return WearableGood() >= 0; }, "a top to wear");
  TapGood(WearableGood());
  // AwaitDressed asks only whether the avatar is ready, not which change it finished, so the log
  // line is awaited first.
  StepUntil([this] { return !Logged("change part success").empty(); }, "the change");
  AwaitDressed();
  const std::vector<int> edited = role->GetAvatarIdList();
  ASSERT_NE(edited, origin);
  Tap("Undo");
  AwaitDressed();
  EXPECT_EQ(role->GetAvatarIdList(), origin);
  Tap("Redo");
  AwaitDressed();
  EXPECT_EQ(role->GetAvatarIdList(), edited);

  Tap("Reset");
  // Row 1 of the reset sheet puts on the gender's default parts, and row 0 further down returns to
  // the outfit the visit began with. Only the first counts as a change, so the save button is lit
  // after it and dimmed after the other.
  Choose(1);
  AwaitDressed();
  EXPECT_THAT(role->GetAvatarIdList(), testing::UnorderedElementsAreArray(GRole::s_defaultIdList.at(gender)));
  EXPECT_TRUE(role->GetIsChanged());
  EXPECT_FLOAT_EQ(SaveAlpha(), 1);

  Tap("Reset");
  Choose(0);
  AwaitDressed();
  EXPECT_THAT(role->GetAvatarIdList(), testing::UnorderedElementsAreArray(origin));
  EXPECT_FALSE(role->GetIsChanged());
  EXPECT_FLOAT_EQ(SaveAlpha(), 0.3f);
  EXPECT_EQ(Mall()->m_stepVC->GetCurrentIndex(), 3);
}

/// A step taken in the face mode, which changes what the clothes page that it hides should show.
enum class StepElsewhere { SexSwitch, Undo, Reset };

// The names are looked up by the enumerator's number, so they must stay in the order of
// StepElsewhere.
const char* NameOf(StepElsewhere step) {
  constexpr const char* NAMES[] = {"SexSwitch", "Undo", "Reset"};
  return NAMES[static_cast<int>(step)];
}

class ClothesShownAgain : public MallScene, public testing::WithParamInterface<StepElsewhere> {
protected:
  // Reset takes a second action, because it opens a sheet; row 1 chooses the default parts.
  void Take(StepElsewhere step) {
    switch (step) {
      case StepElsewhere::SexSwitch: return Tap("Sex");
      case StepElsewhere::Undo: return Tap("Undo");
      case StepElsewhere::Reset: Tap("Reset"); return Choose(1);
    }
  }
};

// The clothes page is hidden while the outfit changes in the face mode, so its cells could come
// back with old goods or old marks. CellFaults compares each cell in view with the good its tap
// would put on and with the parts worn.
TEST_P(ClothesShownAgain, ShowsTheGoodsThatItsTapsPutOnMarkedAsWorn) {
  OpenWithStoredTab("1:0");
  EditClothes();
  // Checked before the step as well, so a fault found afterwards comes from the step or from
  // showing the page again.
  ASSERT_THAT(CellFaults(), IsEmpty());
  Tap("Row/Face");
  Wait(1);
  Take(GetParam());
  AwaitDressed();
  Tap("Row/DIY");
  Wait(1);
  EXPECT_THAT(CellFaults(), IsEmpty());

  // And a tap puts on the good of the cell tapped.
  const int index = WearableGood();
  ASSERT_GE(index, 0);
  const int part = ShownTab()->ShownGoods()[index]->parts[0];
  // EditClothes has already logged one success, so the wait below looks for a growing count and
  // not for the line itself.
  const size_t edits = Logged("change part success").size();
  TapGood(index);
  StepUntil([&] { return Logged("change part success").size() > edits; }, "the change");
  EXPECT_THAT(ShownRole()->GetAvatarIdList(), Contains(part));
}

// The name generator ends each test's name with the step, such as SexSwitch, instead of an index.
INSTANTIATE_TEST_SUITE_P(, ClothesShownAgain,
                         testing::Values(StepElsewhere::SexSwitch, StepElsewhere::Undo, StepElsewhere::Reset),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_F(MallScene, AnAvatarThatCannotBeHadLeavesTheWayBack) {
  faults.Fail("Gateway.AvatarSvc_GetAvatar");
  Tolerate();
  Start();
  // Opened without OpenMall, whose wait for the interface could not end here: IsUiReady stays
  // false when the avatar fails.
  OpenScene("RoleMallScene", DEFAULT_ENTRY);
  Wait(2);
  EXPECT_FALSE(Mall()->IsUiReady());
  Tap("Back");
  EXPECT_EQ(AwaitCall("CommonUI.back").name, "CommonUI.back");
}

TEST_F(MallScene, SignUpsAvatarsWithoutDressesWearTheDefaultsAndItsGenderComesFirst) {
  OpenMall(R"({"from":"3","mallType":1,"gender":2,"nickname":"Mia","birthday":946684800})");
  EXPECT_EQ(Mall()->GetSex(), GRoleSex::Female);
  EXPECT_TRUE(Mall()->IsRegisterSceneType());
  // A superset is enough, as the avatar may wear more than the defaults; what counts is that none
  // of them is lacking.
  EXPECT_THAT(ShownRole()->GetAvatarIdList(), testing::IsSupersetOf(GRole::s_defaultIdList.at(Gender::Female)));
  EXPECT_TRUE(IsShown("Next"));
  EXPECT_FALSE(IsShown("Save"));
}

// The level of the log line tells the two reads apart: 'w' alone after the first read of the bag,
// and 'i' beside it after InitMallData has run again.
TEST_F(MallScene, SignUpDropsTheGoodsThatAreNotHeldWithAWarningAndWhenTheBagIsReadAgainWithANote) {
  OpenMall(R"({"from":"3","mallType":1,"gender":1,"nickname":"Mia","birthday":946684800})");
  constexpr char FILTERED[] = "IsRegisterSceneType And item.Balance == 0, so filter the GoodId:";
  const auto levels = [&] {
    std::set<char> seen;
    for (const auto& line : Logged(FILTERED)) seen.insert(line.level);
    return seen;
  };
  StepUntil([&] { return !Logged(FILTERED).empty(); }, "the bag");
  EXPECT_EQ(levels(), std::set<char>{'w'});
  const size_t filtered = Logged(FILTERED).size();
  Mall()->InitMallData();
  // The lines of the first read are still in the log, so only a higher count shows that the second
  // read has come.
  StepUntil([&] { return Logged(FILTERED).size() > filtered; }, "the bag again");
  EXPECT_EQ(levels(), (std::set<char>{'i', 'w'}));
}

// The count of CommonUI.back calls goes 1, 2, 3: with no edits, with edits that cannot be saved,
// and after the sheet is answered. The mall stays open throughout, since going back is only a
// request to the host.
TEST_F(MallScene, BackAsksOnlyWhenThereAreEditsThatMayBeSaved) {
  OpenWithStoredTab("1:0");
  Tap("Back");
  EXPECT_EQ(Calls("CommonUI.back").size(), 1u);

  // Edits that cannot be saved are left without asking.
  StepUntil([] { return WearableGood(false) >= 0; }, "a top that the user has not got");
  const std::vector<int> worn = ShownRole()->GetAvatarIdList();
  ShownRole()->changeAvatar(ShownTab()->ShownGoods()[WearableGood(false)]->parts, false);
  AwaitDressed();
  // Marks the avatar as edited, so that the unowned top is the reason why Back does not ask.
  ShownRole()->SetIsChanged(true);
  Tap("Back");
  EXPECT_EQ(Calls("CommonUI.back").size(), 2u);
  EXPECT_THAT(Calls("CommonUI.showActionSheet"), IsEmpty());
  // Wearing the first parts again makes the edits savable, and now the same tap brings up the
  // sheet.
  ShownRole()->changeAvatar(worn, false);
  AwaitDressed();

  ShownRole()->SetIsChanged(true);
  Tap("Back");
  EXPECT_EQ(AwaitCall("CommonUI.showActionSheet").ArgumentText(),
            R"(["[{\"content\":\"保存并返回\",\"isRed\":false},{\"content\":\"放弃保存并返回\",\"isRed\":true}]"])");
  // Row 1 is the red entry, which leaves without saving, so the third request to go back follows.
  Choose(1);
  EXPECT_EQ(Calls("CommonUI.back").size(), 3u);
}

}  // namespace
}  // namespace Kivo

namespace Kivo {
namespace {

using HostsAvatarModule = MallTest;

TEST_F(HostsAvatarModule, TellsWhoIsLoggedInAndLeavesTheOtherRequestsToBeAnswered) {
  Start();
  std::vector<std::string> answers;
  // Set before the question is asked, because the answer's nickname comes from this profile.
  servers.profiles->ProfileOf(servers.loggedInUser).set_nickname("小雨");
  AvatarBridge::GetSelfInfo([&](const SelfInfo& info) { answers.push_back(info.ToString()); });
  AvatarBridge::OnSaveImage("/tmp/card.png", [&](bool saved) { answers.push_back(saved ? "saved" : "not saved"); });
  // Only the first request is answered by itself. The image request stays open until the test
  // answers as the host, which is why exactly one answer is expected here.
  StepUntil([&] { return !answers.empty(); }, "who is logged in");
  EXPECT_THAT(answers, testing::ElementsAre("SelfInfo : uid:10001, nickName:小雨"));

  AwaitCall("AvatarModule.onSaveImage").answer(true);
  StepUntil([&] { return answers.size() == 2; }, "the saved image");
  EXPECT_EQ(answers.back(), "saved");
  EXPECT_EQ(ArgumentsOf("AvatarModule.onSaveImage"), std::vector<std::string>{R"(["/tmp/card.png"])"});
}

}  // namespace
}  // namespace Kivo
