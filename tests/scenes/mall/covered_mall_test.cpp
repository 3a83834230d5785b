// The mall behind another scene: what comes to it meanwhile is there when it is shown again, and nothing is reported.
#include "avatar/assets/res_manager.h"
#include "kivo/useravatar/ootd.pb.h"
#include "scenes/mall/face/grole_face_view_controller.h"
#include "scenes/mall/outfits/grole_my_outfits_view_controller.h"
#include "scenes/mall/outfits/grole_official_outfits_view_controller.h"
#include "scenes/mall/outfits/grole_private_view_contoller.h"
#include "scenes/mall/widgets/outfit_cells.h"
#include "standin/servers/wardrobe.h"
#include "tests/scenes/mall/mall_test.h"

namespace Kivo {
namespace {

constexpr char SHOT[] = "AvatarShotScene";

// The tests follow one order: hold an answer or a download, open the mall, cover it with another
// scene, let the held traffic go, wait, then uncover and look. Restoring before the cover is up
// would let the answer reach a visible mall and prove nothing.
class CoveredMall : public MallTest {
protected:
  static Ref<GRoleMyOutfitsViewController> Mine() { return Scenes::FindComponent<GRoleMyOutfitsViewController>(); }
  static Ref<GRoleFaceViewController> Face() {
    return Mall()->m_faceVC->GetNode().GetComponent<GRoleFaceViewController>();
  }

  /// The user's outfits, shown, with their first page listed.
  void OpenMine() {
    servers.loggedInUser = Standin::WARDROBE_USER;
    OpenMall();
    Tap("MyOutfits");
    // Waits for more than one model, so that a list with a single entry does not end the wait.
    StepUntil([] { return Mine()->Models().size() > 1; }, "the favourites");
    Wait(1);
  }

