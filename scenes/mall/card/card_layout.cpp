/*
 * Builds the outfit card's tree and wires its parts into the components that fill them later.
 * AddOutfitCard lays a veil and a vertical scroll on a canvas of their own, then stacks the
 * header, the pager, the dots and the share strip inside the scroll. Their positions all follow
 * from PAGER_TOP, the page height and DOTS_HEIGHT, so a change to one of these moves everything
 * below it. Pages are built in full and left empty, while dots and share targets get one hidden
 * template each. The finished card is returned inactive.
 */
#include "scenes/mall/card/card_layout.h"

#include "avatar/model/grole_card_shot_util.h"
#include "engine/ui/gradient_effect.h"
#include "kit/look/widgets.h"
#include "scenes/mall/card/card_sprites.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

// The page takes its size from GRoleCardShotUtil, but most places on it are plain numbers, so a
// change of size there has to be checked against AddPage and AddTiles.
const Vec2 PAGE{GRoleCardShotUtil::WIDTH, GRoleCardShotUtil::HEIGHT};
// Beside a centred page comes this gap and then the neighbour's edge, so the neighbour shows by
// PAGE_INSET less 24. The gap has to stay below the inset for anything to show.
constexpr float PAGE_GAP = 24;
/// Each page shows the edges of its neighbours.
constexpr float PAGE_INSET = (SCREEN_WIDTH - GRoleCardShotUtil::WIDTH) / 2;
constexpr float PAGER_TOP = HEADER_BOTTOM + 16;
constexpr float DOTS_HEIGHT = 44;
const Vec2 SHARE_CELL{104, 150};
// The sum of the stacked parts, from the pager's top to the foot. The 150 is the height of
// SHARE_CELL and has to change with it, or the strip runs into the margin at the bottom.
constexpr float CONTENT_HEIGHT = PAGER_TOP + GRoleCardShotUtil::HEIGHT + DOTS_HEIGHT + 150 + SAFE_BOTTOM + 12;

inline constexpr Color VEIL_TOP = Color::Hex(0x221c45);
inline constexpr Color VEIL_BOTTOM = Color::Hex(0x100d20);
inline constexpr Color ON_VEIL = Color::White();
/// The soft shadow that the avatar stands on.
inline constexpr Color GROUND = Color::Hex(0x3b2f80, 0.16f);
const Vec2 TILE{84, 84};
constexpr float TILE_GAP = 12;

/// The colours of each page, from its top to its foot.
struct PageLook {
  Color top;
  Color bottom;
  Color glow;
};

constexpr PageLook LOOKS[] = {
    {Color::Hex(0xd9d4ff), Color::Hex(0xfff1ec), Color::Hex(0xffffff, 0.85f)},
    {Color::Hex(0xffd6c2), Color::Hex(0xfff6e8), Color::Hex(0xfff4d6, 0.9f)},
    {Color::Hex(0xc4eedb), Color::Hex(0xf4fbf3), Color::Hex(0xffffff, 0.85f)},
    {Color::Hex(0xcbe2ff), Color::Hex(0xf5f8ff), Color::Hex(0xffffff, 0.85f)},
    {Color::Hex(0xffcfe1), Color::Hex(0xfff3f7), Color::Hex(0xfff7fb, 0.9f)},
};

/// From one colour at the top to another at the foot.
void Shade(const Ref<Plate>& plate, const Color& top, const Color& bottom) {
  const auto gradient = Attach<GradientEffect>(plate);
  // The colour for the foot goes first, because at 90 degrees the gradient runs upwards.
  gradient->SetColors(bottom, top);
  gradient->SetAngle(90);
}

// A slot for one good, which starts without an icon. Neither the plate nor the picture takes hits,
// so touches pass through to what lies behind.
Ref<GRoleCardIconCell> AddTile(const Parent& parent, std::string name, const Place& place) {
  const auto tile = AddPlate(parent, std::move(name), place, PAPER.WithAlpha(0.78f), 22);
  tile->takesHits = false;
  const auto slot = Attach<GRoleCardIconCell>(tile);
  slot->m_icon = AddPicture(tile, "Icon", Fill(8));
  slot->m_icon->takesHits = false;
  slot->SetIcon(nullptr);
  return slot;
}

