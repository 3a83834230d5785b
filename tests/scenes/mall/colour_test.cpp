/*
 * Exercises the avatar colour panel on a bare page, without the mall around it: swatches, zone
 * buttons, the custom board with its hue slider, and the bottom bar. Input goes in mainly as taps
 * and drags at screen positions, and what comes out is read from three callbacks that record
 * changed, cancelled and confirmed colours. Open has to run before the first tap, because it
 * activates the panel and binds those callbacks. The records last for the whole test, so many
 * checks count reports as well as compare colours.
 */
#include "scenes/mall/colour/colour_layout.h"
#include "tests/engine/ui/screen_fixture.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<std::string> PALETTE = {"#b93348", "#e28657", "#f0ca67", "#99dd54", "#69afc5", "#5e82ae",
                                          "#6d61a9", "#9b54bc", "#d95689", "#fafafa", "#bdbdbd", "#403636"};

// The tolerance lies between one and two steps of an 8-bit channel (1/255 is about 0.0039, 2/255
// about 0.0078), so a colour rounded once to a byte still matches. Alpha is not compared.
MATCHER_P(NearColor, expected, "") {
  return std::abs(arg.r - expected.r) < 0.005f && std::abs(arg.g - expected.g) < 0.005f &&
         std::abs(arg.b - expected.b) < 0.005f;
}

class ColourPanel : public ScreenFixture {
protected:
  ColourPanel() {
    Node::Assemble("Page", canvas->GetNode(), [&](Node& root) {
      root.AddComponent<Element>()->SetPlace(Box(0, 0, 750, 520));
      panel = AddColorPanel(root, "Colour");
    });
    // Only named: the panel hands colours to its owner, never to the avatar.
    const Ref<Node> holder = Node::Create("Role");
    holder->SetActive(false);
    role = holder->AddComponent<GRole>();
    board = panel->m_colorBoardVC->m_colorBoard;
    hue = panel->m_colorBoardVC->m_colorHue;
  }

  /// Opens it as the eye tab does, with one colour per zone.
  void Open(Colors colors, int zones, bool title = true, std::vector<std::string> palette = PALETTE) {
    panel->GetNode().SetActive(true);
    // The records are not cleared here, so a test that opens the panel twice finds the reports of
    // both openings in them.
    panel->SetupColorPanel(
        role, Gender::Female, std::move(colors), zones, title, std::move(palette), true,
        [this](const Colors& colors) { changes.push_back(colors); },
        [this](const Colors& colors) { cancelled.push_back(colors); }, [this](const Colors&) { ++confirms; });
    Step();
  }

  // The index is a position in the palette as well as in the grid: with PALETTE, swatch 3 gives
  // #99dd54. An index past the last cell throws from at().
  void TapSwatch(int index) {
    fingers.Tap(MiddleOf(panel->m_colorToneVC->m_skinView->m_baseColorView->Cells().at(index)->GetNode()));
  }
  void TapButton(const Ref<Button>& button) { fingers.Tap(MiddleOf(button->GetNode())); }

  /// A point of the board, in its own units from the lower-left corner, on the screen.
  Vec2 OnBoard(float x, float y) const {
    // Scales board units to the size at which the board is drawn: on a board of 100 units drawn
    // 200 wide, x = 50 lands 100 right of its left edge. Coordinates outside the board are not
    // clamped, which lets a test drag past the edge.
    const Rect box = board->GetNode().GetComponent<Element>()->ScreenRect();
    return {box.x + x * box.width / board->TexPixelLength(), box.y + y * box.height / board->TexPixelHeight()};
  }

  Ref<GRoleColorPanelViewController> panel;
  Ref<GRoleColorBoard> board;
  Ref<GRoleColorHue> hue;
  Ref<GRole> role;
  // An entry holds the colours of all zones, not just of the one that was edited.
  std::vector<Colors> changes;
  std::vector<Colors> cancelled;
  int confirms = 0;
};

TEST_F(ColourPanel, TheZoneButtonsFollowTheZonesAndTheTitle) {
  struct Case {
    int zones;
    bool title;
    bool first, second, third;
  };
  // The first two cases differ in the title alone: a single zone gets its button only with the
  // title. Two zones show their buttons without it.
  for (const Case c : {Case{1, false, false, false, false}, Case{1, true, true, false, false},
                       Case{2, false, true, true, false}, Case{3, true, true, true, true}}) {
    Open(Colors(c.zones, Color::White()), c.zones, c.title);
    EXPECT_EQ(panel->m_colorBtn1->GetNode().IsActive(), c.first) << c.zones << " zones";
    EXPECT_EQ(panel->m_colorBtn2->GetNode().IsActive(), c.second) << c.zones << " zones";
    EXPECT_EQ(panel->m_colorBtn3->GetNode().IsActive(), c.third) << c.zones << " zones";
  }
}

