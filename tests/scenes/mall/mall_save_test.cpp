/*
 * Drives the mall scene from an edit to a stored avatar, and checks what a save sends, stores,
 * shows and leaves behind. A test opens the mall, usually changes the clothes so that there is
 * something to save, starts the save, and reads the toasts, the recorded host calls and gateway
 * commands, and the server's copy of the avatar. The tests lean on the order of a save: a double
 * of the avatar loads and is photographed, the picture is uploaded, the avatar goes to the server,
 * and the share picture follows. Faults stop or delay the save at one of these steps, and must be
 * set before the save reaches it.
 */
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
using testing::Not;

constexpr char SAVED[] = "保存成功";
// Shown when the double cannot be dressed, its picture cannot be written or the server refuses the
// avatar. A failed upload shows no toast at all.
constexpr char SAVE_FAILED[] = "保存形象失败，请稍后再试";
constexpr char UPDATE_PROFILE[] = "Gateway.UserProfileSvc_UpdateProfile";
// Nickname and birthday are both present, so the profile is sent once the avatar is saved.
// MallSignUpProfile covers entries that lack one of them.
constexpr char SIGN_UP[] =
    R"({"from":"3","mallType":1,"gender":1,"nickname":"Mia","birthday":946684800,"maleDresses":[],"femaleDresses":[]})";

/// What starts a save: the finish button of the default entry, the next button of sign-up's, and the first row of the
/// sheet that the way back shows.
enum class SaveStart { Finish, Next, BackSheet };

class MallSave : public MallTest {
protected:
  auto& StoredAvatar() { return servers.avatars->AvatarOf(servers.loggedInUser); }
  // Asks the server's avatar and not the shown role, so a part that is worn but not yet saved
  // gives false.
  bool IsStored(int part) {
    return std::ranges::any_of(StoredAvatar().dresses(), [&](const auto& dress) { return dress.part_id() == part; });
  }

  /// A folder of that name keeps a picture from being written.
  static void Block(const std::string& file) {
    std::filesystem::create_directory(Device::Current().dataPath + "/" + file);
  }

  /// Makes the double of the next save fetch that part again, and holds it; returns the bundle's pattern.
  std::string HoldTheDoublesPart(int part) {
    // The manager is cleaned and the bundles on disk are deleted, because a part still found in
    // either would need no download and the hold would catch nothing.
    ResManager::Instance().cleanAvatarResource();
    std::filesystem::remove_all(Device::Current().dataPath + "/bundles");
    std::string bundle = Format("*/avatar{0}*", part);
    faults.Hold(bundle);
    return bundle;
  }

  /// The first start is a finger's; the second comes behind the mask, as a finger would that got past it.
  void Begin(SaveStart start, bool first) {
    switch (start) {
      case SaveStart::Finish: return first ? Tap("Save") : Mall()->m_finishView->OnFinishButtonClick();
      case SaveStart::Next: return first ? Tap("Next") : Mall()->m_nextView->OnFinishButtonClick();
      // Takes no notice of `first`, since the bridge call and the sheet's first row are the same
      // for either start. The bridge must answer "True" before there is a sheet to choose from.
      case SaveStart::BackSheet: EXPECT_EQ(Call("AvatarBridge.CloseRoleMall"), "True"); return Choose(0);
    }
  }
};

