// The outfit card as the user meets it after a save or a share: its poses, its poster, its share targets, and the
// faults that the mall mends on the way.
#include <thread>

#include <filesystem>
#include <fstream>

#include "avatar/assets/config_manager.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "kit/snapshot/shot_cameras.h"
#include "scenes/mall/card/grole_card_view_controller.h"
#include "standin/servers/avatar_server.h"
#include "standin/servers/outfit_server.h"
#include "tests/scenes/mall/mall_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char POSTER_UPLOAD[] = "UploadService.upload";

/// An outfit page that hands on the mall's road to the card, as the real page's share button does.
class SharingPanel final : public MallOutfitPanel {
public:
  // The callback doubles as the sign that the panel has been set up.
  bool IsInit() const override { return static_cast<bool>(share); }
  void InitOOTDVC(Ref<GRole>, Ref<GRole>, Ref<GRole>, Gender, RoleMallSceneType, Ref<GRoleMallFriendGo>, OutfitChanged,
                  OutfitShared shareOOTDtCallback) override {
    // The other arguments are dropped, since the tests need this callback alone and call it where
    // the user would tap a share button.
    share = std::move(shareOOTDtCallback);
  }
  void SetTabIndex(int tabIndex) override { m_tabIndex = tabIndex; }
  int GetTabIndex() const override { return m_tabIndex; }
  void AutoSelectedCell(int64_t) override {}
  void UpdateRole(Ref<GRole>, Gender) override {}
  void ClearSelectedIndex() override {}

  // Empty until the mall calls InitOOTDVC; OpenWithPanel asserts that it is set before a test uses
  // it.
  OutfitShared share;

private:
  int m_tabIndex = 0;
};

// Plays the user at the card and reads back its pages, uploads, log lines and toasts. The helpers
// look up the controller through Mall() at each call, so they need an open mall but hold no stale
// page. SaveToCard returns with the card open and its poses still to come; AwaitFirstPoses then
// waits for all of them. Tests that act between the two meet the card while it is posing. Count,
// Posters and Toasts cover the whole test so far, so later checks expect running totals.
class Card : public MallTest {
protected:
  static Ref<GRoleCardViewController> Controller() { return Mall()->m_cardVC.As<GRoleCardViewController>(); }
  static Ref<GRoleCardCell> Page(int index) { return Controller()->m_cardView->Page(index); }
  // Null for a page without a pose. Tests compare the pointers, so a new pose counts as new even
  // if it looks like the old one.
  static std::shared_ptr<Texture> PoseOf(int index) {
    const auto sprite = Page(index)->avatarImage->GetSprite();
    return sprite ? sprite->texture : nullptr;
  }
  static int PagesPosed() {
    int posed = 0;
    for (int index = 0; index < GRoleCardViewController::PAGES; ++index) posed += Page(index)->IsComplete();
    return posed;
  }

  /// Saves an edit, and returns the outfit that the save made.
  std::string SaveToCard() {
    OpenOnClothes();
    EditClothes();
    Tap("Save");
    // The card opens after the save has gone through, so the id read next is that of the outfit
    // just made.
    StepUntil([] { return Controller()->IsOpen(); }, "the card");
    return servers.avatars->AvatarOf(servers.loggedInUser).ootd_id();
  }

  void AwaitFirstPoses() {
    StepUntil([] { return PagesPosed() == GRoleCardViewController::PAGES; }, "the five poses");
    // The last page is complete a little before the series ends; these steps leave room for the
    // outline to be removed and the poster to be sent.
    Step(2);
  }

  std::vector<std::string> Posters() {
    std::vector<std::string> posters;
    for (const auto& call : Calls(POSTER_UPLOAD)) {
      // Other files are uploaded by the same method, so the ending decides: _OOTDShot.png for the
      // poster of a pose, _OOTDShare.png for a share. Calls stay in order, so back() is the
      // latest.
      const std::string& file = call.arguments[0].AsString();
      if (file.ends_with("_OOTDShot.png") || file.ends_with("_OOTDShare.png")) posters.push_back(file);
    }
    return posters;
  }

  /// The avatar that poses out of sight, if there is one.
  static Ref<GRole> Double() {
    for (const Ref<GRole>& role : Mall()->m_mallRoot->FindComponents<GRole>()) {
      // The avatar on the stage stands below this x, and the one that poses for the card far
      // beyond it.
      if (role->GetNode().Position().x > 500) return role;
    }
    return nullptr;
  }

  size_t Count(const std::string& logged) { return Logged(logged).size(); }

  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const auto& call : Calls("CommonUI.showToast")) texts.push_back(call.arguments[0].AsString());
    return texts;
  }

  /// Pages with a finger from the right to the left, or back.
  void Swipe(bool toNext) {
    const float y = 600;
    Drag(Standin::Point{toNext ? 600.0f : 150.0f, y}, Standin::Point{toNext ? 150.0f : 600.0f, y}, 0.3f);
    // The page needs time to come to rest before the current page is read or a button on it is
    // tapped.
    Wait(2);
  }
};

