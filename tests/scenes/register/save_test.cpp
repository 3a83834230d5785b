/*
 * Confirms outfits in the second step of sign-up and follows the save through its stages: a
 * picture is taken and uploaded, then the avatar is stored, then the profile, and a toast tells
 * the outcome. Faults that hold or fail one stage show that the later ones are not reached and
 * that the scene can be used again afterwards. Calls and commands pile up over a whole test, so
 * the fixture counts the toasts it has seen, and the checks for empty lists hold only until the
 * first success.
 */
#include <filesystem>

#include "avatar/assets/res_manager.h"
#include "engine/core/device.h"
#include "runtime/modules/register_service.h"
#include "runtime/modules/router.h"
#include "standin/servers/avatar_server.h"
#include "standin/servers/profile_server.h"
#include "tests/scenes/register/sign_up_test.h"

namespace Kivo {
namespace {

using enum Gender;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr char SAVE_AVATAR[] = "Gateway.AvatarSvc_SaveAvatar";
constexpr char UPDATE_PROFILE[] = "Gateway.UserProfileSvc_UpdateProfile";
constexpr char SAVED[] = "保存形象成功";
constexpr char AVATAR_FAILED[] = "保存形象失败，请稍后再试";

class Save : public SignUpTest {
protected:
  auto& StoredAvatar() { return servers.avatars->AvatarOf(servers.loggedInUser); }
  auto& StoredProfile() { return servers.profiles->ProfileOf(servers.loggedInUser); }

  bool IsStored(const RegisterSelectedModel& preset) {
    std::vector<int> ids;
    for (const auto& dress : StoredAvatar().dresses()) ids.push_back(static_cast<int>(dress.part_id()));
    return Wears(ids, preset);
  }

  /// Returns the next toast, once the share picture too has had its time.
  std::string AwaitOutcome() {
    StepUntil([this] { return Calls("CommonUI.showToast").size() > m_toasts; }, "a toast");
    Wait(5);
    const auto toasts = Calls("CommonUI.showToast");
    // Counts the toast that was awaited and fails if a second came in the meantime. After one save
    // the count is 1, so the next call waits for a list longer than 1 and expects exactly 2.
    EXPECT_EQ(toasts.size(), ++m_toasts);
    return toasts.back().arguments[0].AsString();
  }

  std::string Confirm() {
    Tap("Confirm");
    return AwaitOutcome();
  }

  // The toast's text is also the error code in the report. Use this only before the first
  // successful save of a test, because buildStandProfile must not have been called at all.
  void ExpectFailure(const std::string& toast) {
    EXPECT_EQ(Confirm(), toast);
    EXPECT_THAT(TakeReportLines(), testing::Contains("ev_suc_set_per_info suc_complete=0 error_code=" + toast));
    EXPECT_THAT(Calls("LoginModule.buildStandProfile"), IsEmpty());
    EXPECT_FALSE(IsShown("Saving"));
  }

  // Needs the second step open with the female avatar. After a failure it proves that nothing
  // stayed locked.
  void ExpectPickingAndConfirmingToWork() {
    Pick(2);
    EXPECT_EQ(Confirm(), SAVED);
    EXPECT_TRUE(IsStored(Preset(Female, 2)));
  }

  Image Uploaded(const Standin::HostCall& upload) {
    // The second argument of an upload is its name, which the CDN stores behind a slash. A name
    // that was never stored makes value() throw.
    return DecodeImage(servers.cdn.Find("/" + upload.arguments[1].AsString()).value());
  }

  /// A folder of that name keeps a picture from being written.
  static std::string Block(const std::string& file) {
    const std::string path = Device::Current().dataPath + "/" + file;
    std::filesystem::create_directory(path);
    return path;
  }