TEST_F(MallSave, StoresThePictureTheAvatarAndTheSharePictureAndRefreshesTheUsersAvatar) {
  OpenOnClothes();
  // The alpha tells whether Save is lit: 0.3 with nothing to save, 1 with edits, and 0.3 again
  // once they are stored.
  EXPECT_FLOAT_EQ(SaveAlpha(), 0.3f);
  Tap("Save");
  EXPECT_THAT(Commands(SAVE_AVATAR), IsEmpty());  // The button is dimmed.

  const int part = EditClothes();
  EXPECT_FLOAT_EQ(SaveAlpha(), 1);
  // Opening the mall may already have fetched the avatar, so the refresh after the save is proved
  // by a rise over this count.
  const size_t fetches = Commands("Gateway.AvatarSvc_GetAvatar").size();
  Tap("Save");
  EXPECT_TRUE(IsShown("Saving"));
  EXPECT_EQ(AwaitToast(1), SAVED);
  EXPECT_FALSE(IsShown("Saving"));

  // The second argument is the user's id, an underscore and thirteen digits. The digits differ
  // from run to run, hence a pattern.
  EXPECT_THAT(AwaitCall("UploadService.upload").ArgumentText(),
              MatchesRegex(R"(.*/roleShot.png","kivoavatar/10001_[0-9]{13}"\])"));
  EXPECT_TRUE(IsStored(part));
  EXPECT_THAT(AwaitCall("UploadService.uploadShareImage").ArgumentText(), HasSubstr("roleShareShot.png"));
  const auto request = Commands(SAVE_AVATAR).at(0).As<naxel::kivo::useravatar::SaveAvatarReq>();
  // The edit touched the clothes alone, so the request must flag the dress and leave the face
  // unflagged.
  EXPECT_TRUE(request.is_dress_change());
  EXPECT_FALSE(request.is_face_change());
  EXPECT_GT(Commands("Gateway.AvatarSvc_GetAvatar").size(), fetches);

  EXPECT_FALSE(ShownRole()->GetIsChanged());
  EXPECT_FLOAT_EQ(SaveAlpha(), 0.3f);
  // The shown role takes over the outfit id that the server stored, which the next save then
  // refers to.
  EXPECT_EQ(ShownRole()->GetOOTDID(), StoredAvatar().ootd_id());
  std::vector<std::string> events;
  for (const auto& call : Calls("Report.reportEvent")) events.push_back(call.ArgumentText());
  // The event's data is JSON inside a JSON string, so its quotes arrive with a backslash before
  // them, and the pattern needs two backslashes to match each one.
  EXPECT_THAT(events, Contains(MatchesRegex(R"(\["ev_kivo_suc_change_outfit".*have_edit_clothes\\":\\"1.*)")));
  EXPECT_THAT(events, Contains(HasSubstr("em_kivo_complete_btn")));
}

TEST_F(MallSave, ASaveWhileAChangeLoadsWaitsBehindTheMaskAndStoresTheChange) {
  OpenOnClothes();
  EditClothes();  // Save is lit.
  // The next top has to be fetched, and waits for it.
  ResManager::Instance().cleanAvatarResource();
  std::filesystem::remove_all(Device::Current().dataPath + "/bundles");
  // A negative index means that no good can be worn, and the assertion stops the test before the
  // index is used below.
  const int index = WearableGood();
  ASSERT_GE(index, 0);
  const int part = ShownTab()->ShownGoods()[index]->parts[0];
  const std::string bundle = Format("*/avatar{0}*", part);
  faults.Hold(bundle);
  TapGood(index);
  // Save is tapped only after the download has begun. A tap before that would not prove that the
  // save waits for a change on its way.
  StepUntil([&] { return !Downloads(bundle).empty(); }, "the top's part");
  Tap("Save");
  Wait(2);
  EXPECT_TRUE(IsShown("Saving"));
  EXPECT_THAT(Calls("UploadService.*"), IsEmpty()) << "nothing is photographed before the top is on";

  faults.Restore();
  EXPECT_EQ(AwaitToast(1), SAVED);
  EXPECT_TRUE(IsStored(part));
  // Leaves time for the role to settle before its parts are compared with the server's.
  Wait(2);
  std::vector<int> stored;
  for (const auto& dress : StoredAvatar().dresses()) stored.push_back(static_cast<int>(dress.part_id()));
  // Compares the whole lists, so a part missing from the save fails as well as one too many. The
  // order does not matter.
  EXPECT_THAT(stored, testing::UnorderedElementsAreArray(ShownRole()->GetAvatarIdList()));
  EXPECT_FALSE(ShownRole()->GetIsChanged());
  Tap("CardClose");
  Tap("Back");  // Nothing is left to save.
  EXPECT_EQ(Calls("CommonUI.back").size(), 1u);
}