TEST_F(Card, ASaveOpensItOnFivePosesWithTheFirstTwoOutlinedAndStoresThePageShownAsThePoster) {
  const std::string outfit = SaveToCard();
  ASSERT_FALSE(outfit.empty());
  EXPECT_EQ(Page(0)->OOTDText->Text(), "NO:" + outfit);
  EXPECT_EQ(Page(4)->IDText->Text(), "10001");
  EXPECT_TRUE(Page(0)->qrCodeImage->GetNode().IsActive());
  EXPECT_EQ(Page(0)->qrCodeImage->content, servers.outfits->Find(outfit)->ootd_url());
  EXPECT_EQ(PagesPosed(), 0) << "the pages have their texts before their poses";

  AwaitFirstPoses();
  EXPECT_EQ(Count("AddOutlineFeature"), 1u);
  EXPECT_EQ(Count("RemoveOutlineFeature"), 1u);
  EXPECT_FALSE(Mall()->m_shotLight->IsActive());
  // The pass was held for the first two pages only.
  const auto lines = Logged();
  std::vector<std::string> order;
  for (const auto& line : lines) {
    for (const char* mark : {"AddOutlineFeature", "RemoveOutlineFeature", "ShowPose save texture"}) {
      // Cutting the line off before the mark drops any prefix but keeps the page number behind it,
      // as in "ShowPose save texture 3", so the order of the pages is compared too.
      if (line.message.find(mark) != std::string::npos) order.push_back(line.message.substr(line.message.find(mark)));
    }
  }
  EXPECT_THAT(order, ElementsAre("AddOutlineFeature", "ShowPose save texture 0", "ShowPose save texture 1",
                                 "ShowPose save texture 2", "ShowPose save texture 3", "ShowPose save texture 4",
                                 "RemoveOutlineFeature"));

  // Each page has a pose of its own, and the page shown, the first, is the poster.
  EXPECT_NE(PoseOf(0), PoseOf(1));
  ASSERT_THAT(Posters(), testing::SizeIs(1));
  const std::string url = servers.outfits->PosterOf(outfit);
  EXPECT_THAT(url, HasSubstr("kivoavatar/10001_"));
  const Image poster = DecodeImage(*ReadFile(Posters()[0]));
  EXPECT_EQ(poster.width, 600);
  EXPECT_EQ(poster.height, 960);
  Screenshot("saved");

  Tap("CardClose");
  Step(2);
  EXPECT_FALSE(Controller()->IsOpen());
  EXPECT_FALSE(Double());
  // Closing drops the pictures from the pages, so the next card starts without any.
  EXPECT_EQ(PagesPosed(), 0);
}

TEST_F(Card, ANewPoseAskedForDuringTheFirstOnesWaitsForThemAndGoesToItsOwnPage) {
  SaveToCard();
  StepUntil([] { return Page(0)->IsComplete(); }, "the first pose");
  Tap("Repose");  // For page 0, outlined.
  Step(2);
  // This line is logged once the avatar for a new pose is made, so none has been made while the
  // first poses are under way.
  EXPECT_EQ(Count("UpdateAvatarPosePic avatar create finished"), 0u);
  AwaitFirstPoses();
  // Kept only now, when all five pages have their first pose, so any later change of a texture
  // comes from a new pose.
  const auto first = PoseOf(0);
  const auto fourth = PoseOf(3);
  Swipe(true);  // The user looks at another page meanwhile.
  EXPECT_EQ(Controller()->m_cardView->GetCurrentPage(), 1);
  StepUntil([&] { return PoseOf(0) != first; }, "the new pose");
  EXPECT_EQ(PoseOf(3), fourth);
  // One for the first poses and one for the new pose of page 0. The total is still 2 after page
  // 3's new pose below, since only pages 0 and 1 are outlined.
  EXPECT_EQ(Count("AddOutlineFeature"), 2u);
  EXPECT_EQ(Count("RemoveOutlineFeature"), 2u) << "one pass at a time, and let go after each";
  EXPECT_THAT(Posters(), testing::SizeIs(1)) << "a pose of a page that is not shown is no poster";

  // A later page is not outlined, and its new pose, shown, is the poster.
  Swipe(true);
  Swipe(true);
  ASSERT_EQ(Controller()->m_cardView->GetCurrentPage(), 3);
  Tap("Repose");
  StepUntil([&] { return PoseOf(3) != fourth; }, "the new pose");
  // The texture changes before the poster is uploaded, so the upload gets a second to arrive.
  Wait(1);
  EXPECT_EQ(Count("AddOutlineFeature"), 2u);
  EXPECT_THAT(Posters(), testing::SizeIs(2));
}

