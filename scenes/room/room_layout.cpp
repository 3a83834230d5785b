/*
 * Builds the loading scene, the role bubble and the bubble camera in code, with pictures drawn as
 * shapes in place of image files. RegisterRoomResources puts the templates and layers under the
 * names by which RoomScene looks them up, so it has to run before a room is set up.
 * BuildRoomLoadingScene puts the loading component, the audio parts and the screen on one root,
 * and stores references to them in the component's public fields, which the loading code reads
 * later. The drawing helpers share one coordinate rule: y counts up from the bottom edge, in units
 * of the sketch's size.
 */
#include "scenes/room/room_layout.h"

#include "engine/assets/component_types.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "kit/look/sketch.h"
#include "kit/look/theme.h"
#include "scenes/room/room_loading_scene.h"
#include "scenes/room/room_scene.h"
#include "scenes/room/room_scene_audio.h"
#include "scenes/room/room_scene_shot_manage.h"
#include "scenes/room/room_scene_ui.h"
#include "scenes/room/room_share_card.h"

namespace Kivo {
namespace {

using namespace Ui;

constexpr Color DUSK_TOP = Color::Hex(0x2e2a5c);
constexpr Color DUSK_BOTTOM = Color::Hex(0xf2a97e);
constexpr Color CREAM = Color::Hex(0xfff4e6);
constexpr Color COCOA = Color::Hex(0x6d4c41);
/// Dark enough at the top for a white title.
constexpr Color MOCHA = Color::Hex(0xa8724f);
constexpr Color BAR_TRACK = Color::Hex(0xffffff, 0.35f);
constexpr Color BAR_FILL = Color::Hex(0xffc46b);
constexpr Color BUBBLE_INK = Color::Hex(0x3a2e4d);
constexpr Vec2 SCREEN{750, 1334};
/// Backgrounds are soft gradients, so few pixels do.
constexpr float BACKGROUND_PIXELS = 0.5f;

// Clamps t before the unclamped blend, so a point just outside the picture takes the end colour
// and does not overshoot it.
Color Mix(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

/// The camping theme's picture: a tent by a fire under an evening sky.
std::shared_ptr<Sprite> DrawCampingPicture() {
  Sketch sketch(SCREEN, BACKGROUND_PIXELS);
  // y is 0 at the bottom edge, so the warm colour lies at the horizon and the dark one at the top.
  sketch.Fill(Shape::RoundedBox({0, 0, SCREEN.x, SCREEN.y}, 0),
              [](Vec2 at) { return Mix(DUSK_BOTTOM, DUSK_TOP, at.y / SCREEN.y); });
  for (const Vec2& star : {Vec2(90, 1180), Vec2(240, 1250), Vec2(420, 1150), Vec2(610, 1230), Vec2(680, 1080),
                           Vec2(160, 1010), Vec2(520, 1290), Vec2(330, 1060)}) {
    sketch.Fill(Shape::Disc(star, 4), Color::Hex(0xfff7d6, 0.9f), 2);
  }
  sketch.Fill(Shape::Disc({590, 1110}, 52), Color::Hex(0xfff1c4), 3);
  // Cuts the disc above to a crescent. The second disc is shifted by (22, 14) and painted in the
  // sky's own colour at the moon's height, 1110 / 1334 or about 0.83 of the way up. If the moon
  // moves, that height has to move with it.
  sketch.Fill(Shape::Disc({612, 1124}, 46), Mix(DUSK_BOTTOM, DUSK_TOP, 1110 / SCREEN.y), 3);
  // Hills, a tent and its fire.
  sketch.Fill(Shape::Disc({120, -120}, 820), Color::Hex(0x3f5d4a), 3);
  sketch.Fill(Shape::Disc({720, -260}, 860), Color::Hex(0x4e7358), 3);
  sketch.Fill(
      Shape::Stroke({{250, 330}, {400, 560}, {550, 330}, {250, 330}}, 14) + Shape::RoundedBox({262, 320, 276, 40}, 8),
      Color::Hex(0xf6e3c6), 2);
  sketch.Fill(Shape::Stroke({{400, 330}, {400, 500}}, 6), Color::Hex(0xc79b6d), 1);
  // The wide soft edge of 40 turns this faint disc into a glow; the flame's discs are drawn after
  // it so that they stay crisp on top.
  sketch.Fill(Shape::Disc({400, 250}, 120), Color::Hex(0xffb347, 0.18f), 40);
  sketch.Fill(Shape::Disc({400, 240}, 26) + Shape::Disc({392, 266}, 16), Color::Hex(0xffa238), 4);
  sketch.Fill(Shape::Disc({402, 242}, 12), Color::Hex(0xfff0a8), 3);
  return sketch.ToSprite();
}

/// What the loading screen shows for any other theme: a café in cream and latte, with a cup and a sleeping cat.
std::shared_ptr<Sprite> DrawCafePicture() {
  Sketch sketch(SCREEN, BACKGROUND_PIXELS);
  sketch.Fill(Shape::RoundedBox({0, 0, SCREEN.x, SCREEN.y}, 0),
              [](Vec2 at) { return Mix(CREAM, MOCHA, at.y / SCREEN.y); });
  // Stripes start at x = 20, 120 and so on up to 720, so the last one is cut by the right edge at
  // 750. They reach y = 1420, beyond the top at 1334, which keeps their rounded upper ends out of
  // sight.
  for (int stripe = 0; stripe < 8; ++stripe) {
    sketch.Fill(Shape::RoundedBox({stripe * 100.f + 20, 520, 40, 900}, 20), CREAM.WithAlpha(0.35f), 4);
  }
  // A cup of latte and a sleeping cat on a table, above the card of tips.
  sketch.Fill(Shape::RoundedBox({0, 560, SCREEN.x, 26}, 13), COCOA.WithAlpha(0.55f), 2);
  // Lifts the cup and the cat by 330 as one group. The cup's base then lies at 250 + 330 = 580,
  // inside the table's band from 560 to 586; moving the table means changing this offset too.
  const auto up = [](const Shape& shape) { return shape.Placed({0, 330}, 1); };
  sketch.Fill(up(Shape::RoundedBox({120, 250, 200, 150}, 40) + Shape::Ring({340, 330}, 38, 16)), Color::Hex(0xfffaf2),
              2);
  sketch.Fill(up(Shape::RoundedBox({140, 360, 160, 18}, 9)), COCOA, 2);
  sketch.Fill(up(Shape::Disc({540, 300}, 90) + Shape::Disc({470, 360}, 48)), Color::Hex(0xf7b56e), 3);
  sketch.Fill(up(Shape::Stroke({{440, 395}, {452, 430}, {470, 400}}, 10) +
                 Shape::Stroke({{478, 404}, {494, 436}, {508, 398}}, 10)),
              Color::Hex(0xf7b56e), 2);
  sketch.Fill(up(Shape::Stroke({{455, 360}, {470, 352}}, 5) + Shape::Stroke({{488, 352}, {502, 360}}, 5)), COCOA, 1);
  return sketch.ToSprite();
}

// Fills in the references that RoomLoadingScene and RoomLoadingUI work with. SceneObj is the
// canvas's own node, so switching it off or destroying it takes the whole screen, RoomLoadingUI
// included.
void BuildLoadingScreen(RoomLoadingScene& loading, Node& root) {
  const Ref<Canvas> canvas = AddCanvas(root, "LoadingCanvas");
  loading.SceneObj = canvas->GetNode();
  const Ref<RoomLoadingUI> screen = loading.LoadingUI = Attach<RoomLoadingUI>(canvas);
  // Only the alternative picture goes into the list. The café is already on the image, and
  // StartLoadScene replaces it with sprites[0] for the one theme that has its own.
  screen->sprites = {DrawCampingPicture()};
  screen->image = AddPicture(canvas, "Background", Fill(), DrawCafePicture());
  AddLabel(canvas, "Title", TopBand(80, 230), "正在进入小窝", {.size = 48, .bold = true}, Color::White());
  AddLabel(canvas, "Subtitle", TopBand(40, 310), "我们的小窝", {.size = 28}, Color::White().WithAlpha(0.85f));
  const Ref<Plate> card = AddPlate(canvas, "Card", BottomBand(250, 90, 48), Color::Hex(0x1a1420, 0.42f), 36);
  card->takesHits = false;
  // Starts empty because RoomLoadingUI::OnFrame writes the first tip as soon as loading has begun.
  screen->content =
      AddLabel(card, "Tip", TopBand(90, 28, 36), "", {.size = 28, .wrap = true, .lineSpacing = 1.5f}, Color::White());
  screen->scrollbar = AddProgressBar(card, "Progress", BottomBand(18, 78, 48), BAR_TRACK, BAR_FILL);
  screen->progressText =
      AddLabel(card, "Percentage", BottomBand(40, 24), "0%", {.size = 26, .bold = true}, Color::White());
}

// The bubble's pictures: a pill, the two dots and the voice sign.
constexpr float BUBBLE_PIXELS = 4;
// With 4 pixels to a sketch unit this makes 400 units a metre, so the pill of 220 units is 0.55 m
// wide in the room.
constexpr float BUBBLE_PIXELS_PER_METRE = 1600;
constexpr Vec2 PILL{220, 56};

// Gives the bubble's pictures one common scale. A picture drawn without it would not fit the
// offsets in BuildRoleBubble, which are worked out from that scale.
std::shared_ptr<Sprite> Pictured(Sketch& sketch) {
  std::shared_ptr<Sprite> sprite = sketch.ToSprite();
  sprite->pixelsPerMetre = BUBBLE_PIXELS_PER_METRE;
  return sprite;
}

// The canvas is 14 units taller than the pill to leave room for the tail below it. The first,
// darker shape is a shadow: it sits 2 units lower than the white body and has a softer edge, so it
// must be drawn first.
std::shared_ptr<Sprite> DrawPill() {
  Sketch sketch(PILL + Vec2(0, 14), BUBBLE_PIXELS);
  const Shape tail = Shape::Stroke({{PILL.x / 2 - 10, 16}, {PILL.x / 2, 4}, {PILL.x / 2 + 10, 16}}, 8);
  sketch.Fill(Shape::RoundedBox({2, 12, PILL.x - 4, PILL.y - 4}, (PILL.y - 4) / 2) + tail, Color::Hex(0x2a1f3d, 0.18f),
              4);
  sketch.Fill(Shape::RoundedBox({0, 14, PILL.x, PILL.y - 4}, (PILL.y - 4) / 2) + tail, Color::Hex(0xffffff, 0.94f), 1);
  return Pictured(sketch);
}

// The white disc of radius 11 beneath the coloured one of radius 8 leaves a rim 3 units wide,
// which sets the dot off from what is behind it.
std::shared_ptr<Sprite> DrawDot(const Color& color) {
  Sketch sketch({24, 24}, BUBBLE_PIXELS);
  sketch.Fill(Shape::Disc({12, 12}, 11), Color::White(), 1);
  sketch.Fill(Shape::Disc({12, 12}, 8), color, 1);
  return Pictured(sketch);
}

std::shared_ptr<Sprite> DrawVoice() {
  Sketch sketch({32, 32}, BUBBLE_PIXELS);
  sketch.Fill(Shape::RoundedBox({4, 11, 8, 10}, 2) + Shape::Stroke({{11, 16}, {18, 8}, {18, 24}, {11, 16}}, 3),
              Theme::ACCENT, 1);
  sketch.Fill(Shape::Stroke({{22, 11}, {24, 16}, {22, 21}}, 2.5f) + Shape::Stroke({{26, 7}, {29, 16}, {26, 25}}, 2.5f),
              Theme::ACCENT, 1);
  return Pictured(sketch);
}

// Layers the parts by depth: the pill lies furthest back at z = 0.002, the dots and the voice sign
// at 0, and the name in front at -0.001. Equal depths would leave the order of overlapping parts
// open.
void BuildRoleBubble(Node& root) {
  // Read from the side that a camera looking along +z sees, so a bubble turned as the camera is faces it.
  const auto item = root.AddComponent<RoomRoleBubbleItem>();
  const auto picture = [&root](const char* name, std::shared_ptr<Sprite> sprite, Vec3 at) {
    const Ref<Node> node = root.AddChild(name);
    node->SetLocalPosition(at);
    node->AddComponent<SpriteRenderer>()->SetSprite(std::move(sprite));
    return node;
  };
  // Half the pill's width in metres: 220 / 1600 * 4 / 2 = 0.275. The parts are placed inwards from
  // the ends, so a wider pill carries them along.
  const float halfWidth = PILL.x / BUBBLE_PIXELS_PER_METRE * BUBBLE_PIXELS / 2;
  item->bubble = picture("Bubble", DrawPill(), {0, 0, 0.002f});
  // The two dots share one spot, 0.045 m in from the left end, so the name beside them starts at
  // the same place for either state.
  item->online = picture("Online", DrawDot(Color::Hex(0x34c759)), {-halfWidth + 0.045f, 0.0045f, 0});
  item->offline = picture("Offline", DrawDot(Color::Hex(0xb0b3bd)), {-halfWidth + 0.045f, 0.0045f, 0});
  item->voice = picture("Voice", DrawVoice(), {halfWidth - 0.05f, 0.0045f, 0});
  const Ref<Node> name = root.AddChild("NickName");
  // The text is aligned left, so it grows to the right from 0.08 m inside the left end, clear of
  // the dot.
  name->SetLocalPosition({-halfWidth + 0.08f, 0.0045f, -0.001f});
  item->nickName = name->AddComponent<WorldText>();
  item->nickName->fontSize = 6;
  item->nickName->bold = true;
  item->nickName->color = BUBBLE_INK;
  item->nickName->alignment = Alignment::Left;
  // Has to come after the last child is added, since it sets the layer on the nodes that exist
  // now. A part left on another layer would be missed by the bubble camera, which draws this layer
  // alone.
  root.Walk([](Node& node) { node.SetLayer(ROOM_BUBBLE_LAYER_INDEX); });
}

// Makes only the fixed part of the camera. Its pose and lens are copied from the room's camera in
// RoomScene::InitUICamera, which also puts it on that camera's stack.
void BuildBubbleCamera(Node& root) {
  const auto camera = root.AddComponent<Camera>();
  camera->renderType = Camera::RenderType::Overlay;
  camera->layerMask = Layers::Mask(ROOM_BUBBLE_LAYER_INDEX);
  // Clearing depth but not colour keeps the room's picture and lets a bubble show in front of
  // furniture that stands nearer to the camera.
  camera->clear = Camera::Clear::Depth;
  camera->postProcessing = false;
  camera->drawsShadows = false;
}

}  // namespace

void BuildRoomLoadingScene(Scene&) {
  const Ref<Node> root = Node::Create("RoomLoadingScene");
  const auto loading = root->AddComponent<RoomLoadingScene>();
  // What the room's music plays through.
  loading->audioSource = root->AddChild("AudioSource")->AddComponent<AudioSource>();
  loading->audioSource->loop = true;
  // Music and sound effects both hang under Master, so each can be set by its own exposed volume,
  // or both together through Master's.
  loading->audioMixer = AudioMixer::Make(
      {.name = "RoomAudioMixer",
       .groups = {{.name = "Master", .exposed = RoomSceneAudio::MASTER_VOLUME},
                  {.name = RoomSceneAudio::MUSIC_GROUP, .parent = "Master", .exposed = RoomSceneAudio::MUSIC_VOLUME},
                  {.name = "SoundEffect", .parent = "Master", .exposed = RoomSceneAudio::SOUND_EFFECT_VOLUME}}});
  // Has to be attached here: RoomScene::InitAudio looks for this component on the same node and
  // does not add it.
  root->AddComponent<RoomSceneAudio>();
  BuildLoadingScreen(*loading, *root);
}

void RegisterRoomResources() {
  // Ties the index that this file builds masks from to the name by which RoomScene::InitUICamera
  // finds the layer.
  Layers::Define(ROOM_BUBBLE_LAYER_INDEX, RoomScene::BUBBLE_LAYER);
  Layers::Define(ROOM_SHARE_CARD_LAYER_INDEX, ROOM_SHARE_CARD_LAYER);
  Resources::RegisterTemplate(RoomScene::BUBBLE_CAMERA, BuildBubbleCamera);
  Resources::RegisterTemplate(RoomSceneUI::BUBBLE, BuildRoleBubble);
  Resources::RegisterTemplate(RoomSceneShotManage::SHARE_CARD, BuildShareCard);
  // Lets the component in a room's bundle be made by its name. RoomScene::InitAvatar refuses a
  // room in which it finds none.
  ComponentTypes::Register<RoomSceneConfigV2>("RoomSceneConfigV2");
}

}  // namespace Kivo
