// The outfit page as the host opens it, for the stand-in's user whose favourites fill pages.
#include <limits>

#include "engine/io/preferences.h"
#include "kivo/useravatar/ootd.pb.h"
#include "scenes/mall/outfits/grole_my_outfits_view_controller.h"
#include "scenes/mall/outfits/grole_official_outfits_view_controller.h"
#include "scenes/mall/outfits/grole_ootd_view_controller.h"
#include "scenes/mall/outfits/grole_private_view_contoller.h"
#include "scenes/mall/outfits/grole_receive_view_controller.h"
#include "scenes/mall/widgets/grole_mall_avatar_shot_util.h"
#include "standin/servers/outfit_server.h"
#include "standin/servers/wardrobe.h"
#include "tests/scenes/mall/mall_test.h"

namespace Kivo {
namespace {

using namespace naxel::kivo::useravatar;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char LIST[] = "Gateway.OOTDSvc_ListFavourites";
constexpr char HISTORY[] = "Gateway.OOTDSvc_ListOOTDSharedHistory";
/// The save cell and the first page of twenty.
constexpr size_t FIRST_PAGE = 21;

class Outfits : public MallTest {
protected:
  static Ref<GRoleMyOutfitsViewController> Mine() { return Scenes::FindComponent<GRoleMyOutfitsViewController>(); }
  static Ref<GRoleOfficialOutfitsViewController> Official() {
    return Scenes::FindComponent<GRoleOfficialOutfitsViewController>();
  }

  /// The user's outfits, shown and listed.
  void OpenMine() {
    // The user is set before the mall opens, so that its first requests are already answered for
    // this user.
    servers.loggedInUser = Standin::WARDROBE_USER;
    OpenMall();
    Tap("MyOutfits");
    // One model could be the save cell alone; a second one means that favourites have arrived.
    StepUntil([] { return Mine()->Models().size() > 1; }, "the favourites");
    Step(2);
  }

  // Entry 0 belongs to the save cell, so positions here match the cell indexes.
  static std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const auto& model : Mine()->Models()) ids.push_back(model->ootdId);
    return ids;
  }

  // The server's side of the same list. Comparing it with Ids tells an outfit that is really
  // removed from one that merely vanished from the page.
  std::vector<std::string> Kept() { return servers.outfits->FavouritesOf(Standin::WARDROBE_USER); }

  /// The cell of that index, once the grid of the tab has it in view.
  Ref<GRoleMyGridViewCell> CellOf(int index) {
    const Ref<GRoleBaseGridView> grid = Mine()->m_UIGridView;
    grid->ScrollToCell(index);
    StepUntil([&] { return static_cast<bool>(grid->GetCellByIndex(index)); }, "the cell");
    // The cell is looked up again after the wait, because the grid hands cells on while it scrolls
    // and the one found first may by then show another outfit.
    Wait(0.6f);
    return grid->GetCellByIndex(index)->GetNode().GetComponent<GRoleMyGridViewCell>();
  }

  Standin::Point MiddleOf(const Ref<Element>& element) {
    const Rect box = element->ScreenRect();
    // An element's rectangle is measured from the bottom of the screen, a touch from its top. On a
    // screen 1000 high, a box at y 100 with height 50 has its middle at 1000 - 100 - 25 = 875.
    return {box.x + box.width / 2, static_cast<float>(Screen::Current().Height()) - box.y - box.height / 2};
  }

  void LongPress(int index) {
    const Standin::Point middle = MiddleOf(CellOf(index)->button->GetNode().GetComponent<Element>());
    // A drag that ends where it began is a finger held still, here long enough to count as a long
    // press.
    Drag(middle, middle, 1);
  }
};

TEST_F(Outfits, ClosingTheMallWhileOutfitPreviewsWaitStartsNoneOfThem) {
  servers.loggedInUser = Standin::WARDROBE_USER;
  OpenMall();
  EXPECT_EQ(Call("AvatarBridge.ShowMyDress", {1}), "True");
  // One step lets the previews be asked for, and closing at once leaves them waiting. The queue
  // must then drop them: starting one on the closing page would log the line looked for below.
  Step();
  CloseScene("RoleMallScene");
  Wait(1);
  EXPECT_THAT(Logged("cannot start a routine"), IsEmpty());
}