Ref<SpriteView> AddPose(const Parent& parent, std::string name, const Place& place) {
  const auto pose = AddPicture(parent, std::move(name), place);
  pose->takesHits = false;
  // Fully transparent at first, so that a box without a picture does not show on the page.
  pose->SetColor(Color::Clear());
  return pose;
}

/// Two columns of slots, from the head down on the right and the clothes on the left.
void AddTiles(GRoleCardCell& page, const Parent& normal) {
  // The grid measures 2 * 84 + 12 = 180 by 4 * 84 + 3 * 12 = 372. The title above it has the same
  // width and right offset, and so stays centred over the two columns.
  const auto grid = AddElement(normal, "Goods", At(TopRight, {34, 214}, {2 * TILE.x + TILE_GAP, 4 * TILE.y + 3 * 12}));
  AddLabel(normal, "GoodsTitle", At(TopRight, {34, 176}, {2 * TILE.x + TILE_GAP, 30}), "本套单品",
           Aligned({.size = 22, .bold = true}, Center), QUIET_TEXT);
  // Columns and rows both step by 84 + 12 = 96. The last slot, column 1 and row 3, starts at 96,
  // 288 and ends at 180, 372, exactly the grid's corner.
  const auto at = [&](int column, int row) {
    return At(TopLeft, {static_cast<float>(column) * (TILE.x + TILE_GAP), static_cast<float>(row) * (TILE.y + 12)},
              TILE);
  };
  page.topImage = AddTile(grid, "Top", at(0, 0));
  page.bottomImage = AddTile(grid, "Bottom", at(0, 1));
  page.sockImage = AddTile(grid, "Sock", at(0, 2));
  page.shoesImage = AddTile(grid, "Shoes", at(0, 3));
  page.capImage = AddTile(grid, "Cap", at(1, 0));
  page.glassesImage = AddTile(grid, "Glasses", at(1, 1));
  page.gloveImage = AddTile(grid, "Glove", at(1, 2));
  page.bagImage = AddTile(grid, "Bag", at(1, 3));
}

