// The clothes page on its own, in a scene of the test's that holds it, an avatar and the mall's runner, as the mall
// scene would. The goods are the sample content's, with what the user holds of them.
#include "avatar/assets/config_manager.h"
#include "avatar/model/grole_manager.h"
#include "engine/core/device.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "scenes/mall/clothes/clothes_layout.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The tests look these up as good ids in the lists and, for the goods they put on, pass them to
// Wears as part ids, so there both numbers must agree.
constexpr int HOODIE = 9002, BLAZER = 9023, PRICED = 9201, UNHELD = 9202, ACTIVITY = 9203, OFF_SALE = 9204,
              WITHDRAWN = 9205, FEMALE_BLOUSE = 9009;

// A test calls Open, passes goods to UpdateGoodData, chooses a tab and steps a frame before it
// reads a list or taps. What the page reports through its callback gathers in changes, in order,
// so the tests wait on that vector to know that a load has ended.
class ClothesPage : public Standin::HostTest {
protected:
  /// The page may start hidden, as the mall's does while another page is shown.
  void Open(int reuse = 0, bool hidden = false) {
    Start();
    // Set before the scene opens, since the page's tabs depend on it: five with 0, six with 1.
    GConfigManager::Instance().IsReuse = reuse;
    Scenes::Register("ClothesPage", [hidden](Scene&) {
      Node::Create("Camera")->AddComponent<Camera>();
      const auto canvas = Ui::AddCanvas(nullptr, "Canvas");
      AddClothesMode(canvas, "Clothes", Ui::BottomBand(760))->GetNode().SetActive(!hidden);
      Node::Create("GRoleMallFriendGo")->AddComponent<GRoleMallFriendGo>();
    });
    OpenScene("ClothesPage");
    page = Scenes::FindComponent<GRoleDIYViewController>();
    runner = Scenes::FindComponent<GRoleMallFriendGo>();
    role = GRoleManager::Instance().CreateGRoleSelf(false, GRole::RoleType::Source);
    // The page is given the avatar only once it is ready, because its gender and worn parts are
    // read from then on.
    StepUntil([this] { return role->isReady(); }, "the avatar");
    // A hidden page is left without its InitDIYVC call; the test finds it and makes that call
    // itself.
    if (hidden) return;
    page->InitDIYVC(role, role->GetGender(), RoleMallSceneType::DefaultSceneType, runner,
                    [this](bool changed) { changes.push_back(changed); });
  }

  /// What the user holds of each good, as the mall reads the bag.
  static Goods HeldGoods() {
    // Goods of the configuration's tabs 5 to 9, copied so that the holdings written here don't
    // reach the configuration's own goods.
    Goods goods;
    for (const int tab : {5, 6, 7, 8, 9}) {
      for (const std::shared_ptr<RoleGood>& good : GConfigManager::Instance().GetAllGoods(tab)) {
        auto copy = std::make_shared<RoleGood>(*good);
        // Free goods count as held, except UNHELD and ACTIVITY. A held good has a time and a
        // balance of 1, the others zero for both, so PRICED, which isn't free, has neither.
        const bool held = copy->priceInfo.isFree && copy->goodId != UNHELD && copy->goodId != ACTIVITY;
        copy->getTs = held ? 1672531200 : 0;
        copy->balance = held ? 1 : 0;
        goods.push_back(copy);
      }
    }
    return goods;
  }