TEST_F(ColourPanel, PicksInTwoZonesAreKeptByConfirmAndUndoneByCancel) {
  const Colors opening = {Color::Hex(0x112233), Color::Hex(0x445566)};
  Open(opening, 2);
  // The second zone is edited before the first, so the last report shows that going back to zone
  // one did not lose the pick made in zone two.
  TapButton(panel->m_colorBtn2);
  TapSwatch(3);
  TapButton(panel->m_colorBtn1);
  TapSwatch(0);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_THAT(changes.back(), ElementsAre(NearColor(Color::Hex(0xb93348)), NearColor(Color::Hex(0x99dd54))));
  TapButton(panel->m_colorConfirmBtn);
  EXPECT_EQ(confirms, 1);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_THAT(cancelled, IsEmpty());

  // The same panel opens again after a confirm. What goes back on cancel must be this opening's
  // colours, not the picks confirmed before.
  Open(opening, 2);
  TapSwatch(5);
  TapButton(panel->m_colorCancelBtn);
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_EQ(cancelled[0], opening) << "the colours of the opening go back";
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(ColourPanel, TheSwatchOfTheZonesColourIsMarkedAndTappingItAgainGoesBack) {
  Open({Color::Hex(0xf0ca67)}, 1, false);
  // #f0ca67 is entry 2 of the palette, so its swatch is marked before anything is tapped.
  EXPECT_THAT(panel->m_colorToneVC->MarkedIndexes(), ElementsAre(2));
  TapSwatch(7);
  EXPECT_THAT(panel->m_colorToneVC->MarkedIndexes(), ElementsAre(7));
  TapSwatch(7);
  // The colour is that of swatch 2 again, yet no swatch is marked. Going back counts as a change
  // too, hence two reports for two taps.
  EXPECT_THAT(panel->m_colorToneVC->MarkedIndexes(), IsEmpty());
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_THAT(changes.back()[0], NearColor(Color::Hex(0xf0ca67))) << "back to the colour it was shown with";
}

TEST_F(ColourPanel, APaletteShorterThanTheGridOffersNoSwatchOfAnEarlierOne) {
  Open({Color::White()}, 1, false);
  // Two colours do not fill the grid, and then even the first two cells are hidden rather than a
  // part of the grid being offered.
  Open({Color::White()}, 1, false, {"#000000", "#ffffff"});
  for (const auto& cell : panel->m_colorToneVC->m_skinView->m_baseColorView->Cells())
    EXPECT_FALSE(cell->GetNode().IsActive());
  Open({Color::White()}, 1, false);
  TapSwatch(1);
  EXPECT_THAT(changes.back()[0], NearColor(Color::Hex(0xe28657))) << "a long palette brings the swatches back";
}

TEST_F(ColourPanel, AColourTextThatDoesNotParseGivesAClearSwatchThatStillReportsItsIndex) {
  std::vector<std::string> palette = PALETTE;
  palette[4] = "not a colour";
  // A colour name is a valid text as well, in mixed case too, so only entry 4 fails to parse.
  palette[5] = "SkyBlue";
  Open({Color::White()}, 1, false, palette);
  const auto& cells = panel->m_colorToneVC->m_skinView->m_baseColorView->Cells();
  EXPECT_EQ(cells[4]->iconImage->GetColor(), Color::Clear());
  EXPECT_THAT(cells[5]->iconImage->GetColor(), NearColor(Color::Hex(0x87ceeb)));
  TapSwatch(4);
  EXPECT_THAT(panel->m_colorToneVC->MarkedIndexes(), ElementsAre(4)) << "marked, though nothing goes on";
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(ColourPanel, AnOpenPanelTakingFewerZonesEditsZoneZero) {
  Open(Colors(3, Color::White()), 3);
  TapButton(panel->m_colorBtn3);
  // The third zone is selected when a single colour arrives, so the selection would point past the
  // end. The open panel closes and cancels with the colours just handed in, not with the white it
  // was opened with.
  panel->UpdateRole(role, Gender::Female, {Color::Hex(0x336699)});
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_THAT(cancelled[0], ElementsAre(NearColor(Color::Hex(0x336699))));
  EXPECT_EQ(panel->SelectedZone(), 0);
  EXPECT_FALSE(panel->IsOpen());
  panel->UpdateRole(role, Gender::Female, {Color::Black()});
  EXPECT_EQ(cancelled.size(), 1u) << "a closed panel takes nothing";
}

TEST_F(ColourPanel, TheBoardRunsFromBlackAndWhiteToTheHueAndKeepsItsMarkerOnIt) {
  Open({Color::White()}, 1, false);
  TapButton(panel->m_customBtn);
  ASSERT_TRUE(board->GetNode().IsActive());
  EXPECT_FALSE(panel->m_colorToneVC->GetNode().IsActive());
  const float w = static_cast<float>(board->TexPixelLength());
  const float h = static_cast<float>(board->TexPixelHeight());
  EXPECT_THAT(board->GetColorByPosition({0, 0}), NearColor(Color::Black()));
  EXPECT_THAT(board->GetColorByPosition({0, h}), NearColor(Color::White())) << "the top edge reads the top row";
  EXPECT_THAT(board->GetColorByPosition({w, h}), NearColor(Color(1, 0, 0, 1)));
  // The low end is clamped to 0.001 instead of 0, the high end to the full size: x = -40 becomes
  // 0.001 and y = h + 40 becomes h.
  EXPECT_EQ(board->GetClampPosition({-40, h + 40}), Vec2(0.001f, h));

  fingers.Down(OnBoard(w / 2, h / 2));
  fingers.Move(OnBoard(w + 200, -200));
  fingers.Up(OnBoard(w + 200, -200));
  const Vec2 marker = board->circleRect->AnchoredPosition();
  EXPECT_FLOAT_EQ(marker.x, w);
  EXPECT_FLOAT_EQ(marker.y, 0.001f);
  ASSERT_GE(changes.size(), 2u) << "the press and each drag step";
  EXPECT_THAT(changes.back()[0], NearColor(Color::Black()));

  // Puts the marker near the corner of the full hue. At the bottom, where the drag left it, the
  // colour is black for any hue and a hue change could not be seen.
  fingers.Down(OnBoard(w - 1, h - 1));
  fingers.Up(OnBoard(w - 1, h - 1));
  const size_t reports = changes.size();
  hue->sliderCRGB->SetValue(1);
  ASSERT_EQ(changes.size(), reports + 1) << "a hue change reports the colour under the unmoved marker";
  // 950.5 / 951 is the middle of the last of 951 columns. The slider's end must read that column
  // too, instead of wrapping round to the red of the first.
  EXPECT_EQ(hue->GetColorBySliderValue(1), hue->GetColorBySliderValue(950.5f / 951));
  EXPECT_THAT(hue->GetColorBySliderValue(0), NearColor(Color(1, 0, 0, 1)));
  EXPECT_THAT(changes.back()[0], NearColor(board->GetColorByPosition(board->circleRect->AnchoredPosition())));
  EXPECT_GT(changes.back()[0].b, changes.back()[0].g) << "the last column is a red turning blue";
}

TEST_F(ColourPanel, TheBoardReportsOnceAStepHoweverOftenThePanelWasOpened) {
  // Sets the panel up three times without closing it. A listener added at each opening would turn
  // one move of the slider into three reports.
  for (int opening = 0; opening < 3; ++opening) Open({Color::White()}, 1, false);
  TapButton(panel->m_customBtn);
  const size_t reports = changes.size();
  hue->sliderCRGB->SetValue(0.5f);
  EXPECT_EQ(changes.size(), reports + 1);
}

TEST_F(ColourPanel, TheBottomBarMarksTheViewShown) {
  Open({Color::White()}, 1, false);
  const auto custom = panel->m_customBtn->GetNode().GetComponent<GRoleColorBottomBarCell>();
  const auto official = panel->m_officialBtn->GetNode().GetComponent<GRoleColorBottomBarCell>();
  // A new opening starts on the swatches, so the official button is the marked one.
  EXPECT_FALSE(custom->m_bg->IsActive());
  EXPECT_TRUE(official->m_bg->IsActive());
  TapButton(panel->m_customBtn);
  EXPECT_TRUE(custom->m_bg->IsActive());
  TapButton(panel->m_officialBtn);
  EXPECT_TRUE(official->m_bg->IsActive());
  EXPECT_TRUE(panel->m_colorToneVC->GetNode().IsActive());
}

}  // namespace
}  // namespace Kivo