Ref<GRoleCardCell> AddPage(const Parent& parent, int index) {
  // The looks repeat when there are more pages than looks: with five of them, page 5 has the
  // colours of page 0 again.
  const PageLook& look = LOOKS[index % std::size(LOOKS)];
  const auto root = AddElement(parent, "Page" + std::to_string(index), Sized(PAGE.x, PAGE.y));
  const auto page = Attach<GRoleCardCell>(root);

  const auto face = AddPlate(root, "Face", Fill(), Color::White(), 40);
  Shade(face, look.top, look.bottom);
  face->takesHits = false;
  AddGlow(face, "Glow", At(Left, {-60, 30}, {520, 520}), look.glow);

  page->NameText =
      AddLabel(face, "Name", At(TopLeft, {40, 40}, {380, 50}), "", {.size = 38, .bold = true, .alignment = Left}, TEXT);
  const auto chip = AddPlate(face, "IdChip", At(TopLeft, {40, 98}, {40, 26}), ACCENT, 13);
  chip->takesHits = false;
  AddLabel(chip, "Caption", Fill(), "ID", Aligned({.size = 17, .bold = true}, Center), PAPER);
  page->IDText =
      AddLabel(face, "Id", At(TopLeft, {90, 96}, {300, 30}), "", {.size = 22, .alignment = Left}, QUIET_TEXT);
  AddLabel(face, "Mark", At(TopRight, {40, 40}, {160, 40}), "OOTD", Aligned({.size = 34, .bold = true}, Right), ACCENT);
  AddLabel(face, "Tagline", At(TopRight, {40, 84}, {160, 30}), "今日穿搭", Aligned(CAPTION, Right), QUIET_TEXT);

  // The pose is 840 x 1530, drawn at a third of that.
  const auto normal = AddElement(face, "Normal", Fill());
  // Two arrangements lie on the same face. Normal has eight small slots, Limit only a top and
  // shoes in larger ones. They overlap, so Limit is built hidden.
  page->normalObj = normal->GetNode();
  // The shadow is added before the pose, so that the avatar is drawn over it. Their centres agree:
  // 73 + 240 / 2 and 6 + 374 / 2 are both 193.
  AddGlow(normal, "Ground", At(TopLeft, {73, 710}, {240, 48}), GROUND);
  page->avatarImage = AddPose(normal, "Pose", At(TopLeft, {6, 124}, {374, 681}));
  AddTiles(*page, normal);

  const auto limit = Hidden(AddElement(face, "Limit", Fill()));
  page->limitObj = limit->GetNode();
  // Both are placed from the middle of the top edge, so the shared offset of -70 is enough to keep
  // the shadow centred under the pose.
  AddGlow(limit, "Ground", At(Top, {-70, 710}, {240, 48}), GROUND);
  page->limitAvatarImage = AddPose(limit, "Pose", At(Top, {-70, 124}, {374, 681}));
  AddLabel(limit, "GoodsTitle", At(TopRight, {40, 300}, {120, 30}), "本套单品",
           Aligned({.size = 22, .bold = true}, Center), QUIET_TEXT);
  page->limitTopImage = AddTile(limit, "Top", At(TopRight, {40, 340}, {120, 120}));
  page->limitShoesImage = AddTile(limit, "Shoes", At(TopRight, {40, 476}, {120, 120}));

  // Six kinds of slot get a default picture. The top and the shoes get none, and these are the
  // only slots that Limit has.
  page->bottomDefault = CardSlotDefault(AvatarPartType::Bottom);
  page->sockDefault = CardSlotDefault(AvatarPartType::Sock);
  page->bagDefault = CardSlotDefault(AvatarPartType::Bag);
  page->capDefault = CardSlotDefault(AvatarPartType::Cap);
  page->glassesDefault = CardSlotDefault(AvatarPartType::Glasses);
  page->gloveDefault = CardSlotDefault(AvatarPartType::Glove);

  // The width leaves 24 free on either side, the same as below the band.
  const auto band = AddPlate(face, "Band", At(Bottom, {0, 24}, {PAGE.x - 48, 140}), PAPER.WithAlpha(0.94f), 30);
  band->takesHits = false;
  page->OOTDText =
      AddLabel(band, "Number", At(Left, {32, 22}, {360, 40}), "", {.size = 30, .bold = true, .alignment = Left}, TEXT);
  AddLabel(band, "Hint", At(Left, {32, -24}, {360, 32}), "扫码即可穿上同款", Aligned(CAPTION, Left), QUIET_TEXT);
  page->qrCodeImage = Add<QRCodeImage>(band, "Code", At(Right, {18, 0}, {108, 108}));
  page->qrCodeImage->takesHits = false;
  // Comes last, when all the fields above are set, so that the page starts out empty.
  page->Clear();
  return page;
}

Ref<GRoleCardView> AddPager(const Parent& parent) {
  const auto pager = AddScrollView<GRoleScrollRect>(parent, "Pager", TopBand(PAGE.y, PAGER_TOP), Scrolls::Horizontally);
  pager->inertia = false;
  pager->m_moveSpeed = 2.5f;
  const auto group = Attach<RowLayout>(pager->content);
  group->spacing = PAGE_GAP;
  // With the inset at both ends, the first and the last page can stand in the middle too: inset,
  // page and inset add up to the screen's width. Page n starts at PAGE_INSET + n * (PAGE.x +
  // PAGE_GAP).
  group->SetPadding(PAGE_INSET);
  group->fitsLength = true;
  for (int index = 0; index < GRoleCardViewController::PAGES; ++index) AddPage(group, index);
  const auto view = Attach<GRoleCardView>(pager);
  view->m_group = group;
  return view;
}

Ref<GRoleCardInspectView> AddDots(const Parent& parent) {
  constexpr float dot = 12;
  constexpr float gap = 12;
  // There is one gap fewer than there are dots: five pages would give 5 * 24 - 12 = 108. The strip
  // is exactly as wide as its dots, so it needs no padding to keep them centred.
  const float width = GRoleCardViewController::PAGES * (dot + gap) - gap;
  // The dots start 16 below the pages and are 12 high, which leaves 16 of DOTS_HEIGHT free beneath
  // them.
  const auto strip =
      AddScrollView(parent, "Dots", At(Top, {0, PAGER_TOP + PAGE.y + 16}, {width, dot}), Scrolls::Horizontally);
  const auto cell = Hidden(AddPlate(strip, "Dot", At(Left, {0, 0}, Vec2(dot)), Color::White(), Plate::ROUND));
  cell->takesHits = false;
  Attach<GRoleCardInspectCell>(cell)->m_image = cell;
  const auto dots = Attach<GRoleCardInspectView>(strip);
  dots->cellTemplate = ElementOf(cell);
  dots->paddingLeft = dots->paddingRight = 0;
  dots->spacingX = gap;
  return dots;
}