  Ref<GRoleBasePartViewController> Tops() const { return page->Tabs().at(0); }
  // A placeholder is listed as 0, so it can't be taken for one of the goods looked for.
  std::vector<int64_t> ShownIds(const Ref<GRoleBasePartViewController>& tab) const {
    std::vector<int64_t> ids;
    for (const auto& good : tab->ShownGoods()) ids.push_back(good->isPlaceholder ? 0 : good->goodId);
    return ids;
  }
  // Gives -1 for a good that isn't listed. TapGood hands the index straight to the grid, so it
  // needs a good that the tops page shows.
  int IndexOf(int64_t goodId) const {
    const auto& goods = Tops()->ShownGoods();
    for (int i = 0; i < std::ssize(goods); ++i) {
      if (goods[i]->goodId == goodId) return i;
    }
    return -1;
  }
  /// Taps the cell of a good of the tops page, scrolling it into view first.
  Ref<GRoleBaseGridViewCell> TapGood(int64_t goodId) {
    const Ref<GRoleBaseGridView> grid = Tops()->m_UIGridView;
    const int index = IndexOf(goodId);
    // The grid has no cell for a good out of view. The wait lets the scroll come to rest, and the
    // cell is asked for again afterwards, so that the tap lands where it now is.
    if (!grid->GetCellByIndex(index)) {
      grid->ScrollToCell(index);
      Wait(0.6f);
    }
    const Ref<Element> cell = grid->GetCellByIndex(index);
    Tap(PointOf(*cell));
    return cell->GetNode().GetComponent<GRoleBaseGridViewCell>();
  }
  // Converts from the screen's pixels, counted from the bottom, to the view's, counted from the
  // top. With a screen 1000 high, a view 500 high and a centre at 800, y becomes (1000 - 800) ×
  // 500 / 1000 = 100.
  static Standin::Point PointOf(const Element& element) {
    const Vec2 centre = element.ScreenRect().Center();
    const Screen& screen = Screen::Current();
    return {centre.x * screen.viewWidth / screen.Width(),
            (screen.Height() - centre.y) * screen.viewHeight / screen.Height()};
  }
  // The part must be listed exactly once: one put on twice fails as well as one missing.
  bool Wears(int part) const { return std::ranges::count(role->GetAvatarIdList(), part) == 1; }

  Ref<GRoleDIYViewController> page;
  Ref<GRoleMallFriendGo> runner;
  Ref<GRole> role;
  std::vector<bool> changes;
};

TEST_F(ClothesPage, ListsTheTabsGoodsOnSaleForTheSexAndMarksTheWornOne) {
  Open();
  // The blouse is expected to be left out below because the avatar is male.
  ASSERT_EQ(role->GetGender(), Gender::Male);
  EXPECT_EQ(page->Tabs().size(), 5u);
  EXPECT_TRUE(Scenes::FindNode("Clothes/Pages/Loading")) << "until the goods are known";

  Goods goods = HeldGoods();
  // Both extra goods are copies of a good of tab 5 and differ from it only in id and parts, so
  // their parts alone decide that they are left out.
  auto noParts = std::make_shared<RoleGood>(*goods.front());
  noParts->goodId = 777001;
  noParts->parts.clear();
  auto unknownPart = std::make_shared<RoleGood>(*goods.front());
  unknownPart->goodId = 777002;
  unknownPart->parts = {777002};
  goods.push_back(noParts);
  goods.push_back(unknownPart);
  page->UpdateGoodData(goods);
  page->SetTabIndex(0);
  Step();

  const std::vector<int64_t> shown = ShownIds(Tops());
  // Being listed doesn't depend on being held: PRICED and ACTIVITY are shown though the user has
  // neither.
  EXPECT_THAT(shown, Contains(HOODIE));
  EXPECT_THAT(shown, Contains(PRICED));
  EXPECT_THAT(shown, Contains(ACTIVITY));
  for (const int64_t left :
       {int64_t{OFF_SALE}, int64_t{WITHDRAWN}, int64_t{FEMALE_BLOUSE}, int64_t{777001}, int64_t{777002}}) {
    EXPECT_THAT(shown, Not(Contains(left))) << left;
  }
  EXPECT_THAT(Logged("good 777001 of tab 5 has no parts, left out"), Not(IsEmpty()));
  EXPECT_THAT(Logged("names part 777002, which the part table lacks; left out"), Not(IsEmpty()));
  EXPECT_FALSE(Scenes::FindNode("Clothes/Pages/Loading"));

  const std::vector<int> worn = role->GetAvatarIdList();
  // The marks map a slot to an index in the shown goods. Each index must lead to a good the avatar
  // wears, and the tops have a single slot to mark.
  for (const auto& [slot, index] : Tops()->SelectedIndexes()) {
    EXPECT_THAT(worn, Contains(static_cast<int>(Tops()->ShownGoods().at(index)->goodId)));
  }
  EXPECT_EQ(Tops()->SelectedIndexes().size(), 1u);

  const Ref<GRoleBasePartViewController> accessories = page->Tabs().at(4);
  page->SetTabIndex(4);
  Step();
  const std::vector<int64_t> forBoth = ShownIds(accessories);
  EXPECT_THAT(forBoth, Contains(9038)) << "a cap for both sexes";
  EXPECT_FALSE(Tops()->GetNode().IsActive());
}