// With no earlier list to keep, a failed first page still has to build one, or the user would have
// no cell to save with: the save cell comes first and a placeholder fills the last place.
TEST_F(Outfits, AFailedFirstPageKeepsTheListAndOneBeforeAnyListShowsTheSaveCell) {
  faults.Fail(LIST, 1);
  OpenMall(R"({"from":"1"})");
  Tap("MyOutfits");
  StepUntil([] { return !Mine()->Models().empty(); }, "a list");
  // The first page failed, before and after the tab was shown; user 10001 keeps none.
  ASSERT_THAT(Mine()->Models(), SizeIs(3));
  EXPECT_TRUE(Mine()->Models()[0]->isSave);
  EXPECT_TRUE(Mine()->Models()[2]->isPlaceholder);
}

TEST_F(Outfits, AFailedPageChangesNothingAndTheNextPullTriesAgain) {
  OpenMine();
  ASSERT_THAT(Mine()->Models(), SizeIs(FIRST_PAGE));
  ASSERT_TRUE(Mine()->HasMore());
  const std::vector<std::string> before = Ids();

  // Two failures for two requests: showing the tab again asks for the first page, and
  // FetchNextData asks for the further one. The steps between them let the first fail before the
  // second is sent.
  faults.Fail(LIST, 2);
  Tap("OfficialOutfits");
  Tap("MyOutfits");
  Step(4);
  Mine()->FetchNextData();
  Step(4);
  EXPECT_EQ(Ids(), before);
  EXPECT_TRUE(Mine()->HasMore());
  // The cursor moves on with a successful page alone. Had the failure advanced or cleared it, the
  // next pull would skip outfits or repeat them.
  EXPECT_EQ(Mine()->Cursor(), "20");

  // Counted beforehand, since the failed attempts are among the commands too. Two pulls may add
  // just one request, and its 5 outfits end the list: 1 save cell + 20 + 5 = 26.
  const size_t asked = Commands(LIST).size();
  Mine()->FetchNextData();
  Mine()->FetchNextData();  // In flight: nothing more is sent.
  Step(4);
  EXPECT_THAT(Commands(LIST), SizeIs(asked + 1));
  EXPECT_THAT(Mine()->Models(), SizeIs(FIRST_PAGE + 5));
  EXPECT_FALSE(Mine()->HasMore());
  Mine()->FetchNextData();
  Step(2);
  EXPECT_THAT(Commands(LIST), SizeIs(asked + 1)) << "there is no more";
}

TEST_F(Outfits, AFurtherPageAskedForBeforeARebuildIsDropped) {
  OpenMine();
  // Both requests stay unanswered until Restore. The outfit kept in the meantime is then part of
  // the first page, which therefore differs from the shown one and forces a rebuild.
  faults.Hold(LIST);
  Mine()->FetchFirstData();
  Mine()->FetchNextData();
  Step(2);
  // The first page is answered first, and rebuilds the list; the further one was of the list before.
  servers.outfits->AddToFavourites(Standin::WARDROBE_USER, "2000201");
  faults.Restore(LIST);
  Step(6);
  // Had the further page been appended to the rebuilt list, there would be more than 21 models and
  // the cursor would have moved past "20".
  EXPECT_THAT(Mine()->Models(), SizeIs(FIRST_PAGE));
  EXPECT_EQ(Mine()->Models()[1]->ootdId, "2000201");
  EXPECT_EQ(Mine()->Cursor(), "20") << "the next pull goes on from the new first page";
}

TEST_F(Outfits, DeleteTakesTheOutfitPressedAlsoWhenTheListChangedMeanwhileAndShowsTheChange) {
  OpenMine();
  const std::string pressed = Mine()->Models()[9]->ootdId;
  // The long press opens the choice and Choose(0) takes its delete entry. The list changes between
  // the two, so the delete has to remember the outfit's id. By index it would hit cell 9, which by
  // then holds the outfit that was in cell 8.
  LongPress(9);
  // Meanwhile an outfit is kept elsewhere, and the list is read again: everything moves one cell on.
  servers.outfits->AddToFavourites(Standin::WARDROBE_USER, "2000201");
  Mine()->FetchFirstData();
  Step(4);
  ASSERT_EQ(Mine()->Models()[10]->ootdId, pressed);
  Choose(0);
  StepUntil([&] { return !Commands("Gateway.OOTDSvc_RemoveFromFavourite").empty(); }, "the delete");
  EXPECT_EQ(Commands("Gateway.OOTDSvc_RemoveFromFavourite")[0].As<RemoveFromFavouriteReq>().ootd_id(), pressed);
  // Time for the answer and for the list that is read again after it. That list brings the outfit
  // kept elsewhere and leaves out the deleted one.
  Step(6);
  EXPECT_THAT(Kept(), Not(Contains(pressed)));
  EXPECT_THAT(Ids(), Not(Contains(pressed)));
  EXPECT_THAT(Ids(), Contains("2000201"));
}