TEST_F(MallSave, ASaveAfterAChangeThatFailedStoresTheLookThatStayed) {
  OpenOnClothes();
  EditClothes();  // Save is lit.
  ResManager::Instance().cleanAvatarResource();
  std::filesystem::remove_all(Device::Current().dataPath + "/bundles");
  const int index = WearableGood();
  ASSERT_GE(index, 0);
  const int part = ShownTab()->ShownGoods()[index]->parts[0];
  faults.Fail(Format("*/avatar{0}*", part));
  Tolerate();
  // Taken before the tap, as the look that the failed change must leave in place and the save must
  // store.
  const std::vector<int> worn = ShownRole()->GetAvatarIdList();
  TapGood(index);
  StepUntil([this] { return !Logged("load failed").empty(); }, "the failure", 120);
  Wait(1);
  // The role stays unready after the failure, so a save that waited for readiness alone would not
  // end. This makes sure that the test really meets that state.
  ASSERT_FALSE(ShownRole()->isReady()) << "the dressing failed";
  Tap("Save");
  EXPECT_EQ(AwaitToast(1), SAVED);
  EXPECT_FALSE(IsStored(part));
  std::vector<int> stored;
  for (const auto& dress : StoredAvatar().dresses()) stored.push_back(static_cast<int>(dress.part_id()));
  EXPECT_THAT(stored, testing::UnorderedElementsAreArray(worn));
}

/// Keeps what the mall hands the outfit card.
class RecordingCard final : public MallOutfitCard {
public:
  // Holds copies, because InitCardVC gets references and the test reads the values long after that
  // call.
  struct Opening {
    std::string uid;
    std::string nickName;
    std::string ootdId;
    std::string ootdUrl;
    GRoleAvatarModel model;
  };

  // Reports itself closed even after InitCardVC, so tests count `openings` instead of asking
  // whether the card is open.
  bool IsOpen() const override { return false; }
  // The two callbacks are dropped: this card asks for no pose and does not report that it was
  // closed.
  void InitCardVC(const std::string& uid, const std::string& nickName, const std::string& ootdId,
                  const std::string& ootdUrl, const GRoleAvatarModel& model, PoseAsked, Closed) override {
    openings.push_back({uid, nickName, ootdId, ootdUrl, model});
  }
  void UpdateTexture(const std::shared_ptr<Texture>&, int) override {}

  /// On a node of its own, so that its opening shows nothing.
  static Ref<RecordingCard> InPlaceOfTheCard() {
    // Call this once the mall is open and before the save, since it looks up the running scene and
    // replaces the card that the save will open.
    const Ref<RecordingCard> card = Node::Create("RecordingCard")->AddComponent<RecordingCard>();
    card->GetNode().SetActive(false);
    Scenes::FindComponent<RoleMallScene>()->m_cardVC = card;
    return card;
  }

  std::vector<Opening> openings;
};

TEST_F(MallSave, ASaveThatMakesAnOutfitHandsItToTheCardWithTheShotLightOnAndOneWithoutDoesNot) {
  OpenOnClothes();
  const Ref<RecordingCard> card = RecordingCard::InPlaceOfTheCard();
  const int part = EditClothes();
  Tap("Save");
  EXPECT_EQ(AwaitToast(1), SAVED);
  ASSERT_EQ(card->openings.size(), 1u);
  const RecordingCard::Opening& opening = card->openings[0];
  EXPECT_EQ(opening.uid, "10001");
  const std::string nickname = servers.profiles->ProfileOf(servers.loggedInUser).nickname();
  // A user without a nickname is shown as "用户" followed by the id, here 用户10001.
  EXPECT_EQ(opening.nickName, nickname.empty() ? "用户10001" : nickname);
  EXPECT_EQ(opening.ootdId, StoredAvatar().ootd_id());
  // Must hold before the next line, which dereferences what Find returns.
  ASSERT_TRUE(servers.outfits->Find(opening.ootdId));
  EXPECT_EQ(opening.ootdUrl, servers.outfits->Find(opening.ootdId)->ootd_url());
  EXPECT_THAT(opening.model.dressList, Contains(testing::Field(&GRoleAvatarDress::partId, part)));
  EXPECT_TRUE(Mall()->m_shotLight->IsActive()) << "the card's poses need it";

  // A stored avatar that comes back without an outfit's URL has no card.
  servers.gateway.On<naxel::kivo::useravatar::SaveAvatarReq>(SAVE_AVATAR, [](const auto&) {
    // The reply carries a version and no outfit, which is enough for the save to succeed but not
    // for a card.
    naxel::kivo::useravatar::SaveAvatarRsp reply;
    reply.set_version(2);
    return reply;
  });
  // The first save left nothing to store, so Save needs a new edit to be lit again.
  EditClothes();
  Tap("Save");
  EXPECT_EQ(AwaitToast(2), SAVED);
  // A card that opened late would still be caught by the count, which stays at the one opening of
  // the first save.
  Wait(3);
  EXPECT_EQ(card->openings.size(), 1u);
  EXPECT_FALSE(Mall()->m_shotLight->IsActive());
}

