// The outfit card's views on a screen of their own: the pager that rests on a page, its dots, and what a page shows.
#include "runtime/shaders.h"
#include "scenes/mall/card/card_layout.h"
#include "tests/engine/ui/screen_fixture.h"

namespace Kivo {
namespace {

// Holds a card of five pages, each with a record that has no icons. Tests that need icons or a
// link set their own models, which replaces these.
class CardViews : public ScreenFixture {
protected:
  CardViews() {
    Shader::Register(RuntimeShaders());
    card = AddOutfitCard(Node::Create("Mall"));
    card->GetNode().SetActive(true);
    Step();
    // The pager gets the dots' view along with the models. The dots are filled separately from
    // PAGES, which has to give five of them for the five records.
    Pager()->SetModels(std::vector(5, Record({})), card->m_inspectView);
    card->m_inspectView->SetModels(GRoleCardViewController::PAGES);
    Step();
  }

  Ref<GRoleCardView> Pager() const { return card->m_cardView; }
  // Runs from 0 at the first page to 1 at the last, so five pages rest 1/4 apart: page 1 at 0.25,
  // page 2 at 0.5.
  float PagerX() const { return Pager()->GetNode().GetComponent<GRoleScrollRect>()->NormalizedPosition().x; }
  // Places the pager without a finger, so a test can read the page between two resting points.
  void SetPagerX(float x) {
    Pager()->GetNode().GetComponent<GRoleScrollRect>()->SetHorizontalPosition(x);
    Step();
  }

  /// Drags the pager by that many pixels to the left, and lets it come to rest.
  void Drag(float pixels) {
    const float y = Ui::ElementOf(Pager())->ScreenRect().Center().y;
    fingers.Swipe({650, y}, {650 - pixels, y});
    fingers.Wait(2);
  }

  // Each type adds the one icon to both the list and the map, so three types give three sprites.
  // No link is set, and copies of a record share the same list and map.
  static GRoleCardModel Record(std::vector<AvatarPartType> withIcons) {
    auto icon = std::make_shared<Sprite>(Quadrants());
    auto sprites = std::make_shared<std::vector<std::shared_ptr<Sprite>>>();
    auto parts = std::make_shared<std::map<AvatarPartType, std::shared_ptr<Sprite>>>();
    for (const AvatarPartType type : withIcons) {
      sprites->push_back(icon);
      (*parts)[type] = icon;
    }
    return {.uid = "10001", .nickName = "Mia", .ootdId = "1000101", .sprites = sprites, .partSprites = parts};
  }