TEST_F(Card, ANewPoseOfASavedOutfitWearsItWhateverTheStageAvatarPutOnMeanwhile) {
  SaveToCard();
  AwaitFirstPoses();
  // Taken before the official outfit is put on, as the stage avatar no longer tells afterwards
  // what was saved.
  const std::vector<int> saved = ShownRole()->GetAvatarIdList();
  // The host has an official outfit worn under the card.
  EXPECT_EQ(Call("AvatarBridge.GotoSelectedDress", {1, std::string(R"({"goodId":90001,"tabType":2})")}), "True");
  // Both halves are needed: the avatar is ready before the change too, and a changed list alone
  // does not mean that its parts are loaded.
  StepUntil([&] { return ShownRole()->isReady() && ShownRole()->GetAvatarIdList() != saved; }, "the official outfit");
  ASSERT_TRUE(Controller()->IsOpen());
  Tap("Repose");
  StepUntil([&] { return Count("UpdateAvatarPosePic avatar create finished") == 1; }, "the new pose");
  ASSERT_TRUE(Double());
  EXPECT_THAT(Double()->GetAvatarIdList(), testing::UnorderedElementsAreArray(saved));
}

TEST_F(Card, ClosingTheCardOrTheMallWhileItPosesEndsThePicturesAndLetsTheOutlineGo) {
  SaveToCard();
  StepUntil([] { return Page(0)->IsComplete(); }, "the first pose");
  Tap("CardClose");
  // Gives the poses that were still due time to arrive, so that the zero below means they were
  // ended and are not merely late.
  Wait(5);
  EXPECT_EQ(PagesPosed(), 0);
  EXPECT_EQ(Count("RemoveOutlineFeature"), 1u);
  EXPECT_FALSE(Mall()->m_shotLight->IsActive());

  EditClothes();
  Tap("Save");
  StepUntil([] { return Controller()->IsOpen() && Page(0)->IsComplete(); }, "the second card");
  CloseScene("RoleMallScene");
  // The mall is gone from here on, so Controller and Page can no longer be used and only the log
  // can be asked.
  Wait(3);
  EXPECT_EQ(Count("AddOutlineFeature"), 2u);
  EXPECT_EQ(Count("RemoveOutlineFeature"), 2u);
}

TEST_F(Card, ClosingTheCardEndsANewPoseThatWaitsForTheFirstOnes) {
  SaveToCard();
  StepUntil([] { return Page(0)->IsComplete(); }, "the first pose");
  Tap("Repose");
  Step(2);
  Tap("CardClose");
  Wait(8);
  // The new pose was still waiting its turn, so closing has to remove it from the queue and not
  // just throw away its result.
  EXPECT_EQ(Count("UpdateAvatarPosePic avatar create finished"), 0u);
  EXPECT_FALSE(Double());
  EXPECT_EQ(PagesPosed(), 0);
  EXPECT_EQ(Count("AddOutlineFeature"), Count("RemoveOutlineFeature")) << "no pass is held";
}

// One tap and one answer of the host. The button's name is "Share" followed by icon, method is the
// host call that has to come, answer is what the host is told to reply, and toast is the text the
// user then sees.
struct ShareRow {
  const char* icon;
  const char* method;
  bool answer;
  /// Empty for none.
  const char* toast;
};

class CardShares : public Card, public testing::WithParamInterface<ShareRow> {};

TEST_P(CardShares, UploadThePageShownAndHandItToTheTargetWhoseAnswerHasItsToast) {
  const ShareRow& row = GetParam();
  const std::string outfit = SaveToCard();
  AwaitFirstPoses();
  // The save may have shown toasts of its own, so the answer's toast is judged against this count.
  const size_t toasts = Toasts().size();
  Tap(std::string("Share") + row.icon);
  Standin::HostCall call = AwaitCall(row.method);
  // The first was uploaded when the card opened, the second by this tap: a share uploads the page
  // again before the host is called.
  ASSERT_THAT(Posters(), testing::SizeIs(2));
  const std::string file = Posters().back();
  // This target is handed the outfit's id and the URL of its poster; the others get the path of
  // the picture file as their last argument.
  if (std::string(row.icon) == "Vorna") {
    EXPECT_EQ(call.ArgumentText(), Json(Json::Array{outfit, servers.outfits->PosterOf(outfit)}).Text());
    EXPECT_THAT(servers.outfits->PosterOf(outfit), HasSubstr("kivoavatar/"));
  } else {
    EXPECT_EQ(call.arguments.back().AsString(), file);
  }
  call.answer(row.answer);
  Wait(1);
  const auto shown = Toasts();
  if (*row.toast) {
    ASSERT_EQ(shown.size(), toasts + 1);
    EXPECT_EQ(shown.back(), row.toast);
  } else {
    EXPECT_EQ(shown.size(), toasts);
  }
  EXPECT_THAT(ArgumentsOf("Report.reportEvent"), testing::Contains(HasSubstr("ev_kivo_share_components_click")));
}

