/*
 * Builds the node tree of the share card: a camera, a canvas, and on it the card with its photo
 * frame, title, invitation and QR code. The picture, the title and the code start out blank and
 * are entered in a RoomSceneSharecardView, through which RoomSceneShotManage fills them before it
 * photographs the card. The frame and the row below it are placed by constants that build on each
 * other, so a change to one shifts what follows.
 */
#include "scenes/room/room_share_card.h"

#include "engine/ui/build.h"
#include "engine/ui/gradient_effect.h"
#include "scenes/room/room_layout.h"
#include "scenes/room/room_scene_shot_manage.h"

namespace Kivo {
namespace {

using namespace Ui;

// A snapshot in a white frame with the title written under it, taped to a warm card, with the code to scan beside a
// line that says what it opens. Lengths are pixels of the 900 x 1200 card.
constexpr Color PEACH = Color::Hex(0xffd2bd);
constexpr Color CREAM = Color::Hex(0xfff7ee);
constexpr Color INK_BROWN = Color::Hex(0x4a3428);
constexpr Color QUIET_BROWN = Color::Hex(0x9c7b6b);
constexpr Color TAPE = Color::Hex(0xffd36e, 0.78f);
constexpr Color SHADOW = Color::Hex(0x7a4a32, 0.14f);

constexpr float MARGIN = 52;
constexpr float FRAME_TOP = 56;
constexpr float FRAME_BORDER = 22;
// 900 - 2 * (52 + 22) = 752, so the frame with its borders is 796 wide and leaves 52 on either
// side.
constexpr float PHOTO_SIDE = RoomSceneShotManage::CARD_WIDTH - 2 * (MARGIN + FRAME_BORDER);
constexpr float CAPTION_HEIGHT = 128;
// 22 + 752 + 128 = 902; the caption takes the place of a lower border.
constexpr float FRAME_HEIGHT = FRAME_BORDER + PHOTO_SIDE + CAPTION_HEIGHT;
constexpr float CODE_TILE = 188;
constexpr float CODE_BORDER = 14;

void AddConfetti(const Parent& card) {
  struct Dot {
    Alignment corner;
    Vec2 inset;
    float side;
    Color color;
  };
  static constexpr Dot DOTS[] = {
      {Alignment::TopLeft, {18, 22}, 18, Color::Hex(0xff9f80, 0.85f)},
      {Alignment::TopLeft, {30, 300}, 12, Color::Hex(0x8fd3c1, 0.9f)},
      {Alignment::TopRight, {20, 30}, 14, Color::Hex(0x8fd3c1, 0.9f)},
      {Alignment::TopRight, {14, 520}, 20, Color::Hex(0xffd36e, 0.9f)},
      {Alignment::TopLeft, {16, 760}, 16, Color::Hex(0xffd36e, 0.9f)},
      {Alignment::BottomLeft, {364, 64}, 14, Color::Hex(0xff9f80, 0.8f)},
      {Alignment::BottomLeft, {420, 150}, 10, Color::Hex(0x8fd3c1, 0.9f)},
  };
  // Insets run inwards from the named corner. The dots at the top corners end within the side
  // margin of 52, the innermost at 30 + 12 = 42, so they stay clear of the frame.
  for (const Dot& dot : DOTS) {
    AddPlate(card, "Confetti", At(dot.corner, dot.inset, {dot.side, dot.side}), dot.color, Plate::ROUND);
  }
}

}  // namespace

void BuildShareCard(Node& root) {
  const Ref<Node> cameraNode = root.AddChild("CardCamera");
  const Ref<Camera> camera = cameraNode->AddComponent<Camera>();
  camera->clear = Camera::Clear::Color;
  // What the card's rounded corners leave free stays transparent in the picture.
  camera->backgroundColor = Color::Clear();
  // The nodes made here are not put on this layer; RenderNativeShareCard does that once it has an
  // instance.
  camera->layerMask = Layers::Mask(ROOM_SHARE_CARD_LAYER_INDEX);
  camera->postProcessing = false;
  camera->drawsShadows = false;

  const Ref<Canvas> canvas = AddCanvas(root, "CardCanvas", camera);
  // Makes a canvas unit one pixel of a picture 900 wide.
  canvas->referenceWidth = RoomSceneShotManage::CARD_WIDTH;
  const Ref<RoomSceneSharecardView> view = Attach<RoomSceneSharecardView>(canvas);

  const Ref<Plate> card = AddPlate(canvas, "Card", Fill(), Color::White(), 56);
  Attach<GradientEffect>(card)->SetColors(PEACH, CREAM);
  card->GetNode().GetComponent<GradientEffect>()->SetAngle(90);
  AddConfetti(card);

  // The snapshot, framed, with its title on the frame's broad bottom.
  const Place frame = At(Alignment::Top, {0, FRAME_TOP}, {PHOTO_SIDE + 2 * FRAME_BORDER, FRAME_HEIGHT});
  // A copy, so that the paper still gets the place without the shift. The shadow is added first,
  // to lie under the paper.
  Place shadow = frame;
  shadow.anchoredPosition += Vec2(0, -10);
  shadow.sizeDelta += Vec2(8, 4);
  AddPlate(card, "FrameShadow", shadow, SHADOW, 30);
  const Ref<Plate> paper = AddPlate(card, "Frame", frame, Color::White(), 26);
  view->roomSceneShotImage = Add<TextureView>(paper, "Photo", At(Alignment::Top, {0, FRAME_BORDER}, Vec2(PHOTO_SIDE)));
  view->roomTitle = AddLabel(paper, "Title", BottomBand(CAPTION_HEIGHT, 0, 36), "",
                             {.size = 48, .bold = true, .ellipsis = true}, INK_BROWN);
  // Runs from 30 to 82, which centres the strip on the frame's top edge at 56.
  AddPlate(card, "Tape", At(Alignment::Top, {0, FRAME_TOP - 26}, {210, 52}), TAPE, 6);

  // What the code opens, and the code.
  const float rowTop = FRAME_TOP + FRAME_HEIGHT + 34;
  AddLabel(card, "Invite", At(Alignment::TopLeft, {MARGIN + 8, rowTop + 34}, {440, 48}), "扫码来小窝坐坐",
           {.size = 38, .bold = true, .alignment = Alignment::Left}, INK_BROWN);
  AddLabel(card, "Hint", At(Alignment::TopLeft, {MARGIN + 8, rowTop + 98}, {440, 36}), "长按识别二维码，我们在等你",
           {.size = 26, .alignment = Alignment::Left}, QUIET_BROWN);
  const Ref<Plate> tile =
      AddPlate(card, "CodeTile", At(Alignment::TopRight, {MARGIN, rowTop}, Vec2(CODE_TILE)), Color::White(), 22);
  // The white border of 14 leaves 188 - 28 = 160 for the code, and scanners need such a quiet zone
  // around it.
  view->qrCodeImage = Add<QRCodeImage>(tile, "Code", Fill(CODE_BORDER));
}

}  // namespace Kivo