// Deleting from a later page leaves the first page's bytes as they were, so a comparison by MD5
// alone would find nothing new and keep the deleted outfit on show. A delete must rebuild the list
// regardless.
TEST_F(Outfits, DeletingAnOutfitOfALaterPageRebuildsTheUnchangedFirstPage) {
  OpenMine();
  Mine()->FetchNextData();
  Step(4);
  ASSERT_THAT(Mine()->Models(), SizeIs(FIRST_PAGE + 5));
  const std::string last = Mine()->Models().back()->ootdId;
  // Index 25, the last of 26 models.
  LongPress(FIRST_PAGE + 4);
  Choose(0);
  Step(8);
  EXPECT_THAT(Ids(), Not(Contains(last)));
  EXPECT_THAT(Mine()->Models(), SizeIs(FIRST_PAGE)) << "the list starts again at its first page";
}

TEST_F(Outfits, AListBuiltWhileHiddenIsShownBeforeItsCellsCanBeTapped) {
  OpenMine();
  const Ref<GRoleMyOutfitsViewController> mine = Mine();
  // The request sent when the tab is shown stays open until the tab is hidden again, so its answer
  // builds the list while no cell can be laid out.
  faults.Hold(LIST);
  Tap("OfficialOutfits");
  Tap("MyOutfits");
  Tap("OfficialOutfits");
  servers.outfits->AddToFavourites(Standin::WARDROBE_USER, "2000201");
  faults.Restore(LIST);
  Step(4);
  ASSERT_EQ(mine->Models()[1]->ootdId, "2000201") << "built while hidden";

  // Held again, so that the request of this new showing cannot refresh the cells. What cell 1
  // shows must come from the list built while hidden; an old cell would let a tap act on a
  // different outfit than the one seen.
  faults.Hold(LIST);
  Tap("MyOutfits");
  EXPECT_EQ(CellOf(1)->Outfit()->ootdId, "2000201");
  faults.Restore(LIST);
}

TEST_F(Outfits, TheKeptOutfitIsRenderedOnceUploadedAndStored) {
  OpenMine();
  // Read before the tap, as this is the id under which the server keeps the outfit and the preview
  // is cached, uploaded and stored.
  const std::string worn = ShownRole()->GetOOTDID();
  Tap(MiddleOf(CellOf(0)->button->GetNode().GetComponent<Element>()));
  EXPECT_EQ(AwaitToast(1), "收藏装扮成功");
  // The toast comes before the picture is done. The preview link on the server is the last link of
  // the chain from render to upload to record, so it is what the test waits for.
  StepUntil([&] { return servers.outfits->Find(worn) && !servers.outfits->Find(worn)->preview_url().empty(); },
            "the stored preview");
  const auto util = Scenes::FindComponent<GRoleMallAvatarShotUtil>();
  ASSERT_TRUE(util->Cached(worn));
  EXPECT_EQ(util->Cached(worn)->Width(), GRoleMallAvatarShotUtil::PREVIEW_WIDTH);
  EXPECT_EQ(util->Cached(worn)->Height(), GRoleMallAvatarShotUtil::PREVIEW_HEIGHT);
  EXPECT_THAT(ArgumentsOf("UploadService.upload"), Contains(testing::HasSubstr("roleOOTDShot_" + worn + ".png")));
  EXPECT_TRUE(std::filesystem::exists(GRoleMallAvatarShotUtil::PreviewPath(worn)));
}

TEST_F(Outfits, APictureThatComesForAnOutfitNoLongerShownIsDropped) {
  OpenMine();
  const Ref<GRoleMyGridViewCell> cell = CellOf(2);
  const auto util = Scenes::FindComponent<GRoleMallAvatarShotUtil>();
  const Ref<GRoleMallFriendGo> runner = Mall()->GetNode().FindComponent<GRoleMallFriendGo>();
  // Copies, so that the changed ids and links do not reach the models in the page's list.
  auto first = std::make_shared<GRoleOOTDModel>(*Mine()->Models()[2]);
  first->ootdId = "unrendered";
  // Without a link there is nothing to download, and the picture has to be rendered.
  first->previewUrl.clear();
  auto second = std::make_shared<GRoleOOTDModel>(*first);
  second->ootdId = "rendered";
  // The second's picture is there already, so that it comes at once, and the first's render answers after it.
  cell->SetModel(second, 2, runner, {}, {}, {});
  StepUntil([&] { return static_cast<bool>(util->Cached("rendered")); }, "the second's render", 120);
  // The first outfit's render starts and the cell is at once given the second, whose picture is
  // cached. When the render answers, the cell must see that it no longer shows that outfit and
  // leave its sprite alone.
  cell->SetModel(first, 2, runner, {}, {}, {});
  cell->SetModel(second, 2, runner, {}, {}, {});
  ASSERT_EQ(cell->m_avatar->GetSprite()->texture, util->Cached("rendered"));
  StepUntil([&] { return static_cast<bool>(util->Cached("unrendered")); }, "the first's render", 120);
  Step(2);
  EXPECT_EQ(cell->m_avatar->GetSprite()->texture, util->Cached("rendered"));
}