  /// The next avatar has to download its clothes again.
  static void ForgetParts() {
    // Both the loaded parts and the bundles on disk have to go, or the avatar would be built
    // without a download and a fault on the downloads would not be met.
    ResManager::Instance().cleanAvatarResource();
    std::filesystem::remove_all(Device::Current().dataPath + "/bundles");
  }

private:
  size_t m_toasts = 0;
};

// The share of pixels that are not fully transparent. Alpha is the fourth byte of each pixel, so
// the loop looks at bytes 3, 7, 11 and so on. In a picture of 400 by 660, 66000 such pixels out of
// 264000 give 0.25.
double InkShare(const Image& image) {
  int inked = 0;
  for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) inked += image.pixels[alpha] > 0;
  return static_cast<double>(inked) / image.width / image.height;
}

TEST_F(Save, StoresThePicturesTheAvatarAndTheProfileAndTheWelcomeShowsThatAvatar) {
  // In a raw string the escape reaches the JSON parser, which turns it into a wide space. Both
  // kinds of space are trimmed at the ends, while the one inside the name stays.
  OpenQuickStep(R"({"nickname":"  Mia Li\u3000","birthday":946684800})");
  Pick(1);
  EXPECT_EQ(Confirm(), SAVED);
  EXPECT_THAT(ArgumentsOf("LoginModule.buildStandProfile"), ElementsAre(R"(["Register"])"));

  const auto upload = AwaitCall("UploadService.upload");
  EXPECT_THAT(upload.ArgumentText(), MatchesRegex(R"(.*/roleShot.png","kivoavatar/10001_[0-9]{13}"\])"));
  const Image photo = Uploaded(upload);
  EXPECT_EQ(Vec2(photo.width, photo.height), Vec2(400, 660));
  // Between 0.10 and 0.40: neither an empty picture nor one with a filled background.
  EXPECT_NEAR(InkShare(photo), 0.25, 0.15);
  EXPECT_EQ(StoredAvatar().photo_url(), servers.cdn.Url("/" + upload.arguments[1].AsString()));
  EXPECT_TRUE(IsStored(Preset(Female, 1)));

  const auto share = AwaitCall("UploadService.uploadShareImage");
  EXPECT_THAT(share.ArgumentText(), MatchesRegex(R"(.*/roleShareShot.png","kivoavatar/share_10001_[0-9]{13}",2\])"));
  EXPECT_GT(InkShare(Uploaded(share)), 0.05);

  EXPECT_EQ(StoredProfile().ShortDebugString(), R"(nickname: "Mia Li" gender: 2 birthday: 946684800)");
  EXPECT_TRUE(Commands(UPDATE_PROFILE).at(0).withoutLogin);

  CloseScene("Register");
  OpenScene("AfterRegister");
  // By this call the welcome has its avatar. The sign-up scene is closed, so the role found next
  // is the welcome's.
  AwaitCall("LoginModule.setProfileDone");
  EXPECT_TRUE(Wears(Scenes::FindComponent<GRole>(), Preset(Female, 1)));
}

TEST_F(Save, WhileItRunsNeitherAPickNorAConfirmationNorTheGenderSwitchChangesWhatIsStored) {
  OpenQuickStep();
  faults.Hold("UploadService.upload");
  // The second Confirm and the pick have no effect. The gender switch does change the avatar on
  // show, but the save keeps the gender and outfit of the first tap.
  for (const char* button : {"Confirm", "Confirm", "Preset1", "Gender"}) Tap(button);
  AwaitCall("UploadService.upload");
  EXPECT_TRUE(IsShown("Saving"));
  EXPECT_TRUE(IsShown("Preset0/Selected"));
  EXPECT_EQ(ShownRole()->GetGender(), Male);

  faults.Restore();
  EXPECT_EQ(AwaitOutcome(), SAVED);
  EXPECT_EQ(Commands(SAVE_AVATAR).size(), 1u);
  EXPECT_TRUE(IsStored(Preset(Female, 0)));
  EXPECT_EQ(StoredAvatar().gender(), 2);
  EXPECT_EQ(StoredProfile().gender(), 2u);
}

TEST_F(Save, EachFailureHasItsToastAndGoesNoFurther) {
  OpenQuickStep();
  // Fails one call, so the next confirmation gets past this stage and meets the fault set for the
  // following one.
  faults.Fail("UploadService.upload", 1);
  ExpectFailure(AVATAR_FAILED);
  EXPECT_THAT(Commands(SAVE_AVATAR), IsEmpty());

  faults.Fail(SAVE_AVATAR, 1);
  ExpectFailure(AVATAR_FAILED);
  EXPECT_THAT(Calls("UploadService.uploadShareImage"), IsEmpty());
  EXPECT_THAT(Commands(UPDATE_PROFILE), IsEmpty());

  faults.Fail(UPDATE_PROFILE, 1);
  ExpectFailure("网络错误，保存昵称失败");
  ExpectPickingAndConfirmingToWork();
}

TEST_F(Save, APictureThatCouldNotBeTakenIsNotUploaded) {
  OpenQuickStep();
  const std::string photo = Block("roleShot.png");
  // This folder stays to the end: without a share picture the save still succeeds and only the
  // share upload is left out.
  Block("roleShareShot.png");
  ExpectFailure(AVATAR_FAILED);
  EXPECT_THAT(Calls("UploadService.*"), IsEmpty());

  std::filesystem::remove(photo);
  ExpectPickingAndConfirmingToWork();
  EXPECT_THAT(Calls("UploadService.uploadShareImage"), IsEmpty());
}

TEST_F(Save, ASnapshotAvatarThatCannotBeLoadedEndsIt) {
  OpenQuickStep();
  // The avatar on show keeps its clothes. The one made for the picture has to download them and
  // runs into the fault.
  ForgetParts();
  faults.Fail("*/avatar9*");
  ExpectFailure(AVATAR_FAILED);
  EXPECT_THAT(Calls("UploadService.*"), IsEmpty());
  faults.Restore();
  ExpectPickingAndConfirmingToWork();
}

TEST_F(Save, ConfirmingBeforeThereIsAnAvatarFailsAndLocksNothing) {
  faults.Hold("*/avatar9*");
  Start();
  OpenScene("Register", USER);
  Tap("QuickPick");
  ExpectFailure(AVATAR_FAILED);
  faults.Restore();
  StepUntil([] { return ShownRole() != nullptr; }, "the avatar");
  ExpectPickingAndConfirmingToWork();
}

TEST_F(Save, AnOutfitThatIsStillOnItsWayIsTheOneThatIsStored) {
  OpenQuickStep();
  faults.Hold("*/avatar9*");
  // A plain tap does not wait for the outfit as Pick does, so Confirm comes while it is still
  // downloading. Back must not undo the pick during the save.
  for (const char* button : {"Preset1", "Confirm", "Back"}) Tap(button);
  Wait(1);
  faults.Restore();
  EXPECT_EQ(AwaitOutcome(), SAVED);
  EXPECT_TRUE(IsStored(Preset(Female, 1)));
}

TEST_F(Save, NoOtherOutfitIsStoredForOneThatCannotBeLoaded) {
  OpenQuickStep();
  faults.Fail("*/avatar9*");
  Tap("Preset1");
  ExpectFailure(AVATAR_FAILED);
  EXPECT_THAT(Commands(SAVE_AVATAR), IsEmpty());
  faults.Restore();
  ExpectPickingAndConfirmingToWork();
}

TEST_F(Save, ASceneThatOpensInFrontAtAnyMomentOnlyDelaysIt) {
  OpenQuickStep();
  // Covers the scene after 0, 3, 6, 9, 12 and 15 frames, to meet the save at different stages.
  for (int frames = 0; frames < 16; frames += 3) {
    SCOPED_TRACE(frames);
    Tap("Confirm");
    Step(frames);
    OpenScene("AvatarShotScene");
    Wait(1);
    CloseScene("AvatarShotScene");
    ASSERT_EQ(AwaitOutcome(), SAVED);
    // The picture must show the avatar alone, even if another scene was in front when it was due.
    EXPECT_NEAR(InkShare(Uploaded(AwaitCall("UploadService.upload"))), 0.25, 0.15);
  }
}

TEST_F(Save, ClosingTheSceneAtAnyMomentOfItIsSafe) {
  for (int frames = 0; frames < 16; frames += 2) {
    OpenQuickStep();
    Tap("Confirm");
    Step(frames);
    CloseScene("Register");
  }
  // Gives late answers time to arrive. No avatar may be left then, neither the one on show nor the
  // one for the picture.
  Wait(5);
  EXPECT_FALSE(Scenes::FindComponent<GRole>());
}

TEST_F(Save, AnAnswerThatComesAfterTheSceneHasClosedGoesNoFurther) {
  for (const char* held : {"UploadService.upload", SAVE_AVATAR}) {
    faults.Hold(held);
    OpenQuickStep();
    Tap("Confirm");
    Wait(5);
    CloseScene("Register");
    faults.Restore();
    Wait(5);
  }
  // Each round uploads one photo and no share picture. The first ends at the held upload, so only
  // the second sends the avatar, which makes one command in all.
  EXPECT_EQ(Calls("UploadService.*").size(), 2u);
  EXPECT_EQ(Commands(SAVE_AVATAR).size(), 1u);
  EXPECT_THAT(Commands(UPDATE_PROFILE), IsEmpty());
  EXPECT_THAT(Calls("CommonUI.showToast"), IsEmpty());
}

TEST_F(Save, WithoutANicknameOnlyTheAvatarIsStored) {
  OpenQuickStep("");
  EXPECT_EQ(Confirm(), "保存资料失败：昵称或者生日不能为空");
  CloseScene("Register");
  OpenQuickStep(R"({"nickname":"   ","birthday":1})");
  EXPECT_EQ(Confirm(), "保存资料失败：昵称不能为空白");
  // The avatar is stored before the nickname is checked, so both attempts got that far.
  EXPECT_EQ(Commands(SAVE_AVATAR).size(), 2u);
  EXPECT_THAT(Commands(UPDATE_PROFILE), IsEmpty());
}

TEST_F(Save, OtherFeaturesSaveTheProfileThroughTheRegistry) {
  Start();
  std::vector<bool> answers;
  for (const char* nickname : {"", "小柚子"}) {
    Router::GetModule<IRegisterModule>().SaveNickname(nickname, [&](bool saved) { answers.push_back(saved); }, 2, 77);
  }
  Wait(1);
  // The empty nickname gets no answer at all, not even false, and sends no command. Only the
  // second call is answered.
  EXPECT_THAT(answers, ElementsAre(true));
  ASSERT_EQ(Commands(UPDATE_PROFILE).size(), 1u);
  EXPECT_EQ(Commands(UPDATE_PROFILE)[0].As<naxel::kivo::userprofile::UpdateProfileReq>().filter().ShortDebugString(),
            "filter_nickname: 1 filter_gender: 1 filter_birthday: 1");
  EXPECT_EQ(StoredProfile().nickname(), "小柚子");
}

}  // namespace
}  // namespace Kivo
