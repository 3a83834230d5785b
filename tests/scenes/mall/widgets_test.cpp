/*
 * Builds the mall's small widgets on a test canvas, touches them with simulated fingers and checks
 * what they show and what their callbacks report. One fixture serves the stand-alone bars and
 * buttons, the other a single grid cell that is bound again and again to different goods.
 * Callbacks append to vectors, so a test sees the number and order of reports as well as their
 * values. Taps are aimed by canvas position or at the middle of a view.
 */
#include "scenes/mall/grid/grole_base_grid_view_cell.h"
#include "scenes/mall/grid/grole_mall_widgets.h"
#include "scenes/mall/views/frame_layout.h"
#include "scenes/mall/views/grole_text_tabs.h"
#include "scenes/mall/views/mall_sprites.h"
#include "tests/engine/ui/screen_fixture.h"

namespace Kivo {
namespace {

using namespace Ui;
using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public ScreenFixture {
protected:
  /// As a scene's builder does: the views wire their buttons once the build is done.
  template <class Build>
  auto Built(Build build) {
    // Declared out here with the type that the builder returns, because the view is created inside
    // the assembly callback but handed back after it, when the buttons are wired.
    decltype(build(std::declval<Node&>())) view;
    Node::Assemble("Frame", canvas->GetNode(), [&](Node& root) {
      root.AddComponent<Element>()->SetPlace(Fill());
      view = build(root);
    });
    return view;
  }
};

TEST_F(Widgets, APassThroughHandsATapOnceToTheNearestButtonBelow) {
  int lower = 0, upper = 0;
  const auto below = AddButton(canvas, "Lower", Box(0, 0, 300, 300), "");
  below->onClick.Add([&] { ++lower; });
  const auto above = AddButton(canvas, "Upper", Box(0, 0, 300, 300), "");
  above->onClick.Add([&] { ++upper; });
  // Added last and larger than the buttons, so it lies over both and takes the finger first. The
  // tap at 450 is inside its 600 units but outside the buttons' 300, which leaves nothing to pass
  // the tap to.
  const auto overlay = AddPlate(canvas, "Overlay", Box(0, 0, 600, 600), Color::Clear());
  Attach<GRolePassMouseEvent>(overlay);

  fingers.Tap({150, 150});
  EXPECT_EQ(upper, 1) << "once, as a click";
  EXPECT_EQ(lower, 0);

  above->GetNode().SetActive(false);
  fingers.Tap({150, 150});
  EXPECT_EQ(lower, 1) << "an inactive button is passed over";
  fingers.Tap({450, 450});
  EXPECT_EQ(lower + upper, 2) << "nothing under the overlay but the overlay";
}

TEST_F(Widgets, APressDimsAnEnabledButtonOnly) {
  const auto button = AddButton(canvas, "Button", Box(0, 0, 300, 100), "保存");
  const auto look = Attach<GRoleButton>(button);
  look->bgImage = button->face;
  look->text = button->GetNode().FindComponent<Label>();
  fingers.Down({150, 50});
  EXPECT_FLOAT_EQ(look->bgImage->GetColor().a, 0.8f);
  EXPECT_FLOAT_EQ(look->text->GetColor().a, 0.8f);
  fingers.Up({150, 50});
  EXPECT_FLOAT_EQ(look->bgImage->GetColor().a, 1);

  // A disabled button must keep its full alpha even while the finger is down, so the check comes
  // before the lift.
  button->SetInteractable(false);
  fingers.Down({150, 50});
  EXPECT_FLOAT_EQ(look->bgImage->GetColor().a, 1);
  fingers.Up({150, 50});
}

class Cells : public ScreenFixture {
protected:
  Cells() {
    cell->selectedBg = AddElement(cell, "Selected", Fill())->GetNode();
    cell->iconImage = AddPicture(cell, "Icon", Fill());
    cell->toGetIconImage = AddPicture(cell, "ToGetIcon", Fill());
    for (Ref<Node>* badge : {&cell->freeIcon, &cell->hotIcon, &cell->activitiesIcon, &cell->toGetHotIcon,
                             &cell->toGetActivitiesIcon, &cell->normalView, &cell->toGetView}) {
      *badge = AddElement(cell, "Badge", Fill())->GetNode();
    }
    cell->m_bgSprite = MallViewAtlas()->GetSprite("standby");
  }

  // Binds the one cell as index 3, so a selection that contains 3 selects it and a tap reports 3.
  // The selection is shared with the cell and kept here, which lets a test change it after
  // binding.
  void Bind(const RoleGood& good, std::vector<int> selected) {
    selection = std::make_shared<std::vector<int>>(std::move(selected));
    cell->SetBaseModel(std::make_shared<RoleGood>(good), 3, selection,
                       [this](int index, const Ref<GRoleBaseGridViewCell>&) { taps.push_back(index); });
  }