TEST_F(MallSave, AFailedUploadOrServerSaveKeepsTheEditsAndTheNextTryWorks) {
  OpenOnClothes();
  const int part = EditClothes();

  // The count of 1 spends the fault on the first call, so the next try goes through without a
  // Restore.
  faults.Fail("UploadService.upload", 1);
  Tap("Save");
  StepUntil([] { return !Mall()->IsSaving(); }, "the end of the save");
  // The picture is uploaded before the avatar is sent, so a failed upload leaves the server
  // untouched.
  EXPECT_THAT(Commands(SAVE_AVATAR), IsEmpty());
  EXPECT_THAT(Toasts(), IsEmpty());

  faults.Fail(SAVE_AVATAR, 1);
  Tap("Save");
  EXPECT_EQ(AwaitToast(1), SAVE_FAILED);
  Wait(3);
  EXPECT_FALSE(IsShown("Saving"));
  // The share picture goes up only after the server has taken the avatar, so none is sent here.
  EXPECT_THAT(Calls("UploadService.uploadShareImage"), IsEmpty());
  EXPECT_TRUE(ShownRole()->GetIsChanged());
  EXPECT_FLOAT_EQ(SaveAlpha(), 1);
  EXPECT_FALSE(IsStored(part));

  Tap("Back");  // Still asks, since nothing was stored.
  AwaitCall("CommonUI.showActionSheet");

  Tap("Save");
  EXPECT_EQ(AwaitToast(2), SAVED);
  EXPECT_TRUE(IsStored(part));
  Tap("CardClose");

  // The outfit that this save made stays the avatar's through a failed one, and the next save builds on it.
  const std::string outfit = ShownRole()->GetOOTDID();
  ASSERT_FALSE(outfit.empty());
  const Ref<RecordingCard> card = RecordingCard::InPlaceOfTheCard();
  // Two switches come back to the gender shown at first, so the outfit id below is compared with
  // that of the same avatar.
  for (int switches = 0; switches < 2; ++switches) {  // Lights Save, and leaves the outfit as it is.
    Tap("Sex");
    AwaitDressed();
  }
  ASSERT_FLOAT_EQ(SaveAlpha(), 1);
  faults.Fail(SAVE_AVATAR, 1);
  Tap("Save");
  // AwaitToast counts over the whole test: the first and third toasts are failures, the second and
  // fourth are successes.
  EXPECT_EQ(AwaitToast(3), SAVE_FAILED);
  EXPECT_EQ(ShownRole()->GetOOTDID(), outfit);
  Tap("Save");
  EXPECT_EQ(AwaitToast(4), SAVED);
  const auto requests = Commands(SAVE_AVATAR);
  EXPECT_EQ(requests.back().As<naxel::kivo::useravatar::SaveAvatarReq>().ref_ootd_id(), outfit);
  // The card was replaced after the earlier success, so its one opening is that of the last save.
  // The failed save opened none.
  ASSERT_EQ(card->openings.size(), 1u);
  EXPECT_EQ(card->openings[0].ootdId, outfit);
  EXPECT_EQ(card->openings[0].ootdUrl, servers.outfits->Find(outfit)->ootd_url());
}

struct SecondSave {
  const char* name;
  SaveStart first;
  SaveStart second;
};

class MallSecondSave : public MallSave, public testing::WithParamInterface<SecondSave> {};