  /// The cell of the user's outfit of that index, once it is in view.
  Ref<GRoleMyGridViewCell> MyCell(int index) {
    const Ref<GRoleBaseGridView> grid = Mine()->m_UIGridView;
    grid->ScrollToCell(index);
    // The grid has no cell to give for an index until it has built one there, so the scroll comes
    // first. The cell is fetched anew after the pause, in case the grid has replaced it meanwhile.
    StepUntil([&] { return static_cast<bool>(grid->GetCellByIndex(index)); }, "the cell");
    Wait(0.6f);
    return grid->GetCellByIndex(index)->GetNode().GetComponent<GRoleMyGridViewCell>();
  }
};

TEST_F(CoveredMall, AStartUpCoveredAsSoonAsTheMallIsOpenGoesOnOnceItIsShownAgain) {
  Start();
  OpenScene("RoleMallScene", DEFAULT_ENTRY);
  // Nothing waits between the two scenes, so the cover comes while the mall is still starting up.
  OpenScene(SHOT);
  Wait(3);
  EXPECT_TRUE(Calls("Performance.reportFullLoaded").empty()) << "not while covered";
  CloseScene(SHOT);
  AwaitUi();
  AwaitCall("Performance.reportFullLoaded");
  EXPECT_TRUE(IsShown("RoleMallScene/Canvas")) << "its pages are up";
}

TEST_F(CoveredMall, TheFavouritesThatComeWhileItIsCoveredAreShownWithTheirIcons) {
  servers.loggedInUser = Standin::WARDROBE_USER;
  // Held before the mall opens, so that a request sent during start-up is caught as well. The
  // full-loaded report awaited below has to come without the favourites.
  faults.Hold("Gateway.OOTDSvc_ListFavourites");
  OpenMall();
  AwaitCall("Performance.reportFullLoaded");
  OpenScene(SHOT);
  faults.Restore();
  Wait(2);
  CloseScene(SHOT);
  Tap("MyOutfits");
  StepUntil([] { return Mine()->Models().size() > 1; }, "the favourites");
  Wait(1);
  // Work begun by the late answer on a page that is not active would show up in the log under this
  // text.
  EXPECT_THAT(Logged("cannot start a routine"), testing::IsEmpty());
}

TEST_F(CoveredMall, TheBagThatComesWhileItIsCoveredFillsTheFacePage) {
  Start();
  faults.Hold("Gateway.AvatarSvc_GetBag");
  // Makes the mall open on the face page. It has to be stored before OpenMall, which reads it on
  // opening.
  Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "2:0");
  OpenMall();
  OpenScene(SHOT);
  faults.Restore();
  Wait(2);
  CloseScene(SHOT);
  // The page's loading mask stays up until its goods are listed, so its going away shows that the
  // bag taken in under the cover was used.
  StepUntil([] { return !Face()->m_loadingMask->IsActive(); }, "the face page's goods");
  Step(2);
  EXPECT_FALSE(Face()->m_mouthVC->ShownGoods().empty());
  EXPECT_THAT(Logged("cannot start a routine"), testing::IsEmpty());
}

TEST_F(CoveredMall, AGoodsPageShownAgainAfterACoverKeepsWhereItWasScrolledTo) {
  OpenOnClothes();
  const Ref<GRoleBaseGridView> grid = ShownTab()->GetNode().FindComponent<GRoleBaseGridView>();
  const int last = static_cast<int>(ShownTab()->ShownGoods().size()) - 1;
  grid->ScrollToCell(last);
  Step(3);
  // Taken before the cover and compared exactly afterwards. The assertion below makes sure that
  // the list had really left its top, since a list that cannot scroll would pass for nothing.
  const Vec2 scrolled = grid->NormalizedPosition();
  ASSERT_LT(scrolled.y, 0.9f) << "the tops fill more than the view";
  OpenScene(SHOT);
  Wait(1);
  CloseScene(SHOT);
  Step(3);
  EXPECT_EQ(grid->NormalizedPosition(), scrolled);
  // The position alone could be right over an empty grid, so the last cell has to exist too.
  EXPECT_TRUE(grid->GetCellByIndex(last));
}

TEST_F(CoveredMall, TheIconsOfAGoodsPageThatComeWhileItIsCoveredAreShown) {
  faults.Hold("*/mallicon5*");  // The tops'.
  OpenOnClothes();
  OpenScene(SHOT);
  faults.Restore();
  Wait(2);
  CloseScene(SHOT);
  Step(3);
  const auto tops = ResManager::Instance().LoadMallIconAsync(5);
  // Without a loaded atlas both sides of the comparison below could be null and agree.
  ASSERT_TRUE(tops->IsDone() && tops->asset());
  const auto& good = ShownTab()->ShownGoods().at(0);
  const Ref<Element> cell = ShownTab()->GetNode().FindComponent<GRoleBaseGridView>()->GetCellByIndex(0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->GetNode().GetComponent<GRoleBaseGridViewCell>()->iconImage->GetSprite(),
            tops->asset()->GetSprite(std::to_string(good->iconId)));
}

TEST_F(CoveredMall, TheIconsOfTheUsersOutfitsThatComeWhileItIsCoveredAreShownAlsoWhenTheListIsNotBuiltAgain) {
  faults.Hold("*/mallicon2*");
  OpenMine();
  OpenScene(SHOT);
  faults.Restore();
  // A list that arrived on the return would build the cells again with their icons and hide a
  // missed update. Failing that one request leaves it to the cells already there to take the late
  // atlas.
  faults.Fail("Gateway.OOTDSvc_ListFavourites", 1);  // The list that the page asks for again once it is back.
  Wait(2);
  CloseScene(SHOT);
  Step(3);
  const auto icons = ResManager::Instance().LoadMallIconAsync(2);
  ASSERT_TRUE(icons->IsDone() && icons->asset());
  const auto& outfits = Mine()->Models();
  // An outfit whose iconId is 0 has no picture in this atlas to compare with, so the first one
  // that has an icon is used.
  const auto official = std::ranges::find_if(outfits, [](const auto& outfit) { return outfit->iconId != 0; });
  ASSERT_NE(official, outfits.end());
  EXPECT_EQ(MyCell(static_cast<int>(official - outfits.begin()))->m_avatar->GetSprite(),
            icons->asset()->GetSprite(std::to_string((*official)->iconId)));
}

TEST_F(CoveredMall, TheIconsOfTheOfficialOutfitsThatComeWhileItIsCoveredAreShown) {
  faults.Hold("*/mallicon2*");
  OpenMall();
  Tap("OfficialOutfits");
  const auto official = Scenes::FindComponent<GRoleOfficialOutfitsViewController>();
  // Only the icons are held, so the list itself is complete before the cover comes and its cells
  // wait for their pictures.
  StepUntil([&] { return !official->Models().empty(); }, "the official outfits");
  Wait(1);
  OpenScene(SHOT);
  faults.Restore();
  Wait(2);
  CloseScene(SHOT);
  Step(3);
  const auto icons = ResManager::Instance().LoadMallIconAsync(2);
  ASSERT_TRUE(icons->IsDone() && icons->asset());
  const Ref<Element> cell = official->m_UIGridView->GetCellByIndex(0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->GetNode().GetComponent<GRoleOfficialGridViewCell>()->iconImage->GetSprite(),
            icons->asset()->GetSprite(std::to_string(official->Models()[0]->iconId)));
}

TEST_F(CoveredMall, ACodeBeingTypedWhenACoverComesIsKeptAndTheTypingGoesOnOnceTheMallIsBack) {
  OpenMall();
  Tap("PrivateOutfits");
  Wait(0.5f);
  const auto lookup = Scenes::FindComponent<GRolePrivateViewContoller>();
  const auto height = [&] { return lookup->m_panel->SizeDelta().y; };
  Tap("Code");
  Type("20002");
  OpenScene(SHOT);
  EXPECT_EQ(height(), lookup->m_restingHeight) << "the keyboard is the cover's";
  // Typed into the cover and must not reach the field. The code that is looked up below is 20002
  // from before and 02 from after, 2000202.
  Type("lost");
  CloseScene(SHOT);
  Step(2);
  // The panel is back at its editing height without another tap on the field, so the typing below
  // continues the same text.
  EXPECT_EQ(height(), lookup->m_editingHeight);
  Type("02\n");
  StepUntil([this] { return !Commands("Gateway.OOTDSvc_QueryOOTD").empty(); }, "the lookup");
  EXPECT_EQ(Commands("Gateway.OOTDSvc_QueryOOTD")[0].As<naxel::kivo::useravatar::QueryOOTDReq>().ootd_id(), "2000202");
  AwaitCall("AvatarModule.openScanResultPage");
}

// No road of today's rebuilds a goods list under a cover; one that did, as a bag read again would, shows the new list
// once the cover goes.
TEST_F(CoveredMall, AGoodsListBuiltAgainWhileItIsCoveredIsShownOnceItIsBack) {
  OpenOnClothes();
  const Ref<GRoleDIYViewController> clothes = Mall()->m_DIYVC;
  Goods goods;
  // Copies the goods of every tab, so that changing the list leaves the goods now shown alone.
  // Placeholders are left out, since they only fill up a tab's grid.
  for (const auto& tab : clothes->Tabs()) {
    for (const auto& good : tab->ShownGoods()) {
      if (!good->isPlaceholder) goods.push_back(std::make_shared<RoleGood>(*good));
    }
  }
  // The first good of the shown tab is the one taken out, so a cell or list left from before is
  // recognised by its first entry.
  const int64_t dropped = ShownTab()->ShownGoods().at(0)->goodId;
  std::erase_if(goods, [&](const auto& good) { return good->goodId == dropped; });
  OpenScene(SHOT);
  Wait(1);
  // Has to run between OpenScene and CloseScene: the rebuild under the cover is what is tested.
  clothes->UpdateGoodData(goods);
  CloseScene(SHOT);
  Wait(1);
  EXPECT_NE(ShownTab()->ShownGoods().at(0)->goodId, dropped);
  EXPECT_THAT(CellFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kivo