TEST_F(ClothesPage, ATapPutsAGoodOnAndASecondTakesItOff) {
  Open();
  page->UpdateGoodData(HeldGoods());
  page->SetTabIndex(0);
  Step();
  ASSERT_FALSE(Wears(BLAZER));

  // The same cell is watched through loading, selection and the second tap, so its state has to
  // follow the good without the list being built anew.
  const Ref<GRoleBaseGridViewCell> cell = TapGood(BLAZER);
  EXPECT_TRUE(cell->loading->IsActive()) << "while it loads";
  StepUntil([&] { return !changes.empty(); }, "the change");
  EXPECT_TRUE(Wears(BLAZER));
  EXPECT_FALSE(cell->loading->IsActive());
  EXPECT_TRUE(cell->selectedBg->IsActive());
  EXPECT_EQ(role->GetOOTDID(), "");
  EXPECT_THAT(changes, ElementsAre(true));

  TapGood(BLAZER);
  // Taking the good off is reported too, so the count goes from one to two.
  StepUntil([&] { return changes.size() == 2; }, "the second change");
  EXPECT_FALSE(Wears(BLAZER));
  EXPECT_FALSE(cell->selectedBg->IsActive());
}

// The host's page over the mall covers it for a while: the user comes back to the list where they left it, and to the
// good that they tapped, which has gone on meanwhile.
TEST_F(ClothesPage, AnotherSceneOverThePageLeavesTheListWhereTheUserLeftIt) {
  Open();
  page->UpdateGoodData(HeldGoods());
  page->SetTabIndex(0);
  Step();
  const Ref<GRoleBaseGridView> grid = Tops()->m_UIGridView;
  const int index = IndexOf(ACTIVITY);
  // Scrolled to the end, so that a list which started over from the top would show a different
  // position.
  grid->ScrollToCell(static_cast<int>(Tops()->ShownGoods().size()) - 1);
  Wait(0.6f);
  // Taken without another scroll, so ACTIVITY has to be among the goods in view at the end of the
  // list.
  const Ref<Element> cell = grid->GetCellByIndex(index);
  ASSERT_TRUE(cell);
  Tap(PointOf(*cell));
  Step();
  // Measured after the tap and before the other scene opens, as the place to come back to.
  const Vec2 left = grid->content->ScreenRect().Center();
  OpenScene("AvatarShotScene");
  Wait(1);
  CloseScene("AvatarShotScene");
  StepUntil([&] { return !changes.empty(); }, "the change");
  EXPECT_EQ(grid->content->ScreenRect().Center(), left);
  // The very same cell must still stand for the good; an equal one built anew would fail.
  ASSERT_EQ(grid->GetCellByIndex(index), cell);
  EXPECT_TRUE(cell->GetNode().GetComponent<GRoleClothPartGridViewCell>()->toGetView->IsActive())
      << "with its way to get it";
}

TEST_F(ClothesPage, OfTwoQuickTapsTheSecondGoesOnOnceTheFirstHasCome) {
  Open();
  page->UpdateGoodData(HeldGoods());
  page->SetTabIndex(0);
  Step();
  TapGood(BLAZER);
  // Comes while the blazer may still be loading, so it has to be kept until that change is done
  // and not dropped.
  TapGood(HOODIE);
  StepUntil([&] { return changes.size() == 2; }, "the changes");
  // Leaves time for a third report, which the exact match on two would then catch.
  Wait(1);
  EXPECT_THAT(changes, ElementsAre(true, true));
  EXPECT_TRUE(Wears(HOODIE));
  EXPECT_FALSE(Wears(BLAZER));
  EXPECT_EQ(Tops()->SelectedIndexes().size(), 1u);
}

TEST_F(ClothesPage, AccessoriesMarkOneGoodForEachSlot) {
  Open();
  page->UpdateGoodData(HeldGoods());
  page->SetTabIndex(4);
  Step();
  // Keyed by slot, so a cap and gloves can be marked side by side, where the tops page has one
  // mark.
  const auto& selected = page->Tabs().at(4)->SelectedIndexes();
  EXPECT_TRUE(selected.contains(AvatarPartType::Cap));
  EXPECT_TRUE(selected.contains(AvatarPartType::Glove)) << "the cap and the gloves of the user's outfit";
}

