#include <filesystem>

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "engine/core/device.h"
#include "engine/io/preferences.h"
#include "standin/servers/avatar_server.h"
#include "standin/servers/profile_server.h"
#include "tests/scenes/mall/mall_test.h"

namespace Kivo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr char SAVED[] = "保存成功";
constexpr char SAVE_FAILED[] = "保存形象失败，请稍后再试";
constexpr char UPDATE_PROFILE[] = "Gateway.UserProfileSvc_UpdateProfile";
constexpr char SIGN_UP[] =
    R"({"from":"3","mallType":1,"gender":1,"nickname":"Mia","birthday":946684800,"maleDresses":[],"femaleDresses":[]})";

class MallSave : public MallTest {
protected:
  void OpenOnClothes(const std::string& data = DEFAULT_ENTRY) {
    if (!IsRunning()) Start();
    Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "1:0");
    OpenMall(data);
  }

  /// Puts on a top of the user's that is not worn, through its cell, and returns its part.
  int EditClothes() {
    StepUntil([] { return WearableGood() >= 0; }, "a top to wear");
    const int index = WearableGood();
    const int part = ShownTab()->ShownGoods()[index]->parts[0];
    const size_t edits = Logged("change part success").size();
    TapGood(index);
    StepUntil([&] { return Logged("change part success").size() > edits; }, "the change");
    Step(2);
    return part;
  }

  auto& StoredAvatar() { return servers.avatars->AvatarOf(servers.loggedInUser); }
  bool IsStored(int part) {
    return std::ranges::any_of(StoredAvatar().dresses(), [&](const auto& dress) { return dress.part_id() == part; });
  }

  /// A folder of that name keeps a picture from being written.
  static void Block(const std::string& file) {
    std::filesystem::create_directory(Device::Current().dataPath + "/" + file);
  }
};

TEST_F(MallSave, StoresThePictureTheAvatarAndTheSharePictureAndRefreshesTheUsersAvatar) {
  OpenOnClothes();
  EXPECT_FLOAT_EQ(SaveAlpha(), 0.3f);
  Tap("Save");
  EXPECT_THAT(Commands(SAVE_AVATAR), IsEmpty());  // The button is dimmed.

  const int part = EditClothes();
  EXPECT_FLOAT_EQ(SaveAlpha(), 1);
  const size_t fetches = Commands("Gateway.AvatarSvc_GetAvatar").size();
  Tap("Save");
  EXPECT_TRUE(IsShown("Saving"));
  EXPECT_EQ(AwaitToast(1), SAVED);
  EXPECT_FALSE(IsShown("Saving"));

  EXPECT_THAT(AwaitCall("UploadService.upload").ArgumentText(),
              MatchesRegex(R"(.*/roleShot.png","kivoavatar/10001_[0-9]{13}"\])"));
  EXPECT_TRUE(IsStored(part));
  EXPECT_THAT(AwaitCall("UploadService.uploadShareImage").ArgumentText(), HasSubstr("roleShareShot.png"));
  const auto request = Commands(SAVE_AVATAR).at(0).As<naxel::kivo::useravatar::SaveAvatarReq>();
  EXPECT_TRUE(request.is_dress_change());
  EXPECT_FALSE(request.is_face_change());
  EXPECT_GT(Commands("Gateway.AvatarSvc_GetAvatar").size(), fetches);

  EXPECT_FALSE(ShownRole()->GetIsChanged());
  EXPECT_FLOAT_EQ(SaveAlpha(), 0.3f);
  EXPECT_EQ(ShownRole()->GetOOTDID(), StoredAvatar().ootd_id());
  std::vector<std::string> events;
  for (const auto& call : Calls("Report.reportEvent")) events.push_back(call.ArgumentText());
  EXPECT_THAT(events, Contains(MatchesRegex(R"(\["ev_kivo_suc_change_outfit".*have_edit_clothes\\":\\"1.*)")));
  EXPECT_THAT(events, Contains(HasSubstr("em_kivo_complete_btn")));
}

TEST_F(MallSave, AFailedUploadOrServerSaveKeepsTheEditsAndTheNextTryWorks) {
  OpenOnClothes();
  const int part = EditClothes();

  faults.Fail("UploadService.upload", 1);
  Tap("Save");
  StepUntil([] { return !Mall()->IsSaving(); }, "the end of the save");
  EXPECT_THAT(Commands(SAVE_AVATAR), IsEmpty());
  EXPECT_THAT(Toasts(), IsEmpty());

  faults.Fail(SAVE_AVATAR, 1);
  Tap("Save");
  EXPECT_EQ(AwaitToast(1), SAVE_FAILED);
  Wait(3);
  EXPECT_FALSE(IsShown("Saving"));
  EXPECT_THAT(Calls("UploadService.uploadShareImage"), IsEmpty());
  EXPECT_TRUE(ShownRole()->GetIsChanged());
  EXPECT_FLOAT_EQ(SaveAlpha(), 1);
  EXPECT_FALSE(IsStored(part));

  Tap("Back");  // Still asks, since nothing was stored.
  AwaitCall("CommonUI.showActionSheet");

  Tap("Save");
  EXPECT_EQ(AwaitToast(2), SAVED);
  EXPECT_TRUE(IsStored(part));
}