  Ref<GRoleCardViewController> card;
};

TEST_F(CardViews, AShortDragGoesBackALongOneTurnsOnePageAndThePageIsClampedPastTheEnds) {
  ASSERT_EQ(Pager()->Count(), 5);
  Drag(150);  // Less than a tenth of the way.
  EXPECT_NEAR(PagerX(), 0, 0.01f);
  Drag(400);
  EXPECT_NEAR(PagerX(), 0.25f, 0.01f);
  EXPECT_EQ(Pager()->GetCurrentPage(), 1);
  Drag(600);  // However far: one page on.
  EXPECT_NEAR(PagerX(), 0.5f, 0.01f);
  // A negative distance swipes to the right, from x 650 to 1050, and so goes one page back.
  Drag(-400);
  EXPECT_NEAR(PagerX(), 0.25f, 0.01f);

  // The dots follow the pager.
  auto dots = card->m_inspectView->GetNode().FindComponents<GRoleCardInspectCell>();
  ASSERT_EQ(dots.size(), 5u);
  // Sorted from left to right, so that a dot's index is its page's whatever order the search
  // returns.
  std::ranges::sort(dots, {}, [](const auto& dot) { return Ui::ElementOf(dot)->ScreenRect().x; });
  for (int index = 0; index < 5; ++index) {
    EXPECT_FLOAT_EQ(dots[index]->m_image->GetColor().a, index == 1 ? 1 : 0.3f) << index;
  }

  // 0.375 × 4 is 1.5, which goes to 2, and 0.125 × 4 is 0.5, which goes to 0. Rounding halves up
  // would give page 1 for the second.
  SetPagerX(0.375f);
  EXPECT_EQ(Pager()->GetCurrentPage(), 2) << "halves go to the even page";
  SetPagerX(0.125f);
  EXPECT_EQ(Pager()->GetCurrentPage(), 0);
  Drag(-300);  // Pulled past the first page, still held.
  const float y = Ui::ElementOf(Pager())->ScreenRect().Center().y;
  // Unlike Drag, this keeps the finger down, so the position can be read while it is still below
  // zero.
  fingers.Pull({100, y}, {700, y});
  ASSERT_LT(PagerX(), 0);
  EXPECT_EQ(Pager()->GetCurrentPage(), 0);
  EXPECT_EQ(Pager()->GetCurrentShowCardObj(), Pager()->Page(0));
  fingers.Up({700, y});
}

TEST_F(CardViews, APageShowsItsIconsOrTheirDefaultsAndOneWithTwoIconsHasItsOwnLayout) {
  // Three icons give the normal layout; the two of page 1 give the limited one.
  std::vector<GRoleCardModel> models(5, Record({AvatarPartType::Top, AvatarPartType::Cap, AvatarPartType::Sock}));
  models[1] = Record({AvatarPartType::Top, AvatarPartType::Shoes});
  models[2].ootdUrl = "https://outfits.invalid/1000101";
  Pager()->SetModels(models, card->m_inspectView);
  // Required here so that the check after Clear shows the code being switched off.
  ASSERT_TRUE(Pager()->Page(2)->qrCodeImage->GetNode().IsActive()) << "a link has its code";
  const Ref<GRoleCardCell> page = Pager()->Page(0);
  EXPECT_EQ(page->NameText->Text(), "Mia");
  EXPECT_EQ(page->OOTDText->Text(), "NO:1000101");
  EXPECT_EQ(page->capImage->m_icon->GetSprite(), models[0].PartSprite(AvatarPartType::Cap));
  EXPECT_EQ(page->bagImage->m_icon->GetSprite(), page->bagDefault);
  EXPECT_FALSE(page->shoesImage->m_icon->GetSprite());
  EXPECT_EQ(page->shoesImage->m_icon->GetColor(), Color::Clear()) << "a top or shoes slot without icon is empty";
  EXPECT_FALSE(page->qrCodeImage->GetNode().IsActive()) << "no link, no code";

  const Ref<GRoleCardCell> limited = Pager()->Page(1);
  EXPECT_TRUE(limited->limitObj->IsActive());
  EXPECT_FALSE(limited->normalObj->IsActive());
  EXPECT_TRUE(limited->limitShoesImage->m_icon->GetSprite());

  // Icons alone don't complete a page: it also needs its avatar texture, which comes through
  // UpdateTexture.
  EXPECT_FALSE(page->IsComplete());
  Pager()->UpdateTexture(Quadrants(), 0);
  Pager()->UpdateTexture(Quadrants(), 5);  // Beyond the pages: nothing.
  EXPECT_TRUE(page->IsComplete());
  EXPECT_EQ(page->avatarImage->GetColor(), Color::White());

  Pager()->Clear();
  EXPECT_FALSE(page->IsComplete());
  EXPECT_FALSE(limited->limitObj->IsActive());
  EXPECT_EQ(page->avatarImage->GetColor(), Color::Clear());
  EXPECT_EQ(page->capImage->m_icon->GetSprite(), page->capDefault);
  EXPECT_FALSE(Pager()->Page(2)->qrCodeImage->GetNode().IsActive()) << "the next outfit's card may have no link";
}

TEST_F(CardViews, TheShareStripReportsTheIndexOfTheTargetTapped) {
  std::vector<int> tapped;
  card->m_cardShareView->SetCardShareViewModels([&](int index) { tapped.push_back(index); });
  Step();
  // The target must be showing, since inactive nodes are skipped. Indexes count from zero, so the
  // third target reports 2.
  const Ref<Node> third = card->GetNode().FindInSubtree("ShareZelvan", Inactive::Skip);
  ASSERT_TRUE(third);
  fingers.Tap(MiddleOf(third));
  EXPECT_THAT(tapped, testing::ElementsAre(2));
  EXPECT_EQ(third->FindComponent<Label>()->Text(), "Zelvan");
}

}  // namespace
}  // namespace Kivo