// Each icon has a row for either answer. Address stays silent on both and Contact speaks only of a
// failure, so a toast for every answer would break three rows.
INSTANTIATE_TEST_SUITE_P(, CardShares,
                         testing::Values(ShareRow{"SaveImage", "AvatarModule.onSaveImage", true, "已保存到相册"},
                                         ShareRow{"SaveImage", "AvatarModule.onSaveImage", false, "保存相册失败"},
                                         ShareRow{"Vorna", "AvatarModule.onShareVorna", true, "分享成功"},
                                         ShareRow{"Vorna", "AvatarModule.onShareVorna", false, "分享失败"},
                                         ShareRow{"Zelvan", "AvatarModule.onShareZelvan", true, "分享成功"},
                                         ShareRow{"Zelvan", "AvatarModule.onShareZelvan", false, "分享失败"},
                                         ShareRow{"Quessel", "AvatarModule.onShareQuessel", true, "分享成功"},
                                         ShareRow{"Quessel", "AvatarModule.onShareQuessel", false, "分享失败"},
                                         ShareRow{"Feedlet", "AvatarModule.onShareQuesselFeedlet", true, "分享成功"},
                                         ShareRow{"Feedlet", "AvatarModule.onShareQuesselFeedlet", false, "分享失败"},
                                         ShareRow{"Address", "AvatarModule.onShareAddress", true, ""},
                                         ShareRow{"Address", "AvatarModule.onShareAddress", false, ""},
                                         ShareRow{"Contact", "AvatarModule.onShareContact", true, ""},
                                         ShareRow{"Contact", "AvatarModule.onShareContact", false, "分享失败"}),
                         [](const auto& info) {
                           // Gives names such as VornaNo. They have to be unique within the suite,
                           // so an icon can have only one row for each answer.
                           return std::string(info.param.icon) + (info.param.answer ? "Yes" : "No");
                         });

TEST_F(Card, AShareBeforeThePoseDoesNothingAndAFailedUploadKeepsThePosterAndSharesTheFileAlone) {
  const std::string outfit = SaveToCard();
  // The card is open but the page shown has no picture yet, so there is nothing to upload or hand
  // on.
  Tap("ShareZelvan");
  Step(3);
  EXPECT_THAT(Posters(), IsEmpty());
  EXPECT_THAT(Calls("AvatarModule.on*"), IsEmpty());

  AwaitFirstPoses();
  const std::string poster = servers.outfits->PosterOf(outfit);
  ASSERT_FALSE(poster.empty());
  faults.Fail(POSTER_UPLOAD);
  Tap("ShareVorna");
  Wait(1);
  // This target needs the URL that the failed upload did not give, so the host is never called and
  // the failure is told at once.
  EXPECT_THAT(Calls("AvatarModule.onShareVorna"), IsEmpty());
  EXPECT_EQ(Toasts().back(), "分享失败");
  EXPECT_EQ(servers.outfits->PosterOf(outfit), poster) << "an empty URL is no poster";
  // This one needs only the file on the device, so it goes ahead although the upload fails again.
  Tap("ShareZelvan");
  EXPECT_THAT(AwaitCall("AvatarModule.onShareZelvan").arguments.back().AsString(),
              HasSubstr(Format("10001_{0}_OOTDShare.png", outfit)));
  EXPECT_EQ(servers.outfits->PosterOf(outfit), poster);
}

TEST_F(Card, AHostWithoutTheModuleForSharesAnswersThemAsFailed) {
  SaveToCard();
  AwaitFirstPoses();
  // With the module gone nobody can call back, so the missing module itself has to count as the
  // answer "no"; otherwise the user would see no toast.
  modules.Remove("AvatarModule");
  const size_t toasts = Toasts().size();
  for (const char* target : {"ShareZelvan", "ShareSaveImage"}) {
    Tap(target);
    Wait(1);
  }
  const auto shown = Toasts();
  ASSERT_EQ(shown.size(), toasts + 2);
  EXPECT_THAT(std::vector(shown.end() - 2, shown.end()), ElementsAre("分享失败", "保存相册失败"));
}

TEST_F(Card, APosterThatCannotBeWrittenIsNeitherUploadedNorShared) {
  SaveToCard();
  AwaitFirstPoses();
  const size_t uploads = Posters().size();
  // create_directory needs the name to be free, and remove does no harm where no file exists.
  std::filesystem::remove(Controller()->SharePath());
  std::filesystem::create_directory(Controller()->SharePath());  // A folder keeps the file from being written.
  Tolerate();
  for (const char* target : {"ShareSaveImage", "ShareContact", "ShareAddress"}) Tap(target);
  Wait(1);
  EXPECT_EQ(Posters().size(), uploads);
  EXPECT_THAT(Calls("AvatarModule.on*"), IsEmpty());
  const auto shown = Toasts();
  // Three taps give two toasts: SaveImage and Contact report their failure, and Address has no
  // toast for one.
  EXPECT_THAT(std::vector(shown.end() - 2, shown.end()), ElementsAre("保存相册失败", "分享失败"));
}