TEST_F(ClothesPage, APricedGoodNeverHeldAsksForAnUpdateAndChangesNothing) {
  Open();
  page->UpdateGoodData(HeldGoods());
  page->SetTabIndex(0);
  Step();
  const std::vector<int> before = role->GetAvatarIdList();
  TapGood(PRICED);
  const Standin::HostCall dialog = AwaitCall("CommonUI.showDialog");
  EXPECT_THAT(dialog.ArgumentText(), testing::HasSubstr("发现新版本"));
  // The answer 2 is the one that leads on to the store. The page waits for it, as the dialog is
  // the host's.
  dialog.answer(Java::Value(int32_t{2}));
  AwaitCall("CommonUI.gotoAppStore");
  // A change that came late would show in the two checks that follow.
  Wait(1);
  EXPECT_EQ(role->GetAvatarIdList(), before);
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(ClothesPage, AGoodThatIsNotHeldShowsHowToGetIt) {
  Open();
  page->UpdateGoodData(HeldGoods());
  page->SetTabIndex(0);
  Step();
  // The cast gives nothing for another kind of cell, hence the assertion before its views are
  // read.
  const auto cell = TapGood(ACTIVITY).As<GRoleClothPartGridViewCell>();
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->toGetView->IsActive());
  EXPECT_FALSE(cell->normalView->IsActive());
  EXPECT_TRUE(cell->toGetActivitiesIcon->IsActive());
  EXPECT_FALSE(cell->hotIcon->IsActive());
  // The tap both turns the cell to its way of getting the good and starts putting it on; the
  // second part takes time.
  StepUntil([&] { return !changes.empty(); }, "the change");
  EXPECT_TRUE(Wears(ACTIVITY)) << "a free good may be tried on";
  Tap(PointOf(*cell->toGetButton->GetNode().GetComponent<Element>()));
  EXPECT_THAT(AwaitCall("CommonUI.openJumpURL").ArgumentText(), testing::HasSubstr("festival"));
}

