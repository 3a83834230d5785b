/*
 * Taps through the two steps of sign-up and compares the avatar's clothes with what the host was
 * told in reports and module calls. RegisterUtils keeps the order of the outfits for each gender
 * and a draw changes it, so expected values are built from the order at the moment of the check,
 * not from fixed ids. TakeReports and TakeReportLines share one counter and hand out an event
 * once, so an early call shortens what a later check sees.
 */
#include "scenes/register/register_test.h"

#include <set>

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "tests/scenes/register/sign_up_test.h"

namespace Kivo {
namespace {

using enum Gender;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> IconIds(Gender gender) {
  std::vector<int> ids;
  for (const auto& preset : RegisterUtils::GetSelectedModels(gender)) ids.push_back(preset.iconId);
  return ids;
}

TEST(Presets, EachDrawSwapsOneToTheFrontOfTheOrderThatTheLastLeft) {
  EXPECT_EQ(IconIds(NoGender), IconIds(Male));
  Random::Seed(7);
  std::set<int> drawn;
  for (int draw = 0; draw < 60; ++draw) {
    // Read before the draw, which changes the order for good. From 90050, 90051, 90052 a draw of
    // 90052 leaves 90052, 90051, 90050, and the next draw starts from there.
    std::vector<int> expected = IconIds(Female);
    const RegisterSelectedModel preset = RegisterUtils::GetInitialAvatarModel(Female);
    // If the preset in front is drawn again, this swaps it with itself and the order stays.
    std::swap(*std::ranges::find(expected, preset.iconId), expected.front());
    ASSERT_EQ(IconIds(Female), expected);
    ASSERT_EQ(preset.index, 0);
    // An index tells the place in the current order, so the swap has to renumber both entries.
    for (int index = 0; const auto& entry : RegisterUtils::GetSelectedModels(Female)) ASSERT_EQ(entry.index, index++);
    drawn.insert(preset.iconId);
  }
  // A set iterates in ascending order, which ElementsAre relies on here.
  EXPECT_THAT(drawn, ElementsAre(90050, 90051, 90052, 90053, 90101, 90102));
}

class SignUp : public SignUpTest {
protected:
  // Doubled braces come out of Format as single ones. The 1 in front is part of the pattern: icon
  // id 90050 is reported as 190050.
  static std::string FirstStep(const char* type, Gender gender) {
    return Format(R"(page_parameter={{"gender_type":"{0}","ootd_id":"1{1}"}})", type, Preset(gender, 0).iconId);
  }
  // The separator carries the 1 for the ids after the first, so 90050 and 90051 become
  // 190050,190051.
  static std::string QuickStep(const char* type, Gender gender) {
    return Format(R"(page_parameter={{"gender_type":"{0}","all_ootd_id":"1{1}"}})", type, Join(IconIds(gender), ",1"));
  }
};

TEST_F(SignUp, ReportsEachStepAndClickAsThingsStandThen) {
  const std::string first = " page_id=pg_kivo_customize_avatar ";
  const std::string quick = " page_id=pg_kivo_quic_select_outfit ";
  OpenSignUp();
  EXPECT_THAT(TakeReportLines(), ElementsAre("ev_kivo_pgin" + first + FirstStep("1", Female)));
  EXPECT_TRUE(Wears(ShownRole(), Preset(Female, 0)));
  EXPECT_EQ(Quality::Current().Settings().shadowResolution, 4096);
  EXPECT_EQ(Quality::Current().targetFrameRate, 60);

  Tap("Gender");
  EXPECT_TRUE(Wears(ShownRole(), Preset(Male, 0)));
  Tap("QuickPick");
  // The click that switches the gender already reports the new one, 0 for male. The old page is
  // left before the new one is entered.
  EXPECT_THAT(
      TakeReportLines(),
      ElementsAre("ev_kivo_clck" + first + "element_id=em_kivo_change_gender_btn " + FirstStep("0", Male),
                  "ev_kivo_clck" + first + "element_id=em_kivo_quic_select_outfit " + FirstStep("0", Male),
                  "ev_kivo_pgout" + first + FirstStep("0", Male), "ev_kivo_pgin" + quick + QuickStep("0", Male)));

  Tap("Gender");  // The other step's switch has followed the first.
  Tap("Back");
  EXPECT_THAT(
      TakeReportLines(),
      ElementsAre("ev_kivo_clck" + quick + "element_id=em_kivo_change_gender_btn " + QuickStep("1", Female),
                  "ev_kivo_pgout" + quick + QuickStep("1", Female), "ev_kivo_pgin" + first + FirstStep("1", Female)));
  EXPECT_THAT(ArgumentsOf("LoginModule.setHiddenNav"), ElementsAre("[true]", "[false]"));
  // In the second step Back only returns to the first. It takes another tap there to reach the
  // host.
  EXPECT_THAT(Calls("CommonUI.back"), IsEmpty());
  Tap("Back");
  EXPECT_EQ(Calls("CommonUI.back").size(), 1u);
}

TEST_F(SignUp, ConfirmingReportsTheOutfitThatIsWornAlsoAfterAGenderSwitch) {
  OpenQuickStep();
  // While the upload is held the save cannot end, so the last report is still the one sent at the
  // tap.
  faults.Hold("UploadService.upload");
  const auto confirm = [this] {
    Tap("Confirm");
    return TakeReports().back().parameters.at("element_parameter");
  };
  const std::string faces =
      Join(Scenes::FindNode("Avatars")->FindComponent<GRole>(Inactive::Include)->GetFaceIdList(), ",");
  // The accessories have no quotes in the pattern, so a bare null fits as well as a list that
  // brings its own.
  const char* pattern = R"({{"ootd_id":"1{0}","accessories_id":{1},"features_id":"{2}","clothe_location":"{3}"}})";
  EXPECT_EQ(confirm(), Format(pattern, Preset(Female, 0).iconId, "null", faces, 0));

  faults.Restore();
  // A pick is ignored while a save runs, so the first save has to end before the next tap.
  AwaitCall("LoginModule.buildStandProfile");
  Pick(2);
  Tap("Gender");
  AwaitDressed();
  // The place in the list outlives the gender switch: the third female outfit was picked, and the
  // male avatar wears the third male one.
  EXPECT_TRUE(Wears(ShownRole(), Preset(Male, 2)));
  EXPECT_EQ(confirm(),
            Format(pattern, Preset(Male, 0).iconId, '"' + Join(Preset(Male, 2).dressIds, ",") + '"', faces, 2));
}

TEST_F(SignUp, GoingBackUndoesThePicksAndTheMallGetsTheFirstPresets) {
  OpenQuickStep();
  Pick(1);
  Tap("Gender");
  AwaitDressed();
  Tap("Back");
  AwaitDressed();
  EXPECT_TRUE(Wears(ShownRole(), Preset(Male, 0)));

  TakeReports();
  Tap("Customise");
  EXPECT_EQ(AwaitCall("LoginModule.gotoRoleMallScene").arguments[0].AsString(),
            Format(R"({{"from":"3","mallType":1,"gender":1,"nickname":"Mia","birthday":946684800,)"
                   R"("maleDresses":[{0}],"femaleDresses":[{1}]}})",
                   Join(Preset(Male, 0).dressIds, ","), Join(Preset(Female, 0).dressIds, ",")));
  EXPECT_THAT(TakeReportLines(),
              ElementsAre(testing::HasSubstr("em_kivo_customize_avatar"), testing::StartsWith("ev_kivo_pgout")));

  Tap("Gender");
  EXPECT_TRUE(Wears(ShownRole(), Preset(Female, 0)));
  Tap("QuickPick");
  EXPECT_TRUE(IsShown("Preset0/Selected"));
  EXPECT_FALSE(IsShown("Preset1/Selected"));
}

TEST_F(SignUp, CustomisingNeedsANicknameAndABirthday) {
  // Data that is not a record at all reads as none.
  for (const char* data : {"", R"({"nickname":"Mia"})", R"({"nickname":null,"birthday":5})", "7", "[1]"}) {
    OpenSignUp(data);
    // Drops the page-in event, so that the check below sees only what the tap causes.
    TakeReports();
    Tap("Customise");
    EXPECT_THAT(TakeReports(), IsEmpty()) << data;
    CloseScene("Register");
  }
  EXPECT_THAT(Calls("LoginModule.gotoRoleMallScene"), IsEmpty());
}

TEST_F(SignUp, OnlyALongWaitShowsTheIndicatorAndAnotherSceneDoesNotEndIt) {
  // Holds the avatar's downloads. OpenSignUp would wait in vain for the avatar, so the scene is
  // opened by hand.
  faults.Hold("*/avatar9*");
  Start();
  OpenScene("Register", USER);
  Wait(2.2f);
  EXPECT_FALSE(IsShown("Notices/Loading"));
  // Brings the wait to 2.6 s, so the indicator has to appear between 2.2 and 2.6 s.
  Wait(0.4f);
  EXPECT_TRUE(IsShown("Notices/Loading"));
  EXPECT_FALSE(ShownRole());

  OpenScene("AvatarShotScene");
  faults.Restore();
  CloseScene("AvatarShotScene");
  StepUntil([] { return ShownRole() != nullptr; }, "the avatar");
  // Longer than the delay of the indicator, so one that was still due would show up by now.
  Wait(3);
  EXPECT_FALSE(IsShown("Notices/Loading"));
}

TEST_F(SignUp, TheTrialComponentShowsAFemaleAvatarInTheDefaultOutfit) {
  Start();
  Node::Create("Trial")->AddComponent<RegisterTest>();
  Step();
  const Ref<GRole> role = Scenes::FindComponent<GRole>();
  StepUntil([&] { return role->isReady(); }, "the avatar");
  EXPECT_THAT(role->GetAvatarIdList(), testing::IsSupersetOf({9008, 9009, 9010, 9011}));
}

}  // namespace
}  // namespace Kivo