TEST_F(Card, AnAtlasThatCannotBeHadLeavesItsIconsOutAndTheRestShow) {
  faults.Fail("*/mallicon5");  // The tops'.
  Tolerate();
  SaveToCard();
  AwaitFirstPoses();
  EXPECT_EQ(Page(0)->capImage->m_icon->GetSprite(), Page(0)->capDefault) << "the tops' atlas is tried again meanwhile";
  // Once its download has given up, the other atlases' icons come.
  StepUntil([] { return Page(0)->capImage->m_icon->GetSprite() != Page(0)->capDefault; }, "the icons");
  // The tops' icon stays empty for good, while the cap beside it and the poses do not depend on
  // that atlas.
  EXPECT_FALSE(Page(0)->topImage->m_icon->GetSprite());
  EXPECT_TRUE(Page(4)->IsComplete());
}

TEST_F(Card, EachOutfitsPosterIsAFileOfItsOwnThatTheNextCardLeavesAsItWasUploaded) {
  const auto read = [](const std::string& path) {
    // Binary mode keeps the bytes as they are, which an exact comparison of two PNG files needs.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const std::string first = SaveToCard();
  AwaitFirstPoses();
  StepUntil([&] { return !Posters().empty(); }, "the first poster");
  const std::string firstPoster = Posters().back();
  EXPECT_THAT(firstPoster, testing::EndsWith(Format("10001_{0}_OOTDShot.png", first)));
  const std::string uploaded = read(firstPoster);
  ASSERT_FALSE(uploaded.empty());
  Tap("CardClose");
  Wait(1);

  // The first card's upload is still in the list, so the wait is for more than this number and not
  // for any poster at all.
  const size_t before = Posters().size();
  const std::string second = SaveToCard();
  ASSERT_NE(second, first);
  AwaitFirstPoses();
  StepUntil([&] { return Posters().size() > before; }, "the second poster");
  EXPECT_THAT(Posters().back(), testing::EndsWith(Format("10001_{0}_OOTDShot.png", second)));
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both pictures' bytes on a failure.
  EXPECT_TRUE(read(firstPoster) == uploaded) << "a host that reads the first poster now still gets its picture";
}

TEST_F(Card, AnIdThatIsNoFileNameStaysInTheDataFolder) {
  modules.Define("AvatarModule.getSelfInfo", [](const Standin::Callback& answer) {
    // Used as it is, this id would lead two folders up. Its slashes have to become %2F, which
    // leaves one plain file name in the data folder.
    answer(Standin::JavaJson(R"({"uid":"../../escape","nickName":"Mia"})"));
  });
  SaveToCard();
  AwaitFirstPoses();
  EXPECT_THAT(Controller()->PosterPath(), testing::StartsWith(Device::Current().dataPath + "/..%2F..%2Fescape_"));
  EXPECT_TRUE(std::filesystem::is_regular_file(Controller()->PosterPath()));
  EXPECT_THAT(Controller()->SharePath(), testing::StartsWith(Device::Current().dataPath + "/..%2F..%2Fescape_"));
}

TEST_F(Card, APoseThatGivesNoPictureLeavesItsPageAndUploadsNothing) {
  Start();
  // Kept before it is replaced, so that the second half of the test can put the working camera
  // back.
  const auto camera = Resources::Load<Template>(ShotCameras::DEFAULT);
  Resources::RegisterTemplate(ShotCameras::DEFAULT, [](Node&) {});  // A rig without a camera takes no picture.
  Tolerate();
  SaveToCard();
  // A failed pose does not stop the series: every page is tried and logs its own failure.
  StepUntil([&] { return Count("gave no picture") == GRoleCardViewController::PAGES; }, "the five poses");
  StepUntil([&] { return Count("RemoveOutlineFeature") == 1; }, "the end of the poses");
  EXPECT_EQ(PagesPosed(), 0);
  EXPECT_FALSE(PoseOf(0));
  EXPECT_THAT(Posters(), IsEmpty());
  EXPECT_TRUE(Controller()->IsOpen());
  EXPECT_FALSE(Mall()->m_shotLight->IsActive());
  Tap("ShareZelvan");
  Step(2);
  EXPECT_THAT(Calls("AvatarModule.on*"), IsEmpty());

  // The page that was left takes the next pose that gives one.
  Resources::Register<Template>(ShotCameras::DEFAULT, [camera] { return camera; });
  Tap("Repose");
  StepUntil([] { return Page(0)->IsComplete(); }, "the new pose");
  // Only the page in front was posed anew; the other four stay without a picture.
  EXPECT_EQ(PagesPosed(), 1);
  StepUntil([&] { return Posters().size() == 1; }, "the poster");

  // A new pose that gives none keeps the one the page has.
  const std::shared_ptr<Texture> pose = PoseOf(0);
  Resources::RegisterTemplate(ShotCameras::DEFAULT, [](Node&) {});
  Tap("Repose");
  // The count runs on from the first series, so with five pages the failure awaited here is the
  // sixth.
  StepUntil([&] { return Count("gave no picture") == GRoleCardViewController::PAGES + 1; }, "the failed pose");
  Step(3);
  EXPECT_EQ(PoseOf(0), pose);
  EXPECT_TRUE(Page(0)->IsComplete());
  EXPECT_THAT(Posters(), testing::SizeIs(1));
}

TEST_F(Card, WithoutTheUsersIdentityItShowsAnEmptyNameAndId) {
  modules.Define("AvatarModule.getSelfInfo", [](const Standin::Callback&) {});  // The host never answers.
  const std::string outfit = SaveToCard();
  AwaitFirstPoses();
  for (int index = 0; index < GRoleCardViewController::PAGES; ++index) {
    EXPECT_EQ(Page(index)->NameText->Text(), "") << index;
    EXPECT_EQ(Page(index)->IDText->Text(), "") << index;
    EXPECT_EQ(Page(index)->OOTDText->Text(), "NO:" + outfit) << index;
  }
  // An empty id leaves its place in the name empty, so the file name begins with the underscore.
  EXPECT_EQ(Controller()->PosterPath(), Device::Current().dataPath + "/_" + outfit + "_OOTDShot.png");
  EXPECT_FALSE(servers.outfits->PosterOf(outfit).empty());
}

TEST_F(Card, AHugeNameAndIdFromTheHostAreCutToWhatTheCardShows) {
  const std::string uid(100'000, '7');
  // The first character takes 3 bytes in UTF-8, so the name has 1,000,003 bytes, the number that
  // the log line below gives. A cut by bytes could fall inside such a character.
  const std::string name = "米" + std::string(1'000'000, 'x');
  modules.Define("AvatarModule.getSelfInfo", [&](const Standin::Callback& answer) {
    answer(Java::Value(R"({"uid":")" + uid + R"(","nickName":")" + name + R"("})"));
  });
  SaveToCard();
  AwaitFirstPoses();
  EXPECT_EQ(Page(0)->IDText->Text(), std::string(64, '7'));
  EXPECT_THAT(Page(0)->NameText->Text(), testing::StartsWith("米x"));
  // The 64 characters kept are this one of 3 bytes and 63 of one byte, and 3 more bytes are
  // allowed after them: 69 at most.
  EXPECT_LE(Page(0)->NameText->Text().size(), std::string("米").size() + 63 + 3);
  EXPECT_THAT(Logged("getSelfInfo's uid of 100000 bytes is cut to its first 64 characters"), testing::SizeIs(1));
  EXPECT_THAT(Logged("getSelfInfo's nickName of 1000003 bytes is cut to its first 64 characters"), testing::SizeIs(1));
}

TEST_F(Card, ASecondAnswerWithTheUsersIdentityIsLoggedAndTheFirstStands) {
  modules.Define("AvatarModule.getSelfInfo", [](const Standin::Callback& answer) {
    answer(Java::Value(std::string(R"({"uid":"7","nickName":"Li"})")));
    // Comes within the same host call, directly after the first answer, so nothing but the module
    // itself can turn it away.
    answer(Java::Value(std::string(R"({"uid":"8","nickName":"Bo"})")));
  });
  SaveToCard();
  AwaitFirstPoses();
  EXPECT_EQ(Page(0)->NameText->Text(), "Li");
  EXPECT_EQ(Page(0)->IDText->Text(), "7");
  EXPECT_THAT(Logged("getSelfInfo answered again, and the first answer stands"), testing::SizeIs(1));
}

// One way a host may treat the question for the user's identity, with the name and id that the
// card has to show afterwards; both are empty where no answer came.
struct SelfInfoAnswer {
  const char* name;
  // Takes the place of the host's method, so it may throw, answer before it returns, or answer
  // from a thread of its own.
  std::function<void(const Standin::Callback&)> answer;
  const char* nickName;
  const char* uid;
};

class CardIdentity : public Card, public testing::WithParamInterface<SelfInfoAnswer> {};

TEST_P(CardIdentity, TheMallOpensWhateverTheHostDoesWithTheUsersIdentity) {
  modules.Define("AvatarModule.getSelfInfo", GetParam().answer);
  SaveToCard();
  AwaitFirstPoses();
  // The mall reports itself loaded exactly once, even where the question for the identity threw.
  EXPECT_THAT(Calls("Performance.reportFullLoaded"), testing::SizeIs(1));
  EXPECT_EQ(Page(0)->NameText->Text(), GetParam().nickName);
  EXPECT_EQ(Page(0)->IDText->Text(), GetParam().uid);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CardIdentity,
    testing::Values(
        SelfInfoAnswer{"Throws",
                       [](const Standin::Callback&) { throw Standin::ToldToFail("AvatarModule.getSelfInfo"); }, "", ""},
        SelfInfoAnswer{"TextInTheCall",
                       [](const Standin::Callback& answer) {
                         answer(Java::Value(std::string(R"({"uid":"10001","nickName":"Mia"})")));
                       },
                       "Mia", "10001"},
        SelfInfoAnswer{"TextFromAnotherThread",
                       [](const Standin::Callback& answer) {
                         // The callback is copied into the thread, and the join makes the answer
                         // arrive while the host call is still running, though from a foreign
                         // thread.
                         std::thread([answer] {
                           answer(Java::Value(std::string(R"({"uid":"7","nickName":"Li"})")));
                         }).join();
                       },
                       "Li", "7"}),
    [](const testing::TestParamInfo<SelfInfoAnswer>& info) { return info.param.name; });

// Reaches the card through a share on the outfit page and not through a save. OpenWithPanel has to
// run first, since it puts in the panel whose callback the tests call. Cards opened in this way
// pose without an outline and leave the user's stored avatar alone.
class SharedOutfitCard : public Card {
protected:
  void OpenWithPanel() {
    OpenOnClothes();
    // The panel has to be in place before the tab is tapped, since the tap is what makes the mall
    // set it up and hand over the callback.
    panel = Mall()->m_OOTDVC->GetNode().AddComponent<SharingPanel>();
    Mall()->m_OOTDVC = panel;
    Tap("Row/OOTD");
    Step(2);
    ASSERT_TRUE(panel->share);
  }

  /// One of the user's own, as the outfit page lists it.
  GRoleOOTDModel OwnOutfit() {
    const auto& avatar = servers.avatars->AvatarOf(servers.loggedInUser);
    // Each call stores a new outfit with an id of its own, even though the clothes are the same,
    // so two calls give two outfits that can be told apart.
    const auto& stored = servers.outfits->Create(servers.loggedInUser, avatar);
    GRoleOOTDModel outfit;
    outfit.ootdId = stored.ootd_id();
    outfit.ootdUrl = stored.ootd_url();
    outfit.gender = static_cast<Gender>(stored.gender());
    outfit.isSelf = true;
    for (const auto& dress : stored.dresses()) outfit.dressList.push_back({static_cast<int>(dress.part_id())});
    return outfit;
  }

  Ref<SharingPanel> panel;
};

TEST_F(SharedOutfitCard, OpensOnTheOutfitWithoutOutlineAndASecondShareReplacesTheFirst) {
  OpenWithPanel();
  const GRoleOOTDModel first = OwnOutfit();
  const GRoleOOTDModel second = OwnOutfit();
  panel->share(first);
  // One step lets the first share begin, so the second one replaces work under way and not just a
  // request.
  Step(1);
  panel->share(second);
  StepUntil([] { return Controller()->IsOpen(); }, "the card");
  EXPECT_EQ(Page(0)->OOTDText->Text(), "NO:" + second.ootdId);
  AwaitFirstPoses();
  // One avatar was made for two shares, so the first was given up before it had an avatar to
  // photograph.
  EXPECT_EQ(Count("SaveAvatarShotPic avatar create finished"), 1u);
  EXPECT_EQ(Count("AddOutlineFeature"), 0u);
  EXPECT_THAT(Commands("Gateway.AvatarSvc_SaveAvatar"), IsEmpty());
  EXPECT_FALSE(servers.outfits->PosterOf(second.ootdId).empty());
  EXPECT_TRUE(servers.outfits->PosterOf(first.ootdId).empty());

  // A new pose of a shared outfit wears that outfit again.
  Tap("Repose");
  StepUntil([&] { return Count("UpdateAvatarPosePic avatar create finished") == 1; }, "the new pose");
  EXPECT_EQ(Double()->GetAvatarModel().dressList.size(), second.dressList.size());
}

TEST_F(SharedOutfitCard, AnUploadAnsweredAfterTheCardMovedOnStoresThePosterOfTheOutfitItWasMadeFor) {
  OpenWithPanel();
  const GRoleOOTDModel first = OwnOutfit();
  const GRoleOOTDModel second = OwnOutfit();
  panel->share(first);
  StepUntil([] { return Controller()->IsOpen(); }, "the card");
  AwaitFirstPoses();
  // Stored when the card opened. The held upload makes a newer URL for the same outfit, so a
  // change shows that its late answer was used.
  const std::string firstPoster = servers.outfits->PosterOf(first.ootdId);

  faults.Hold(POSTER_UPLOAD);
  Tap("ShareZelvan");
  Step(2);
  Tap("CardClose");
  panel->share(second);
  StepUntil([] { return Controller()->IsOpen(); }, "the second card");
  faults.Restore();
  Wait(1);
  EXPECT_NE(servers.outfits->PosterOf(first.ootdId), firstPoster) << "the held upload's";
  EXPECT_TRUE(servers.outfits->PosterOf(second.ootdId).empty()) << "no pose of the second card is shown yet";
  AwaitCall("AvatarModule.onShareZelvan");
  AwaitFirstPoses();
  EXPECT_FALSE(servers.outfits->PosterOf(second.ootdId).empty());
}

TEST_F(SharedOutfitCard, SaveAndGoBackWhileANewPoseWaitsForTheFirstOnesSavesAndLeaves) {
  OpenWithPanel();
  Tap("Row/DIY");
  Step(2);
  const int part = EditClothes();
  // The edit is still unsaved when the card opens, which is why closing the mall below has a
  // question to ask.
  panel->share(OwnOutfit());
  StepUntil([] { return Controller()->IsOpen() && Page(0)->IsComplete(); }, "the first pose");
  Tap("Repose");  // Waits for the five first poses.
  Step(2);
  EXPECT_EQ(Call("AvatarBridge.CloseRoleMall"), "True");
  // The first choice saves and leaves. It must not wait for the new pose, which is itself still
  // waiting for the first ones.
  Choose(0);
  StepUntil([] { return !Mall()->IsSaving(); }, "the end of the save");
  Wait(1);
  EXPECT_THAT(Toasts(), testing::Contains("保存成功"));
  EXPECT_EQ(Calls("CommonUI.back").size(), 1u);
  const auto& stored = servers.avatars->AvatarOf(servers.loggedInUser).dresses();
  EXPECT_TRUE(std::ranges::any_of(stored, [&](const auto& dress) { return dress.part_id() == part; }));
}

TEST_F(SharedOutfitCard, AShareHandsOnThePageAsTappedThoughAnotherOutfitsCardIsDrawnBeforeTheUploadAnswers) {
  OpenWithPanel();
  const GRoleOOTDModel first = OwnOutfit();
  const GRoleOOTDModel second = OwnOutfit();
  panel->share(first);
  StepUntil([] { return Controller()->IsOpen(); }, "the card");
  AwaitFirstPoses();
  faults.Hold(POSTER_UPLOAD);
  Tap("ShareZelvan");
  Step(2);
  // Read at the time of the tap, before the second card can draw anything, to have the bytes that
  // the host must find in the end.
  const std::optional<std::string> tapped = ReadFile(Calls(POSTER_UPLOAD).back().arguments[0].AsString());
  ASSERT_TRUE(tapped);
  Tap("CardClose");
  panel->share(second);
  StepUntil([] { return Controller()->IsOpen(); }, "the second card");
  AwaitFirstPoses();
  faults.Restore();
  const std::string shared = AwaitCall("AvatarModule.onShareZelvan").arguments.back().AsString();
  // The contents are compared and not the names, since a file written over by the second card
  // would keep its name.
  EXPECT_TRUE(ReadFile(shared) == tapped) << "the first outfit's page, not the second's";
}

TEST_F(Card, AWornPartThatThePartTableLacksHasNoIconAndTheOthersShow) {
  const std::string outfit = SaveToCard();
  AwaitFirstPoses();
  const GConfigManager& config = GConfigManager::Instance();
  // A good whose part has no record in the part table, as when an update has dropped it.
  int lacking = 0;
  // Searches for a good whose first part has no record, so the test follows the tables and names
  // no fixed part; the last one found is used.
  for (const auto& good : config.GetAllGoods(11)) {
    if (!config.GetAvatarConfig(good->parts.at(0), false)) lacking = good->parts.at(0);
  }
  ASSERT_GT(lacking, 1000);
  // The good itself is still known, so only the part's record is missing and the lookup gets as
  // far as the part table.
  ASSERT_TRUE(config.GetSingleGoodItem(lacking));
  GRoleAvatarModel worn = ShownRole()->GetAvatarModel();
  worn.dressList.push_back({lacking});
  // Fills the open card directly, since the worn list with the unknown part is made up here and
  // was never saved.
  Controller()->InitCardVC("10001", "Mia", outfit, servers.outfits->Find(outfit)->ootd_url(), worn, {}, {});
  StepUntil([] { return static_cast<bool>(Page(0)->topImage->m_icon->GetSprite()); }, "the icons");
  EXPECT_THAT(Logged(Format("the part {0} is not in the part table", lacking)), testing::SizeIs(1));
  // The cap's icon arrives although the lookup of another part failed, so one missing record does
  // not end the loading of the rest.
  EXPECT_NE(Page(0)->capImage->m_icon->GetSprite(), Page(0)->capDefault) << "the worn cap's icon";
  EXPECT_EQ(Page(0)->NameText->Text(), "Mia");
}

TEST_F(SharedOutfitCard, AShareWhileTheAvatarIsSavedDoesNothing) {
  OpenWithPanel();
  Tap("Row/DIY");
  Step(2);
  EditClothes();
  Tap("Save");
  // No step lies between the tap and this call, so the save is still running when the share
  // arrives.
  panel->share(OwnOutfit());
  StepUntil([] { return Controller()->IsOpen(); }, "the saved avatar's card");
  const std::string saved = servers.avatars->AvatarOf(servers.loggedInUser).ootd_id();
  EXPECT_EQ(Page(0)->OOTDText->Text(), "NO:" + saved);
  EXPECT_EQ(Count("SaveAvatarShotPic start"), 1u);
  AwaitFirstPoses();
  // A shared outfit's card has no outline, so this one shows that the card really is the saved
  // avatar's.
  EXPECT_EQ(Count("AddOutlineFeature"), 1u);
}

}  // namespace
}  // namespace Kivo