TEST_F(ClothesPage, HidingThePageDuringALoadStillReportsTheChange) {
  Open();
  page->UpdateGoodData(HeldGoods());
  page->SetTabIndex(0);
  Step();
  TapGood(BLAZER);
  // The tab is hidden before the load ends, so the report must not depend on its being active.
  page->SetTabIndex(1);
  EXPECT_FALSE(Tops()->GetNode().IsActive());
  StepUntil([&] { return !changes.empty(); }, "the change");
  EXPECT_TRUE(Wears(BLAZER));
  EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(ClothesPage, TheBarAndThePagesAreThereBeforeThePageIsFirstShown) {
  Open(0, true);
  // The search has to include inactive nodes, as the page is still hidden.
  page = Scenes::FindNode("Canvas")->FindComponent<GRoleDIYViewController>(Inactive::Include);
  page->InitDIYVC(role, role->GetGender(), RoleMallSceneType::DefaultSceneType, runner, [](bool) {});
  EXPECT_EQ(page->GetTabIndex(), 2) << "socks first";
  // Chosen while hidden: the choice has to be kept until the page is shown, and the bar has to
  // agree with it.
  page->SetTabIndex(3);
  EXPECT_EQ(page->GetTabIndex(), 3);
  page->UpdateGoodData(HeldGoods());
  page->GetNode().SetActive(true);
  Step();
  // One cell for each good, which holds as long as all the shoes fit in view.
  EXPECT_EQ(page->Tabs().at(3)->m_UIGridView->cellRTDict().size(), page->Tabs().at(3)->ShownGoods().size())
      << "filled when shown";
  EXPECT_TRUE(page->Tabs().at(3)->GetNode().IsActive());
  // A tab's type isn't its index plus 5: index 3 has type 7, not 8.
  EXPECT_EQ(page->Tabs().at(3)->TabType(), 7) << "shoes";
  for (const int hidden : {0, 1, 2, 4}) EXPECT_FALSE(page->Tabs().at(hidden)->GetNode().IsActive());
  const auto bar = Scenes::FindComponent<GRoleDIYTopBarView>();
  EXPECT_EQ(bar->SelectedIndex(), 3);
}

TEST_F(ClothesPage, TheBuiltInConfigurationAddsTheDevelopersTab) {
  Open(1);
  ASSERT_EQ(page->Tabs().size(), 6u);
  page->UpdateGoodData(HeldGoods());
  page->SetTabIndex(5);
  Step();
  const auto& goods = page->Tabs().at(5)->ShownGoods();
  ASSERT_FALSE(goods.empty());
  // Each good here is free, takes its icon from its first part, and fits a male avatar: either the
  // part is for males, or it is for no sex and of the one resource type named.
  for (const auto& good : goods) {
    EXPECT_TRUE(good->priceInfo.isFree);
    EXPECT_EQ(good->iconId, good->parts.at(0));
    const auto row = GConfigManager::Instance().GetAvatarConfig(good->parts.at(0), true);
    EXPECT_TRUE(row->gender == Gender::Male ||
                (row->gender == Gender::NoGender && row->resType == AvatarPartConfig::RESTYPE_FAXIM));
  }
}

// Listed anew, the developer's tab marks what the avatar wears then, and no longer a part that an undo took off.
TEST_F(ClothesPage, TheDevelopersTabListedAnewMarksOnlyWhatIsWorn) {
  Open(1);
  page->UpdateGoodData(HeldGoods());
  page->SetTabIndex(5);
  Step();
  const Ref<GRoleBasePartViewController> tab = page->Tabs().at(5);
  const auto& goods = tab->ShownGoods();
  // A part of a slot where the avatar wears nothing, so that taking it off leaves the slot empty.
  const auto typeOf = [](int id) { return GConfigManager::Instance().GetAvatarConfig(id, true)->type; };
  // Looks for a good with a single part, so that one id tells whether it is worn. Hair is passed
  // over, and so is a slot in which any worn part already sits.
  const auto bare = std::ranges::find_if(goods, [&](const auto& good) {
    const AvatarPartType slot = typeOf(good->parts.at(0));
    return good->parts.size() == 1 && slot != AvatarPartType::Hair &&
           std::ranges::none_of(role->GetAvatarIdList(), [&](int worn) { return typeOf(worn) == slot; });
  });
  ASSERT_NE(bare, goods.end());
  // The id and the slot are copied out here because the tab is listed again below, after which the
  // iterator may no longer hold.
  const int part = (*bare)->parts.at(0);
  const AvatarPartType slot = typeOf(part);
  // Leaves the tab and comes back, which lists it anew, then returns the first part of each marked
  // good that isn't wholly worn. An empty result means that no mark is stale.
  const auto marksOnlyWhatIsWorn = [&] {
    page->SetTabIndex(0);
    Step();
    page->SetTabIndex(5);
    Step();
    std::vector<int> stale;
    for (const auto& [slot, index] : tab->SelectedIndexes()) {
      if (!std::ranges::all_of(tab->ShownGoods().at(index)->parts, [&](int id) { return Wears(id); }))
        stale.push_back(tab->ShownGoods().at(index)->parts.at(0));
    }
    return stale;
  };

  const GRoleAvatarModel before = role->GetAvatarModel();
  // Changes the avatar directly and not by a tap, so the tab can learn of it only by being listed
  // again.
  role->changeAvatar({part}, false);
  StepUntil([&] { return role->isReady() && Wears(part); }, "the part");
  EXPECT_THAT(marksOnlyWhatIsWorn(), testing::IsEmpty());
  EXPECT_TRUE(tab->SelectedIndexes().contains(slot));

  role->ChangeAvatarByAvatarModel(before);  // As an undo does.
  // Waits for both: the avatar may still count as ready just after the call, while it wears the
  // part.
  StepUntil([&] { return role->isReady() && !Wears(part); }, "the look before it");
  EXPECT_THAT(marksOnlyWhatIsWorn(), testing::IsEmpty());
  // The slot was bare at the start, so the earlier look leaves nothing in it to mark.
  EXPECT_FALSE(tab->SelectedIndexes().contains(slot));
}

}  // namespace
}  // namespace Kivo