  std::vector<bool> Shown(std::initializer_list<Ref<Node>> nodes) const {
    std::vector<bool> shown;
    for (const Ref<Node>& node : nodes) shown.push_back(node->IsSwitchedOn());
    return shown;
  }

  // This initializer runs before the constructor's body, which fills the cell's fields, and after
  // the base fixture's constructor, which must already have made the canvas.
  Ref<GRoleClothPartGridViewCell> cell =
      Attach<GRoleClothPartGridViewCell>(AddPlate(canvas, "Cell", Box(0, 0, 160, 200), INK));
  std::shared_ptr<std::vector<int>> selection;
  std::vector<int> taps;
};

TEST_F(Cells, BadgesSayHowAGoodIsHad) {
  struct Case {
    RoleGood good;
    std::vector<bool> badges;  // free, hot, activity, to-get hot, to-get activity
  };
  const RoleGood free{.priceInfo = {true}};
  const RoleGood priced{.priceInfo = {false}};
  // Free by its price and part of an activity at once: the activity badge wins and the free one
  // stays off.
  const RoleGood activity{.priceInfo = {true}, .activityInfo = ActivityInfo{1, "https://x"}};
  for (const Case& test :
       {Case{free, {true, false, false, false, false}}, Case{priced, {false, true, false, true, false}},
        Case{activity, {false, false, true, false, true}}}) {
    // The same cell is bound for each case, so a badge left on by the case before would fail the
    // next one.
    Bind(test.good, {});
    EXPECT_EQ(
        Shown({cell->freeIcon, cell->hotIcon, cell->activitiesIcon, cell->toGetHotIcon, cell->toGetActivitiesIcon}),
        test.badges);
  }
}

TEST_F(Cells, ASelectedGoodThatIsNotHeldShowsHowToGetIt) {
  const RoleGood unheld{.balance = 0};
  Bind(unheld, {3});
  EXPECT_EQ(Shown({cell->toGetView, cell->normalView}), (std::vector<bool>{true, false}));
  // Emptying the shared vector changes only the data; the cell is then told to look at it again,
  // and goes back to its normal view without the selected background.
  selection->clear();
  cell->UpdateSelectedIndex(selection);
  EXPECT_EQ(Shown({cell->toGetView, cell->normalView, cell->selectedBg}), (std::vector<bool>{false, true, false}));

  const RoleGood held{.balance = 1};
  Bind(held, {3});
  EXPECT_EQ(Shown({cell->toGetView, cell->normalView, cell->selectedBg}), (std::vector<bool>{false, true, true}));
}

TEST_F(Cells, APlaceholderReportsNoTap) {
  Bind(RoleGood{.goodId = 5}, {});
  fingers.Tap({80, 100});
  EXPECT_THAT(taps, ElementsAre(3));
  // The list still holds the one tap from the real good, so a report from the placeholder would
  // make it two entries.
  Bind(RoleGood{.isPlaceholder = true}, {});
  fingers.Tap({80, 100});
  EXPECT_THAT(taps, ElementsAre(3));
}

TEST_F(Cells, TheIconComesFromTheAtlasWhenItHasOne) {
  auto atlas = std::make_shared<SpriteAtlas>();
  auto sprite = std::make_shared<Sprite>(Quadrants());
  // The atlas is searched by the icon id written in decimal, so this name matches iconId 9014
  // below.
  sprite->name = "9014";
  atlas->sprites.push_back(sprite);
  Bind(RoleGood{.iconId = 9014}, {});
  EXPECT_EQ(cell->iconImage->GetSprite(), cell->m_bgSprite);
  cell->SetSpriteAtlas(atlas);
  EXPECT_EQ(cell->iconImage->GetSprite(), sprite);
  EXPECT_EQ(cell->toGetIconImage->GetSprite(), sprite);
  // The cell was showing the sprite of 9014. The atlas has none named 1, so the old icon must give
  // way to the stand-by one rather than linger on a reused cell.
  Bind(RoleGood{.iconId = 1}, {});
  cell->SetSpriteAtlas(atlas);
  EXPECT_EQ(cell->iconImage->GetSprite(), cell->m_bgSprite) << "the stand-by icon stays";
}

TEST_F(Widgets, TheStepBarFadesWhatItCannotDo) {
  const auto step = Built([](Node& root) { return AddStepView(root, "Step", Box(0, 0, 300, 80)); });
  std::vector<int> reports;
  // The callbacks stand in the order undo, redo, reset, and each notes its own number whatever
  // argument it gets.
  step->InitStepView([&](int) { reports.push_back(1); }, [&](int) { reports.push_back(2); },
                     [&](int) { reports.push_back(3); });
  step->UpdateStepView(false, true, true);
  world.Frame(Fingers::FRAME);  // The row lays its buttons out.
  EXPECT_FLOAT_EQ(step->m_prevImage->GetColor().a, 0.35f);
  EXPECT_FLOAT_EQ(step->m_nextImage->GetColor().a, 1);
  fingers.Tap(MiddleOf(step->m_prevButton));
  fingers.Tap(MiddleOf(step->m_nextButton));
  EXPECT_THAT(reports, ElementsAre(2)) << "a disabled button does not fire";
}

TEST_F(Widgets, TheSexViewReportsOnlyAChange) {
  const auto sex = Built([](Node& root) { return AddSexView(root, "Sex", Box(0, 0, 80, 80)); });
  std::vector<GRoleSex> reports;
  sex->InitSexView(GRoleSex::Male, [&](GRoleSex reported) { reports.push_back(reported); });
  // Setting the current value is silent. A change is reported whether it comes from code or from a
  // tap, which switches to the other sex: hence Female, then Male.
  sex->SetSex(GRoleSex::Male);
  EXPECT_THAT(reports, IsEmpty());
  sex->SetSex(GRoleSex::Female);
  EXPECT_EQ(sex->iconImage->GetSprite(), sex->femaleSprite);
  fingers.Tap(MiddleOf(sex));
  EXPECT_THAT(reports, ElementsAre(GRoleSex::Female, GRoleSex::Male));
  EXPECT_EQ(sex->iconImage->GetSprite(), sex->maleSprite);
}

TEST_F(Widgets, TheModeViewReportsEveryTapAndShowsTheMode) {
  const auto modes = Built([](Node& root) { return AddModeView(root, "Modes", Box(0, 0, 540, 80)); });
  std::vector<GRoleMallMode> reports;
  modes->InitModeView(GRoleMallMode::DIY, [&](GRoleMallMode mode) { reports.push_back(mode); });
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(modes->diyImage->GetSprite(), modes->atlas->GetSprite("diySel"));
  // DIY is already the mode, yet the tap is reported, unlike in the sex view, where setting the
  // same value is not.
  fingers.Tap(MiddleOf(modes->diyButton));
  fingers.Tap(MiddleOf(modes->ootdButton));
  EXPECT_THAT(reports, ElementsAre(GRoleMallMode::DIY, GRoleMallMode::OOTD));
  EXPECT_EQ(modes->ootdImage->GetSprite(), modes->atlas->GetSprite("ootdSel"));
  EXPECT_EQ(modes->diyImage->GetSprite(), modes->atlas->GetSprite("diyUnsel"));
}

TEST_F(Widgets, TheOutfitBarReportsTheTabSetAndEachTapOfOne) {
  const auto bar = Built([](Node& root) {
    const auto view = Attach<GRoleOOTDTopBarView>(root);
    // Pointers to the view's own fields, in tab order, so the loop fills them in place: 0 is mine,
    // 1 the official tab, 2 the private one. The view is attached before its cells exist, which
    // works because it is wired only after the build.
    Ref<GRoleOOTDTopBarCell>* cells[] = {&view->m_myCell, &view->m_officialCell, &view->m_privateCell};
    for (int i = 0; i < 3; ++i) {
      const auto face = AddPlate(root, "Tab" + std::to_string(i), Box(200.0f * i, 0, 180, 80), Color::Clear());
      *cells[i] = Attach<GRoleOOTDTopBarCell>(face);
      (*cells[i])->text = AddLabel(face, "Text", Fill(), "我的");
      (*cells[i])->selectedLine = AddElement(face, "Line", BottomBand(4))->GetNode();
    }
    return view;
  });
  std::vector<int> reports;
  bar->InitOOTDTopBarView([&](int index) { reports.push_back(index); });
  EXPECT_THAT(reports, IsEmpty());
  // Selecting from code reports too, which is the leading 2 in the list below; initializing the
  // bar reported nothing.
  bar->SetTabIndex(2);
  EXPECT_TRUE(bar->m_privateCell->selectedLine->IsActive());
  EXPECT_FALSE(bar->m_myCell->selectedLine->IsActive());
  EXPECT_FLOAT_EQ(bar->m_myCell->text->GetColor().a, 0.6f);
  EXPECT_TRUE(bar->m_privateCell->text->Style().bold);
  fingers.Tap(MiddleOf(bar->m_officialCell));
  fingers.Tap(MiddleOf(bar->m_officialCell));
  EXPECT_THAT(reports, ElementsAre(2, 1, 1)) << "the selected tab, tapped again, reports again";
}

}  // namespace
}  // namespace Kivo