TEST_F(Outfits, EachHistoryOpeningAsksAfreshAndShowsOnlyItsOwnAnswer) {
  OpenMine();
  const auto history = Mine()->m_receiveVC;
  const std::string shared = Mine()->Models()[2]->ootdId;  // Shared twice.
  history->GetNode().SetActive(true);
  faults.Hold(HISTORY);
  // Two openings in a row while both answers are held. Both requests go out, but the list must
  // belong to the later one; the number of savers tells the answers apart.
  history->InitVC(shared);
  history->InitVC("1000901");
  Step(2);
  faults.Restore(HISTORY);
  Step(4);
  ASSERT_THAT(Commands(HISTORY), SizeIs(2));
  std::vector<uint64_t> savers;
  for (const auto& model : history->Models()) savers.push_back(model.uid);
  EXPECT_EQ(savers.size(), servers.outfits->SaversOf("1000901").size());

  // A first answer that names a further page leaves no cursor for the next opening.
  auto& many = servers.outfits->SaversOf(shared);
  while (many.size() <= GRoleReceiveViewController::PAGE_SIZE) many.emplace_back().set_uid(20000 + many.size());
  // The list now has one saver more than a page holds, so this answer names a further page.
  history->InitVC(shared);
  Step(4);
  ASSERT_EQ(history->Models().size(), GRoleReceiveViewController::PAGE_SIZE);
  history->InitVC("1000901");
  Step(4);
  ASSERT_THAT(Commands(HISTORY), SizeIs(4));
  // All four requests so far start from the beginning. A cursor left over from the long history
  // would make the next opening skip its first savers.
  for (const auto& command : Commands(HISTORY)) EXPECT_EQ(command.As<ListOOTDSharedHistoryReq>().cursor(), "");

  // A failure is no empty answer: it shows no hint that nobody saved the outfit.
  faults.Fail(HISTORY, 1);
  // The list is emptied as the new opening begins, not when its answer arrives, or a failure would
  // leave the savers of another outfit on show.
  history->InitVC(shared);
  Step(4);
  EXPECT_THAT(history->Models(), IsEmpty()) << "the first outfit's people are no longer shown";
  EXPECT_FALSE(history->m_emptyHint->IsActive());
}

TEST_F(Outfits, AHistoryThatComesWhileAnotherSceneCoversTheMallIsShownOnceItIsBack) {
  OpenMine();
  const std::string shared = Mine()->Models()[2]->ootdId;  // Shared twice.
  const auto history = Mine()->m_receiveVC;
  history->GetNode().SetActive(true);
  faults.Hold(HISTORY);
  history->InitVC(shared);
  Step(2);
  // The answer arrives while the mall is covered. The savers' cells have to appear once the other
  // scene closes, without a new request from the test, and the tap shows that they also respond.
  OpenScene("AvatarShotScene");
  faults.Restore(HISTORY);
  Wait(1);
  CloseScene("AvatarShotScene");
  StepUntil([&] { return static_cast<bool>(history->m_UIGridView->GetCellByIndex(0)); }, "the savers' cells");
  Wait(0.6f);
  Tap(MiddleOf(history->m_UIGridView->GetCellByIndex(0)));
  Step(4);
  EXPECT_THAT(Calls("AvatarModule.openUserCenter"), SizeIs(1));
}