TEST_P(MallSecondSave, StartsNoOtherSaveWhileTheDoubleLoads) {
  const SecondSave& row = GetParam();
  const bool signUp = row.first == SaveStart::Next;
  OpenOnClothes(signUp ? SIGN_UP : DEFAULT_ENTRY);
  // Sign-up can save the avatar as it stands, so a part already worn will do. The default entry
  // needs an edit to light Save.
  const int part = signUp ? ShownRole()->GetAvatarIdList().at(0) : EditClothes();
  // The double has to fetch the part again, and waits for it.
  const std::string bundle = HoldTheDoublesPart(part);

  Begin(row.first, true);
  // The second start must come while the first save waits for its double, so the test goes on only
  // when that download has begun.
  StepUntil([&] { return !Downloads(bundle).empty(); }, "the double's part");
  Wait(1);
  EXPECT_TRUE(IsShown("Saving"));
  EXPECT_THAT(Logged("avatar create finished"), IsEmpty()) << "the double is still loading";
  Begin(row.second, false);
  Wait(1);
  // "保存并返回" asked for while the save runs waits for that save, and goes back once it has succeeded.
  const bool goesBack = row.first == SaveStart::BackSheet || row.second == SaveStart::BackSheet;
  // A second button press is refused and logged once. The sheet's request is kept for the running
  // save instead, so it logs no refusal.
  EXPECT_THAT(Logged("SaveAvatar isSaving"), testing::SizeIs(row.second == SaveStart::BackSheet ? 0 : 1));
  EXPECT_THAT(Logged("SaveAvatarShotPic start"), testing::SizeIs(1)) << "the double of the first save is kept";

  faults.Restore();
  EXPECT_EQ(AwaitToast(1), SAVED);
  Wait(3);
  EXPECT_THAT(ArgumentsOf("UploadService.upload"), testing::Contains(HasSubstr("roleShot.png")).Times(1));
  EXPECT_EQ(Commands(SAVE_AVATAR).size(), 1u);
  EXPECT_TRUE(IsStored(part));
  // One trip back even though two starts were made, and none when both came from buttons.
  EXPECT_EQ(Calls("CommonUI.back").size(), goesBack ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(, MallSecondSave,
                         testing::Values(SecondSave{"FinishTwice", SaveStart::Finish, SaveStart::Finish},
                                         SecondSave{"NextTwice", SaveStart::Next, SaveStart::Next},
                                         SecondSave{"TheSheetAfterFinish", SaveStart::Finish, SaveStart::BackSheet},
                                         SecondSave{"FinishAfterTheSheet", SaveStart::BackSheet, SaveStart::Finish}),
                         [](const auto& info) { return std::string(info.param.name); });

// "保存并返回" chosen while a save runs, which then fails: the mall stays, and the next save, the user's own, opens the
// card as any other does.
class MallBackAfterAFailedSave : public MallSave, public testing::WithParamInterface<SaveStart> {};

TEST_P(MallBackAfterAFailedSave, StaysAndTheNextSaveDoesNotGoBack) {
  OpenOnClothes();
  // The edit runs first and returns its part, and only then are the resources cleared. The role
  // already wears the part, while the double has to fetch it.
  const std::string bundle = HoldTheDoublesPart(EditClothes());
  faults.Fail(SAVE_AVATAR, 1);
  Begin(GetParam(), true);
  StepUntil([&] { return !Downloads(bundle).empty(); }, "the double's part");
  Begin(SaveStart::BackSheet, false);
  // Names the bundle so that only the hold is lifted. A plain Restore would also lift the fault on
  // the server's save, which has to fail here.
  faults.Restore(bundle);
  EXPECT_EQ(AwaitToast(1), SAVE_FAILED);
  Wait(3);
  EXPECT_THAT(Calls("CommonUI.back"), IsEmpty()) << "the save failed";

  // Needs no new edit, because the failed save kept the old one.
  Tap("Save");
  EXPECT_EQ(AwaitToast(2), SAVED);
  Wait(3);
  EXPECT_THAT(Calls("CommonUI.back"), IsEmpty()) << "this save was not asked to go back";
  EXPECT_TRUE(Mall()->m_cardVC->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(, MallBackAfterAFailedSave, testing::Values(SaveStart::Finish, SaveStart::BackSheet),
                         [](const auto& info) { return info.param == SaveStart::Finish ? "Finish" : "BackSheet"; });

TEST_F(MallSave, AHostWithoutTheUploadServiceEndsTheSaveAndKeepsTheEdits) {
  OpenOnClothes();
  const int part = EditClothes();
  // Removed after the mall has opened and for the rest of the test, unlike a fault with a count,
  // so no later try could succeed.
  modules.Remove("UploadService");
  Tap("Save");
  StepUntil([] { return !Mall()->IsSaving(); }, "the end of the save");
  EXPECT_FALSE(IsShown("Saving"));
  EXPECT_THAT(Commands(SAVE_AVATAR), IsEmpty());
  EXPECT_TRUE(ShownRole()->GetIsChanged());
  EXPECT_FALSE(IsStored(part));
}

/// A host method that throws once during a save, and whether the avatar is stored all the same.
struct ThrowingHost {
  const char* name;
  const char* method;
  // False for a method called before the avatar is sent, true for one called after it. The
  // expected toasts, card and remaining edits all follow from this.
  bool stored;
};

class MallSaveWithAThrowingHost : public MallSave, public testing::WithParamInterface<ThrowingHost> {};

/// As without the module: the upload's end keeps the edits, silently; the share picture's and the card's QR code go
/// without, and the card comes. Either way the next save works.
TEST_P(MallSaveWithAThrowingHost, EndsTheSaveAsWithoutTheModuleAndTheNextSaveWorks) {
  const ThrowingHost& row = GetParam();
  OpenOnClothes();
  const int part = EditClothes();
  faults.Throw(row.method, 1);
  Tap("Save");
  StepUntil([] { return !Mall()->IsSaving(); }, "the end of the save");
  Wait(3);
  EXPECT_FALSE(Mall()->IsSaving());
  EXPECT_FALSE(IsShown("Saving"));
  EXPECT_EQ(IsStored(part), row.stored);
  EXPECT_EQ(ShownRole()->GetIsChanged(), !row.stored);
  EXPECT_EQ(Toasts(), row.stored ? std::vector<std::string>{SAVED} : std::vector<std::string>{});
  EXPECT_EQ(Mall()->m_cardVC->IsOpen(), row.stored) << "the card";

  // A stored save leaves its card open and nothing to save, so the card is closed and a new edit
  // made. Otherwise the kept edits are saved as they are.
  if (row.stored) {
    Tap("CardClose");
    EditClothes();
  }
  Tap("Save");
  EXPECT_EQ(AwaitToast(row.stored ? 2 : 1), SAVED);
  // A throw in the upload means that the first try sent nothing, so only the second counts. After
  // a stored first try there are two requests.
  EXPECT_EQ(Commands(SAVE_AVATAR).size(), row.stored ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(, MallSaveWithAThrowingHost,
                         testing::Values(ThrowingHost{"Upload", "UploadService.upload", false},
                                         ThrowingHost{"ShareUpload", "UploadService.uploadShareImage", true},
                                         ThrowingHost{"QRCode", "QRCode.generate", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MallSave, ADoubleThatCannotBeDressedEndsTheSaveWithItsToast) {
  OpenOnClothes();
  const int part = EditClothes();
  // Cleared after the edit, so that the shown role keeps the part on and only the double fails to
  // get it.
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
  // The switch asks for the other gender's avatar, which fails, so the save that follows has no
  // avatar to work on and must not start.
  Tap("Sex");
  Wait(2);
  Tap("Save");
  Wait(2);
  EXPECT_THAT(Calls("UploadService.*"), IsEmpty());
  EXPECT_FALSE(Mall()->IsSaving());
  EXPECT_FALSE(IsShown("Saving"));
}

TEST_F(MallSave, ClosingTheMallAtAnyMomentOfASaveIsSafe) {
  // Eight rounds, closing the mall 0, 3, 6 and so on up to 21 frames after the tap, to meet the
  // save at different steps.
  for (int frames = 0; frames < 24; frames += 3) {
    SCOPED_TRACE(frames);
    OpenOnClothes();
    EditClothes();
    Tap("Save");
    Step(frames);
    CloseScene("RoleMallScene");
    // Gives callbacks that outlast the scene time to arrive while the next round has not yet
    // begun.
    Wait(3);
  }
  // Neither the shown avatar nor a save's double may outlive its scene.
  EXPECT_FALSE(Scenes::FindComponent<GRole>());
  // An empty list passes too, since a mall closed early may show no toast. What must not appear is
  // any text other than success.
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
  // Each number becomes a pattern such as "*100057*", so whatever has it in its name fails to
  // load.
  for (const int pose : {100057, 100058, 100059, 100060}) faults.Fail(Format("*{0}*", pose));
  Tolerate();
  Tap("Save");
  EXPECT_EQ(AwaitToast(1), SAVED);
  Wait(3);
  EXPECT_THAT(Logged("the snapshot avatar cannot play its pose"), Not(IsEmpty()));
  // The pose is not part of the save's success: one success toast and no failure.
  EXPECT_THAT(Toasts(), ElementsAre(SAVED));
}

TEST_F(MallSave, LeavingWithEditsSavesFirstOrDropsThem) {
  OpenOnClothes();
  const int part = EditClothes();
  Tap("Back");
  Choose(0);
  // The way back is called once the save has succeeded, so the part can be checked on the server
  // straight after it.
  AwaitCall("CommonUI.back");
  EXPECT_TRUE(IsStored(part));
  CloseScene("RoleMallScene");

  OpenMall();
  const int other = EditClothes();
  Tap("Back");
  Choose(1);
  // Calls are counted over both visits: one from the saved edit above and one from the dropped
  // edit here.
  EXPECT_EQ(Calls("CommonUI.back").size(), 2u);
  EXPECT_FALSE(IsStored(other));
}

TEST_F(MallSave, SignUpsSaveHoldsTheMaskUntilTheProfileIsAnsweredAndMayBeTriedAgain) {
  OpenOnClothes(SIGN_UP);
  faults.Fail(UPDATE_PROFILE, 1);
  Tap("Next");
  // A save that has not begun also reads as not saving, so the sent profile is waited for as well.
  StepUntil([this] { return !Mall()->IsSaving() && !Commands(UPDATE_PROFILE).empty(); }, "the profile's failure");
  // The avatar and the profile are stored separately: the avatar's success is shown first, and the
  // profile's failure does not undo it.
  EXPECT_THAT(Toasts(), ElementsAre(SAVED, "网络错误，保存昵称失败"));
  EXPECT_FALSE(IsShown("Saving"));

  faults.Hold(UPDATE_PROFILE);
  Tap("Next");
  // The count includes the failed profile of the first try.
  StepUntil([this] { return Commands(UPDATE_PROFILE).size() == 2; }, "the second profile");
  Wait(2);
  EXPECT_TRUE(IsShown("Saving"));
  // Tapped while the mask is up, so it must start nothing: the avatar saves below stay at two, one
  // for each Next that counted.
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

struct ProfileRow {
  const char* name;
  /// What sign-up sends besides its avatars.
  const char* profile;
  const char* toast;
};

class MallSignUpProfile : public MallSave, public testing::WithParamInterface<ProfileRow> {};

TEST_P(MallSignUpProfile, WhatCannotBeStoredIsToldAfterTheAvatarsSave) {
  // The fragment goes between the gender and the closing brace, so it must be whole pairs without
  // a comma at the end. NoBirthday gives {"from":"3","mallType":1,"gender":1,"nickname":"Mia"}.
  OpenOnClothes(std::string(R"({"from":"3","mallType":1,"gender":1,)") + GetParam().profile + "}");
  Tap("Next");
  StepUntil([this] { return Toasts().size() == 2; }, "the toasts");
  // The complaint about the profile comes ahead of the avatar's success, and does not stop the
  // avatar from being saved.
  EXPECT_THAT(Toasts(), ElementsAre(GetParam().toast, SAVED));
  EXPECT_THAT(Commands(UPDATE_PROFILE), IsEmpty());
}

// A field left out and a nickname without visible characters get different texts. The last row has
// a full-width space between two ordinary ones, which a check for ordinary spaces alone would let
// through.
INSTANTIATE_TEST_SUITE_P(
    , MallSignUpProfile,
    testing::Values(
        ProfileRow{"NoNickname", R"("birthday":946684800)", "保存资料失败：昵称或者生日不能为空"},
        ProfileRow{"NoBirthday", R"("nickname":"Mia")", "保存资料失败：昵称或者生日不能为空"},
        ProfileRow{"AnEmptyNickname", R"("nickname":"","birthday":946684800)", "保存资料失败：昵称不能为空白"},
        ProfileRow{"ABlankNickname", R"("nickname":" 　 ","birthday":946684800)", "保存资料失败：昵称不能为空白"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kivo