Ref<GRoleCardShareView> AddShareStrip(const Parent& parent) {
  const auto strip =
      AddScrollView(parent, "Share", TopBand(SHARE_CELL.y, PAGER_TOP + PAGE.y + DOTS_HEIGHT), Scrolls::Horizontally);
  // The template for every share target. Its plate is invisible but gives the button its area; the
  // icon takes no hits, so that a press on it counts for the whole cell.
  const auto cellRoot = Hidden(AddPlate(strip, "Target", At(Left, {0, 0}, SHARE_CELL), Color::Clear()));
  const auto cell = Attach<GRoleCardShareCell>(cellRoot);
  cell->button = MakeControl<Button>(cellRoot);
  cell->button->pressedTint = PRESSED_TINT;
  cell->iconImage = AddPicture(cellRoot, "Icon", At(Top, {0, 12}, {80, 80}));
  cell->iconImage->takesHits = false;
  cell->nameText = AddLabel(cellRoot, "Name", At(Top, {0, 102}, {SHARE_CELL.x, 32}), "", Aligned({.size = 22}, Center),
                            ON_VEIL.WithAlpha(0.85f));
  const auto view = Attach<GRoleCardShareView>(strip);
  view->cellTemplate = ElementOf(cellRoot);
  // Centres seven targets: they take 7 * 104 = 728, and each side gets half of what is left of the
  // screen. With an eighth the row is 104 wider than the screen and has to scroll.
  view->paddingLeft = view->paddingRight = (SCREEN_WIDTH - 7 * SHARE_CELL.x) / 2;
  view->spacingX = 0;
  view->m_iconAtlas = CardShareAtlas();
  return view;
}

}  // namespace

Ref<GRoleCardViewController> AddOutfitCard(const Parent& parent) {
  const Ref<Node> root = parent.node->AddChild("Card");
  const auto card = root->AddComponent<GRoleCardViewController>();
  const auto canvas = AddCanvas(root, "CardCanvas");
  canvas->sortingOrder = 1;
  // The veil belongs to the canvas and not to the scroll, so it stays put while the content moves
  // over it.
  Shade(AddPlate(canvas, "Veil", Fill(), Color::White()), VEIL_TOP, VEIL_BOTTOM);

  const auto content = AddScrollView(canvas, "CardContent", Fill(), Scrolls::Vertically);
  // The parts inside are placed by fixed offsets, so the height is given here rather than worked
  // out from them. A part added further down needs CONTENT_HEIGHT raised.
  ElementOf(content->content)->SetHeight(CONTENT_HEIGHT);
  card->m_content = content;
  const Parent inside = content->content;

  // The header lies inside the scroll, so the close button moves away with the rest when the card
  // is scrolled.
  const auto close =
      AddIconButton(inside, "CardClose", At(TopLeft, {MARGIN - 16, SAFE_TOP}, Vec2(ICON_BUTTON_SIDE)), Icon::Close);
  card->m_closeButton = close;
  AddLabel(inside, "CardTitle", TopBand(ICON_BUTTON_SIDE, SAFE_TOP), "分享我的穿搭", Aligned(HEADING, Center), ON_VEIL);
  const auto repose = AddPlate(inside, "Repose", At(TopRight, {MARGIN, SAFE_TOP + 12}, {168, 56}),
                               Color::White().WithAlpha(0.16f), Plate::ROUND);
  AddIcon(repose, "Icon", At(Left, {18, 0}, {30, 30}), Icon::Sparkle, ON_VEIL);
  AddLabel(repose, "Caption", At(Left, {54, 0}, {104, 40}), "换个姿势", {.size = 24, .bold = true}, ON_VEIL);
  card->m_actionButton = MakeControl<Button>(repose);
  card->m_actionButton->pressedTint = PRESSED_TINT;

  card->m_cardView = AddPager(inside);
  card->m_inspectView = AddDots(inside);
  card->m_cardShareView = AddShareStrip(inside);
  // Whoever opens the card has to activate this node first.
  root->SetActive(false);
  return card;
}

}  // namespace Kivo