TEST_F(MallSave, WhileOneRunsNoOtherSaveStartsFromAnyButton) {
  OpenOnClothes();
  EditClothes();
  faults.Hold("UploadService.upload");
  Tap("Save");
  EXPECT_TRUE(IsShown("Saving"));
  Tap("Back");  // The mask is over it.
  Mall()->BackButtonClick();
  Choose(0);
  AwaitCall("UploadService.upload");
  EXPECT_THAT(Logged("SaveAvatar isSaving"), testing::SizeIs(1));

  faults.Restore();
  EXPECT_EQ(AwaitToast(1), SAVED);
  Wait(3);
  EXPECT_EQ(Calls("UploadService.upload").size(), 1u);
  EXPECT_EQ(Commands(SAVE_AVATAR).size(), 1u);
  EXPECT_THAT(Calls("CommonUI.back"), IsEmpty());
}

TEST_F(MallSave, ADoubleThatCannotBeDressedEndsTheSaveWithItsToast) {
  OpenOnClothes();
  const int part = EditClothes();
  ResManager::Instance().cleanAvatarResource();
  std::filesystem::remove_all(Device::Current().dataPath + "/bundles");
  faults.Fail(Format("*/avatar{0}*", part));
  Tolerate();
  Tap("Save");
  EXPECT_EQ(AwaitToast(1), SAVE_FAILED);
  EXPECT_FALSE(IsShown("Saving"));
  EXPECT_THAT(Calls("UploadService.*"), IsEmpty());
  EXPECT_FALSE(Mall()->IsSaving());
  EXPECT_TRUE(ShownRole()->GetIsChanged());
}

TEST_F(MallSave, AnAvatarOfTheOtherGenderThatNeverCameIsNotSaved) {
  faults.Fail("Gateway.AvatarSvc_GetAvatarByGender");
  Tolerate();
  OpenOnClothes();
  Tap("Sex");
  Wait(2);
  Tap("Save");
  Wait(2);
  EXPECT_THAT(Calls("UploadService.*"), IsEmpty());
  EXPECT_FALSE(Mall()->IsSaving());
  EXPECT_FALSE(IsShown("Saving"));
}

TEST_F(MallSave, ClosingTheMallAtAnyMomentOfASaveIsSafe) {
  for (int frames = 0; frames < 24; frames += 3) {
    SCOPED_TRACE(frames);
    OpenOnClothes();
    EditClothes();
    Tap("Save");
    Step(frames);
    CloseScene("RoleMallScene");
    Wait(3);
  }
  EXPECT_FALSE(Scenes::FindComponent<GRole>());
  EXPECT_THAT(Toasts(), testing::Each(SAVED));
}

TEST_F(MallSave, AnUnwrittenPictureEndsTheSaveWithItsToast) {
  OpenOnClothes();
  EditClothes();
  Block("roleShot.png");
  Tap("Save");
  EXPECT_EQ(AwaitToast(1), SAVE_FAILED);
  EXPECT_THAT(Calls("UploadService.*"), IsEmpty());
  EXPECT_TRUE(ShownRole()->GetIsChanged());
}

TEST_F(MallSave, APoseThatCannotBePlayedIsOnlyLogged) {
  OpenOnClothes();
  EditClothes();
  for (const int pose : {100057, 100058, 100059, 100060}) faults.Fail(Format("*{0}*", pose));
  Tolerate();
  Tap("Save");
  EXPECT_EQ(AwaitToast(1), SAVED);
  Wait(3);
  EXPECT_THAT(Toasts(), ElementsAre(SAVED));
}

TEST_F(MallSave, LeavingWithEditsSavesFirstOrDropsThem) {
  OpenOnClothes();
  const int part = EditClothes();
  Tap("Back");
  Choose(0);
  AwaitCall("CommonUI.back");
  EXPECT_TRUE(IsStored(part));
  CloseScene("RoleMallScene");

  OpenMall();
  const int other = EditClothes();
  Tap("Back");
  Choose(1);
  EXPECT_EQ(Calls("CommonUI.back").size(), 2u);
  EXPECT_FALSE(IsStored(other));
}

TEST_F(MallSave, SignUpsSaveHoldsTheMaskUntilTheProfileIsAnsweredAndMayBeTriedAgain) {
  OpenOnClothes(SIGN_UP);
  faults.Fail(UPDATE_PROFILE, 1);
  Tap("Next");
  StepUntil([this] { return !Mall()->IsSaving() && !Commands(UPDATE_PROFILE).empty(); }, "the profile's failure");
  EXPECT_THAT(Toasts(), ElementsAre(SAVED, "网络错误，保存昵称失败"));
  EXPECT_FALSE(IsShown("Saving"));

  faults.Hold(UPDATE_PROFILE);
  Tap("Next");
  StepUntil([this] { return Commands(UPDATE_PROFILE).size() == 2; }, "the second profile");
  Wait(2);
  EXPECT_TRUE(IsShown("Saving"));
  Tap("Next");
  Wait(2);
  EXPECT_EQ(Commands(SAVE_AVATAR).size(), 2u);
  EXPECT_THAT(Calls("LoginModule.buildStandProfile"), IsEmpty());

  faults.Restore();
  StepUntil([this] { return !Calls("LoginModule.buildStandProfile").empty(); }, "the stand profile");
  Wait(2);
  EXPECT_THAT(ArgumentsOf("LoginModule.buildStandProfile"), ElementsAre(R"(["RoleMallScene"])"));
  EXPECT_EQ(Toasts().back(), "保存形象成功");
  EXPECT_EQ(servers.profiles->ProfileOf(servers.loggedInUser).nickname(), "Mia");
  EXPECT_FALSE(IsShown("Saving"));
}

}  // namespace
}  // namespace Kivo