TEST_F(Outfits, ACellOfTheHistoryShowsNoNameOrTimeOfTheSaverItShowedBefore) {
  OpenMine();
  // Savers with a name and a time, then as many with nothing but their id, whose cells were the first ones'.
  constexpr int SAVERS = 40;
  auto& savers = servers.outfits->SaversOf("1000901");
  savers.clear();
  for (int index = 0; index < SAVERS; ++index) {
    auto& saver = savers.emplace_back();
    saver.set_uid(30000 + index);
    // The first 20 savers get a name and a time, the last 20 keep just their id.
    if (index >= SAVERS / 2) continue;
    saver.set_name(Format("Saver{0}", index));
    saver.set_saved_at(1700000000 + index);
  }
  const auto history = Mine()->m_receiveVC;
  history->GetNode().SetActive(true);
  // Null for a saver out of view, because the grid has cells just for what it shows and reuses
  // them while scrolling.
  const auto cellOf = [&](int index) {
    const Ref<Element> cell = history->m_UIGridView->GetCellByIndex(index);
    return cell ? cell->GetNode().GetComponent<GRoleReceiveCell>() : nullptr;
  };
  history->InitVC("1000901");
  StepUntil([&] { return history->Models().size() == SAVERS && cellOf(0); }, "the savers");
  EXPECT_EQ(cellOf(0)->m_nick->Text(), "Saver0");
  EXPECT_FALSE(cellOf(0)->m_time->Text().empty());
  history->m_UIGridView->ScrollToCell(SAVERS - 1);
  StepUntil([&] { return static_cast<bool>(cellOf(SAVERS - 1)); }, "the last saver");
  Wait(0.6f);
  int checked = 0;
  for (int index = SAVERS / 2; index < SAVERS; ++index) {
    const auto cell = cellOf(index);
    // Savers out of view have no cell to check. The count afterwards makes sure that the loop
    // looked at one at least.
    if (!cell) continue;
    ++checked;
    EXPECT_EQ(cell->m_nick->Text(), "") << index;
    EXPECT_EQ(cell->m_time->Text(), "") << index;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(Outfits, ASaverWhoseIdIsNoSigned64BitNumberOpensNoProfile) {
  OpenMine();
  const std::string shared = Mine()->Models()[1]->ootdId;
  auto& savers = servers.outfits->SaversOf(shared);
  savers.clear();
  // 2^64 - 1 does not fit the signed number that the profile page takes and would turn into -1 if
  // it were converted. The tap is logged and the host is not called.
  savers.emplace_back().set_uid(std::numeric_limits<uint64_t>::max());
  const auto history = Mine()->m_receiveVC;
  history->GetNode().SetActive(true);
  history->InitVC(shared);
  StepUntil([&] { return history->Models().size() == 1 && history->m_UIGridView->GetCellByIndex(0); }, "the saver");
  Wait(0.6f);
  Tap(MiddleOf(history->m_UIGridView->GetCellByIndex(0)));
  Step(4);
  EXPECT_THAT(Calls("AvatarModule.openUserCenter"), IsEmpty());
  EXPECT_THAT(Logged("the saver 18446744073709551615 is no user id"), SizeIs(1));
}

TEST_F(Outfits, TheCodePanelGrowsWhileTypingAndASubmittedCodeEmptiesTheFieldAtOnce) {
  OpenMall();
  Tap("PrivateOutfits");
  Wait(0.5f);
  const auto lookup = Scenes::FindComponent<GRolePrivateViewContoller>();
  const auto height = [&] { return lookup->m_panel->SizeDelta().y; };
  // At rest the panel fills the page above the mode bar.
  ASSERT_LT(lookup->m_restingHeight, 1166);
  EXPECT_EQ(height(), lookup->m_restingHeight);
  ASSERT_TRUE(lookup->m_placeholderIcon->IsActive());
  Tap("Code");
  Step(2);
  EXPECT_EQ(height(), 1166);
  Type("2000202");
  Step(2);
  EXPECT_FALSE(lookup->m_placeholderIcon->IsActive());
  // With the answer held back, the emptied field and the lowered panel can come from the
  // submission alone.
  faults.Hold("Gateway.OOTDSvc_QueryOOTD");
  Type("\n");
  Step(2);
  EXPECT_EQ(lookup->m_inputField->Text(), "") << "before the answer";
  EXPECT_TRUE(lookup->m_placeholderIcon->IsActive());
  EXPECT_EQ(height(), lookup->m_restingHeight);
  faults.Restore("Gateway.OOTDSvc_QueryOOTD");

  // An empty or blank code asks for nothing; a tap outside the field ends the editing too.
  Tap("Code");
  Type("  \n");
  // Raises the panel again, so that its lowering below is the work of the tap outside the field.
  Tap("Code");
  Step(2);
  EXPECT_EQ(height(), 1166);
  Tap(Standin::Point{20, 20});
  Step(2);
  EXPECT_EQ(height(), lookup->m_restingHeight);
  // The one query is that of 2000202; the blank code added none.
  EXPECT_THAT(Commands("Gateway.OOTDSvc_QueryOOTD"), SizeIs(1));
}

TEST_F(Outfits, HidingTheCodeTabEndsItsEditingAndLowersThePanel) {
  OpenMall();
  Tap("PrivateOutfits");
  Wait(0.5f);
  const auto lookup = Scenes::FindComponent<GRolePrivateViewContoller>();
  Tap("Code");
  Step(2);
  ASSERT_EQ(lookup->m_panel->SizeDelta().y, 1166);
  // Hiding the tab must end the editing itself, since no tap outside the field does it here.
  // Otherwise the typed digits would land in a hidden field, and the later newline would submit
  // them.
  EXPECT_EQ(Call("AvatarBridge.ShowMyDress", {0}), "True");  // The host's switch: no finger leaves the field.
  Step(2);
  Type("2000202");  // Goes to no field.
  Tap("PrivateOutfits");
  Step(2);
  EXPECT_EQ(lookup->m_panel->SizeDelta().y, lookup->m_restingHeight);
  EXPECT_EQ(lookup->m_inputField->Text(), "");
  Type("\n");
  Step(2);
  EXPECT_THAT(Commands("Gateway.OOTDSvc_QueryOOTD"), IsEmpty());
}

TEST_F(Outfits, AWearWhoseDressingFailsOnlyClearsTheSpinner) {
  OpenMine();
  // Taken before the tap: an unchanged value afterwards shows that the failed wear did not count
  // as a new look to be saved.
  const float save = SaveAlpha();
  faults.Fail("/*/10*");
  Tolerate("*");
  const Ref<GRoleMyGridViewCell> cell = CellOf(10);
  Tap(MiddleOf(cell->m_avatar->GetNode().GetComponent<Element>()));
  StepUntil([&] { return !cell->loading->IsActive(); }, "the end of the wear", 120);
  EXPECT_FALSE(Mine()->IsWearing());
  EXPECT_EQ(SaveAlpha(), save) << "the mall heard of no change";
}

TEST_F(Outfits, OfficialOutfitsAreOfTheShownGenderAndAFocusIsLookedForInEachList) {
  OpenMall();
  StepUntil([] { return !Official()->Models().empty(); }, "the official outfits");
  for (const auto& outfit : Official()->Models()) {
    EXPECT_NE(outfit->gender, Gender::Female);
    // The id is derived from the good's: 90051 becomes "190051".
    EXPECT_EQ(outfit->ootdId, std::to_string(outfit->goodId + 100000));
    EXPECT_TRUE(outfit->ootdUrl.starts_with(" https://")) << "the stored link begins with a space";
  }
  // A female outfit asked for on the male list waits, and selects nothing there.
  EXPECT_EQ(Call("AvatarBridge.GotoSelectedDress", {1, R"({"goodId": 90051, "tabType": 2})"}), "True");
  Step(4);
  EXPECT_THAT(Official()->SelectedIndexes(), IsEmpty());
  Tap("Sex");
  StepUntil(
      [] {
        // The role and the list change at different moments, so both are awaited.
        return ShownRole()->GetGender() == Gender::Female && !Official()->Models().empty() &&
               Official()->Models()[0]->gender == Gender::Female;
      },
      "the female list");
  StepUntil([] { return !Official()->SelectedIndexes().empty(); }, "the focus");
  // The selection holds positions, which mean something for the present list alone; hence the way
  // back to the good's id.
  EXPECT_EQ(Official()->Models()[Official()->SelectedIndexes()[0]]->goodId, 90051);
  Official()->SelectedCell(99, nullptr);  // Outside the list: ignored.
  EXPECT_THAT(Official()->SelectedIndexes(), SizeIs(1));
}

TEST_F(Outfits, AFocusThatWaitedForAHiddenListIsLookedForAgainInTheListOfTheOtherSex) {
  Start();
  // Written before the mall opens, so that it starts on another tab and the official list is
  // loaded without having been shown.
  Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "0:0");
  OpenMall();
  const Ref<GRoleOfficialOutfitsViewController> official =
      Scenes::FindComponent<GRoleOOTDViewController>()->m_officialVC;
  StepUntil([&] { return !official->Models().empty(); }, "the male list");
  // The tab has not been shown: the focus waits with the index of a male outfit.
  official->AutoSelectedCell(90054);
  Tap("Sex");
  StepUntil([&] { return !official->Models().empty() && official->Models()[0]->gender == Gender::Female; },
            "the female list");
  Tap("OfficialOutfits");
  Wait(2);
  EXPECT_THAT(official->SelectedIndexes(), IsEmpty()) << "no female outfit is worn in its place";
}

TEST_F(Outfits, AnEmptyListClearsTheGridAndATapReadsNothingOfIt) {
  OpenMall();
  StepUntil([] { return !Official()->Models().empty(); }, "the official outfits");
  const Ref<GRoleOfficialOutfitsViewController> official = Official();
  // There must be cells now, or finding none later would prove nothing.
  ASSERT_FALSE(official->m_UIGridView->cellRTDict().empty());
  faults.Corrupt("Gateway.AvatarSvc_GetBag");
  Tolerate("*");
  Tap("Sex");
  StepUntil([&] { return official->Models().empty(); }, "the empty list");
  EXPECT_TRUE(official->m_UIGridView->cellRTDict().empty());
  // As a tap on a leftover cell would call it: index 0 is past the end of an empty list and must
  // not be read.
  official->SelectedCell(0, nullptr);
  EXPECT_THAT(official->SelectedIndexes(), IsEmpty());
}

TEST_F(Outfits, ARenderThatCannotDressItsAvatarEndsUnansweredAndAnUnsafeIdStaysInTheDataFolder) {
  OpenMine();
  const auto util = Scenes::FindComponent<GRoleMallAvatarShotUtil>();
  GRoleOOTDModel broken = *Mine()->Models()[9];
  broken.ootdId = "broken";
  // The one part of this outfit cannot be loaded because of the pattern below, so its render has
  // to end without an answer and still make way for the next.
  broken.dressList = {{.partId = 9201}};
  GRoleOOTDModel unsafe = *Mine()->Models()[2];  // An own outfit, of free parts.
  unsafe.ootdId = "../../escape";
  faults.Fail("/*/109201/*");
  Tolerate("*");
  std::vector<std::string> answered;
  for (const GRoleOOTDModel& outfit : {broken, unsafe}) {
    // The id is copied into the callback, which runs long after the loop variable is gone.
    util->FetchOOTDPreview(outfit, [&answered, id = outfit.ootdId](const auto&) { answered.push_back(id); });
  }
  // Previews are rendered one at a time in order, so an answer from the second shows that the
  // first has ended.
  StepUntil([&] { return !answered.empty(); }, "the second render", 200);
  EXPECT_THAT(answered, ElementsAre("../../escape"));
  EXPECT_FALSE(util->Cached("broken"));
  EXPECT_FALSE(std::filesystem::exists(GRoleMallAvatarShotUtil::PreviewPath("broken")));
  const std::filesystem::path written = GRoleMallAvatarShotUtil::PreviewPath("../../escape");
  // Slashes become %2F and the dots stay, which makes "../../escape" a single file name that
  // cannot lead out of the folder.
  EXPECT_EQ(written.filename(), "roleOOTDShot_..%2F..%2Fescape.png");
  EXPECT_EQ(written.parent_path(), std::filesystem::path(Device::Current().dataPath));
  // The callback may run before the file is written, so the file is awaited separately.
  StepUntil([&] { return std::filesystem::exists(written); }, "the file");
}

TEST_F(Outfits, APictureWearsUnlessExpiredWithAPricedPartAndTheBodyOpensOnlyAnotherDesignersProfile) {
  OpenMine();
  const auto indexOf = [](const std::string& name) {
    const auto& models = Mine()->Models();
    for (int index = 0; index < std::ssize(models); ++index) {
      if (models[index]->authorName == name) return index;
    }
    return -1;
  };
  const auto tapPicture = [&](int index) { Tap(MiddleOf(CellOf(index)->m_avatar->GetNode().GetComponent<Element>())); };
  const auto tapBody = [&](int index) {
    const Rect box = CellOf(index)->GetNode().GetComponent<Element>()->ScreenRect();
    // 12 units above the cell's lower edge, below the picture: a tap there goes to the body of the
    // cell.
    Tap(Standin::Point{box.x + box.width / 2, static_cast<float>(Screen::Current().Height()) - box.y - 12});
  };

  tapPicture(indexOf("北岛"));  // Expired, with a priced top.
  EXPECT_THAT(AwaitCall("CommonUI.showDialog").ArgumentText(), testing::HasSubstr("发现新版本"));
  EXPECT_FALSE(Mine()->IsWearing());

  // Expired as well, but of free parts, so it can still be worn.
  const int expiredFree = indexOf("Zed");
  tapPicture(expiredFree);
  StepUntil([&] { return ShownRole()->GetOOTDID() == Mine()->Models()[expiredFree]->ootdId; }, "the worn outfit");

  tapBody(indexOf("小雨"));
  EXPECT_EQ(AwaitCall("AvatarModule.openUserCenter").ArgumentText(), "[20002,100]");
  tapBody(indexOf("Kivo"));
  const int usedUp = 2;  // An own outfit shared five times of five.
  ASSERT_EQ(Mine()->Models()[usedUp]->usedQuota, 5);
  tapBody(usedUp);
  // Gives an unwanted call time to arrive. The one counted is that of 小雨; neither the official
  // designer's cell nor the user's own adds another.
  Step(4);
  EXPECT_THAT(Calls("AvatarModule.openUserCenter"), SizeIs(1)) << "an official designer's opens nothing";
}

TEST_F(Outfits, AnAuthorWhoseIdIsNoSigned64BitNumberOpensNoProfileAndIsLogged) {
  OpenMine();
  // The server speaks of users as unsigned numbers; the host's profile pages take signed ones.
  int index = 1;
  while (Mine()->Models()[index]->authorName != "小雨") ++index;
  const std::string outfit = Mine()->Models()[index]->ootdId;
  servers.outfits->Find(outfit)->mutable_author()->set_uid(std::numeric_limits<uint64_t>::max());
  // The changed author changes the bytes of the first page, so the list is rebuilt with the new
  // id.
  Mine()->FetchFirstData();
  StepUntil([&] { return Mine()->Models()[index]->authorUid == "18446744073709551615"; }, "the new first page");
  Step(2);
  const Rect box = CellOf(index)->GetNode().GetComponent<Element>()->ScreenRect();
  Tap(Standin::Point{box.x + box.width / 2, static_cast<float>(Screen::Current().Height()) - box.y - 12});
  StepUntil([&] { return !Logged("is no user id").empty(); }, "the log line");
  Step(4);
  EXPECT_THAT(Calls("AvatarModule.openUserCenter"), IsEmpty());
  EXPECT_THAT(Logged("the author \"18446744073709551615\" is no user id"), SizeIs(1));
}

TEST_F(Outfits, CellsShowWhatIsLeftOfAQuotaOrTheDesignerAndTheTimeLeft) {
  OpenMine();
  const Ref<GRoleMyGridViewCell> shared = CellOf(1);  // Two of five used.
  EXPECT_EQ(shared->m_countText->Text(), "剩余3/5");
  EXPECT_TRUE(shared->m_shareObj->IsActive());
  EXPECT_FALSE(shared->m_shareFinishObj->IsActive());
  const Ref<GRoleMyGridViewCell> usedUp = CellOf(2);
  // What is shown is the total less the used: 5 - 2 = 3 before, 5 - 5 = 0 here, where the finished
  // mark also takes the place of the share button.
  EXPECT_EQ(usedUp->m_countText->Text(), "剩余0/5");
  EXPECT_FALSE(usedUp->m_shareObj->IsActive());
  EXPECT_TRUE(usedUp->m_shareFinishObj->IsActive());

  // The grid hands its cells on as it scrolls, so each is read as soon as it is in view.
  const auto cellOf = [&](const std::string& author) {
    for (int index = 7; index < std::ssize(Mine()->Models()); ++index) {
      if (Mine()->Models()[index]->authorName == author) return CellOf(index);
    }
    throw std::runtime_error("no outfit of " + author);
  };
  Ref<GRoleMyGridViewCell> cell = cellOf("小雨");
  EXPECT_EQ(cell->m_designerText->Text(), "小雨");
  EXPECT_FALSE(cell->m_expiredObj->IsActive()) << "it never expires";
  EXPECT_EQ(cellOf("晴天")->m_expiredText->Text(), "1天5小时后过期");
  EXPECT_EQ(cellOf("橘子汽水")->m_expiredText->Text(), "0小时后过期");
  cell = cellOf("北岛");
  // Once expired, the icon replaces the text of the time left; the two are not shown together.
  EXPECT_TRUE(cell->m_expiredIcon->IsActive());
  EXPECT_FALSE(cell->m_expiredObj->IsActive());
  const std::string cut = cellOf("今天也要穿好看")->m_designerText->Text();
  // More than three bytes, so that some of the name is left before the dots.
  EXPECT_TRUE(cut.ends_with("...") && cut.size() > 3) << cut;
  EXPECT_EQ(cellOf("Kivo")->m_designerText->Text(), "官方设计师");
}

}  // namespace
}  // namespace Kivo
