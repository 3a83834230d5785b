// The layout of the scene "StatePlaza": a park seen from above, the camera rig that the gestures move, the friends'
// and the user's character templates with their name pills and bubbles, and the overlay with the spinner, the hint
// for a newcomer and the entries to invite friends and to change clothes.
#include "scenes/plaza/state_plaza_layout.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/input/collider.h"
#include "engine/motion/virtual_camera.h"
#include "engine/render/light.h"
#include "engine/ui/build.h"
#include "kit/look/stage.h"
#include "kit/look/theme.h"
#include "kit/look/widgets.h"
#include "kivo/plaza/RolePos.pb.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/characters/player_controllers.h"
#include "scenes/plaza/look/map_controller.h"
#include "scenes/plaza/look/plaza_time_of_day_layout.h"
#include "scenes/plaza/look/state_plaza_map_block.h"
#include "scenes/plaza/mascot/ai_role_controller.h"
#include "scenes/plaza/mascot/mascot_layout.h"
#include "scenes/plaza/mascot/npc_controller.h"
#include "scenes/plaza/net/state_plaza_load_persp.h"
#include "scenes/plaza/net/state_plaza_net_persp.h"
#include "scenes/plaza/radar/state_plaza_radar_manager.h"
#include "scenes/plaza/scene/plaza_quality.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

/// The far camera keeps this offset to the far target on the ground, and looks down at it.
constexpr Vec3 FAR_OFFSET{0, 9.2f, 7.7f};
constexpr Vec3 FAR_LOOK{50, 180, 0};
constexpr float FAR_FIELD_OF_VIEW = 27;
/// The close-up stands before the friend, a little above, and turns to show the feet where the host wants them.
constexpr Vec3 NEAR_OFFSET{0, 2.7f, 6.6f};
constexpr float NEAR_FIELD_OF_VIEW = 30;
/// Between the far view and the close-up, both ways.
constexpr float CAMERA_BLEND_SECONDS = 0.8f;
constexpr float SLOT_SPACING = 1.6f;
/// How far a place keeps from whatever stands in the park.
constexpr float SLOT_CLEARANCE = 0.55f;
/// Of the plaza's ground that the map lays at first, around the origin.
constexpr float MAP_AREA = 72;

constexpr Color SKY = Color::Hex(0xbfe6ff);
constexpr Color PILL = Color::Hex(0x2b2f4a, 0.62f);
constexpr Color PILL_TEXT = Color::White();
constexpr Color NEW_FRIEND = Color::Hex(0xff7a59);
constexpr Color UNREAD = Color::Hex(0xff4d6a);
constexpr Color BUBBLE_TEXT = Color::Hex(0x262338);

/// Places with a pivot at their foot, over a point of their parent's middle.
Place Above(Vec2 size, float lift = 0) {
  return {.anchorMin = Vec2(0.5f),
          .anchorMax = Vec2(0.5f),
          .pivot = {0.5f, 0},
          .anchoredPosition = {0, lift},
          .sizeDelta = size};
}

Place Centred(Vec2 size, Vec2 at = Vec2(0)) {
  return {
      .anchorMin = Vec2(0.5f), .anchorMax = Vec2(0.5f), .pivot = Vec2(0.5f), .anchoredPosition = at, .sizeDelta = size};
}

/// The characters' places: the user's at the origin, and then the points of a staggered grid that no tree, lamp,
/// bench or bush stands on, nearest first. Within a ring, the places nearest the middle of the tall screen come
/// first, the far side before the near one, right before left: the first friends, and the radar's strangers (who
/// stand further out), are then all in view.
std::string SlotAsset(int count) {
  const std::vector<PlazaObstacle> obstacles = PlazaBlockObstacles();
  struct Candidate {
    Vec2 point;
    float distance;
    float offset;
  };
  std::vector<Candidate> candidates;
  constexpr int REACH = 16;
  const float row = SLOT_SPACING * 0.8660254f;
  for (int r = -REACH; r <= REACH; ++r) {
    for (int q = -REACH; q <= REACH; ++q) {
      const Vec2 point(SLOT_SPACING * (static_cast<float>(q) + 0.5f * static_cast<float>(r & 1)), row * r);
      if (glm::length(point) > 0.01f && !IsClearOfObstacles(point, obstacles, SLOT_CLEARANCE)) continue;
      candidates.push_back({point, std::round(glm::length(point) * 4) / 4, std::round(std::abs(point.x) * 4) / 4});
    }
  }
  std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
    // The far side has the lesser y, the screen's right the lesser x.
    return std::tie(a.distance, a.offset, a.point.y, a.point.x) < std::tie(b.distance, b.offset, b.point.y, b.point.x);
  });
  com::kivo::protobuf::RolePosInfo slots;
  for (int i = 0; i < count && i < static_cast<int>(candidates.size()); ++i) {
    slots.add_posx(candidates[i].point.x);
    slots.add_posy(candidates[i].point.y);
  }
  return slots.SerializeAsString();
}

Ref<UserName> BuildNameTemplate(const Parent& parent) {
  const auto root = AddElement(parent, "UserName", Centred({0, 0}));
  const auto name = root->GetNode().AddComponent<UserName>();
  name->canvasGroup = Attach<CanvasGroup>(root);
  const auto pill = AddPlate(root, "Background", Centred({120, 44}), PILL, Plate::ROUND);
  pill->takesHits = false;
  name->background = pill;
  const auto row = Attach<RowLayout>(pill);
  row->spacing = 6;
  row->SetPadding(18);
  row->fitsLength = true;
  name->layout = row;
  name->textName = AddLabel(pill, "Name", Sized(80, UserName::NAME_HEIGHT), "", {.size = 24, .bold = true}, PILL_TEXT);
  name->goLine = Hidden(AddPlate(pill, "Line", Sized(2, 20), PILL_TEXT.WithAlpha(0.35f)))->GetNode();
  const auto badge = Hidden(AddPlate(pill, "Badge", Sized(44, 28), NEW_FRIEND, Plate::ROUND));
  badge->takesHits = false;
  name->imgIcon = badge;
  name->imgIconText = AddLabel(badge, "Text", Fill(), "新", {.size = 18, .bold = true}, Color::White());
  return name;
}

Ref<UserState> BuildBubbleTemplate(const Parent& parent) {
  const auto root = AddElement(parent, "UserState", Centred({0, 0}));
  const auto bubble = root->GetNode().AddComponent<UserState>();
  bubble->canvasGroup = Attach<CanvasGroup>(root);

  // The small form: the start of the text in a pill.
  const auto small = AddElement(root, "Small", Centred({0, 0}));
  bubble->canvasGroupSmall = Attach<CanvasGroup>(small);
  const auto pill = AddPlate(small, "Pill", Above({120, 48}, 14), Color::White(), Plate::ROUND);
  bubble->rtBubbleSmall = ElementOf(pill);
  const auto tail = AddPlate(small, "Tail", Centred({16, 16}, {0, 16}), Color::White(), 3);
  tail->GetNode().SetLocalEuler({0, 0, 45});
  bubble->textStateSmall = AddLabel(pill, "Text", Centred({80, 36}), "", {.size = 22}, BUBBLE_TEXT);
  // The unread marks show only when a friend's character says so: the user's own never does.
  bubble->goUnreadSmall =
      Hidden(AddPlate(pill, "Unread", At(TopRight, {-4, -4}, {16, 16}), UNREAD, Plate::ROUND))->GetNode();
  bubble->rtSighSmall = ElementOf(Hidden(AddLabel(pill, "Sigh", At(Left, {-6, 0}, {20, 36}), "!", {.size = 26})));

  // The big form: the whole text, or the pictures, in a frame.
  const auto big = AddElement(root, "Big", Centred({0, 0}));
  bubble->canvasGroupBig = Attach<CanvasGroup>(big);
  const auto frame = AddElement(big, "Frame", Above({200, 114}, -12));
  bubble->rtBubble = frame;
  bubble->imgBubble = AddPlate(frame, "Face", Fill(24, 20, 24, 30), Color::White(), 26);
  bubble->imgBubbleArrow = AddPlate(frame, "Arrow", At(Bottom, {0, 22}, {20, 20}), Color::White(), 3);
  bubble->imgBubbleArrow->GetNode().SetLocalEuler({0, 0, 45});
  bubble->textState = AddLabel(frame, "Text", Centred({120, 36}, {0, 5}), "", {.size = 26}, BUBBLE_TEXT);

  const auto carousel = Add<ImageCarousel>(frame, "Pictures", Centred({88, 88}, {0, 5}));
  carousel->mask = Attach<Clip>(carousel);
  for (int i = 0; i < 2; ++i) {
    const auto view = Add<Pellix::UI::ImageView>(carousel, "View" + std::to_string(i), Centred({88, 88}));
    view->scaleType = Pellix::UI::ImageView::ScaleType::CenterCrop;
    view->radius = 14;
    carousel->listImageView.push_back(view);
  }
  Hidden(carousel);
  bubble->imgState = carousel;
  bubble->rtUnreadBig = ElementOf(Hidden(AddPlate(frame, "Unread", Centred({18, 18}), UNREAD, Plate::ROUND)));
  bubble->rtSighBig = Hidden(AddElement(frame, "Sigh", At(TopLeft, {14, 10}, {24, 24})));
  // A tap on either form, whichever shows: the one faded out takes none.
  bubble->clickArea = Attach<Button>(root);
  return bubble;
}

/// A character: its node, which the controller sits on, and its own canvas for the label and the bubble.
template <class Controller>
Ref<Controller> BuildCharacterTemplate(Node& parent, std::string name, const Ref<UserName>& label,
                                       const Ref<UserState>& bubble) {
  const Ref<Node> node = Hidden(parent.AddChild(std::move(name)));
  const Ref<Controller> controller = node->AddComponent<Controller>();
  const auto canvas = AddCanvas(node, "Canvas");
  controller->canvasGroup = Attach<CanvasGroup>(canvas);
  controller->prefabUserName = label;
  controller->prefabUserState = bubble;
  return controller;
}

Ref<Element> BuildNewcomerHint(const Parent& canvas) {
  const auto hint = Hidden(AddElement(canvas, "NewcomerHint", Centred({0, 0})));
  Attach<CanvasGroup>(hint);
  const auto card = AddPlate(hint, "Card", Above({300, 64}, 26), ACCENT, Plate::ROUND);
  card->takesHits = false;
  AddLabel(card, "Text", Fill(20, 0, 20, 0), "发一条状态，让朋友看到你", {.size = 24, .bold = true}, Color::White());
  const auto tail = AddPlate(hint, "Tail", Centred({18, 18}, {0, 26}), ACCENT, 3);
  tail->GetNode().SetLocalEuler({0, 0, 45});
  tail->takesHits = false;
  return hint;
}

}  // namespace

void BuildStatePlazaScene(Scene& scene) {
  Lighting::Of(scene).ambientColor = Color::Hex(0xb9bfd0);
  Node& root = *Node::Create("StatePlaza");
  const auto plaza = root.AddComponent<StatePlazaPersp>();
  plaza->statePlazaLoad = root.AddComponent<StatePlazaLoadPersp>();
  plaza->netBridge = root.AddComponent<StatePlazaNetPersp>();
  root.AddComponent<StatePlazaQualitySetting>();
  plaza->m_statePlazaRadarManager = root.AddChild("Radar")->AddComponent<StatePlazaRadarManager>();
  plaza->positionTextAsset = SlotAsset(STATE_PLAZA_SLOTS);

  // The camera, and the rig that the gestures move.
  const auto eye = root.AddChild("Main Camera");
  eye->SetPosition(FAR_OFFSET);
  eye->SetEuler(FAR_LOOK);
  const auto camera = eye->AddComponent<Camera>();
  camera->isMain = true;
  camera->fieldOfView = FAR_FIELD_OF_VIEW;
  camera->clear = Camera::Clear::Color;
  camera->backgroundColor = SKY;
  eye->AddComponent<CameraDirector>()->blendSeconds = CAMERA_BLEND_SECONDS;
  plaza->sceneCamera = camera;

  const auto rig = root.AddChild("CameraRig")->AddComponent<StatePlazaCameraManager>();
  rig->FarTargetTransform = rig->GetNode().AddChild("FarTarget");
  // The close-up: before the far camera, which is live while it is on.
  rig->NearTargetTransform = rig->GetNode().AddChild("NearTarget");
  const auto near = rig->GetNode().AddChild("NearCamera");
  rig->NearCamera = near->AddComponent<VirtualCamera>(NEAR_FIELD_OF_VIEW);
  rig->NearCamera->follow = rig->NearTargetTransform;
  rig->NearCamera->followOffset = NEAR_OFFSET;
  rig->NearCamera->aim = rig->NearTargetTransform;
  const auto far = rig->GetNode().AddChild("FarCamera");
  far->SetPosition(FAR_OFFSET);
  far->SetEuler(FAR_LOOK);
  rig->FarCamera = far->AddComponent<VirtualCamera>(FAR_FIELD_OF_VIEW);
  rig->FarCamera->follow = rig->FarTargetTransform;
  rig->FarCamera->followOffset = FAR_OFFSET;
  const auto hands = root.AddChild("Gestures");
  hands->AddComponent<TouchEventManager>();
  plaza->gestureRecognizerPersp = hands->AddComponent<GestureRecognizerPersp>();
  plaza->gestureRecognizerPersp->CameraManager = rig;
  plaza->gestureRecognizerPersp->sceneCamera = camera;

  // The sun, the park and the ground that taps land on.
  const auto sun = root.AddChild("Sun");
  sun->SetEuler({52, 200, 0});
  const auto light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xfff4e2);
  light->intensity = 0.95f;
  light->shadowStrength = 0.55f;
  const auto map = root.AddChild("Map")->AddComponent<MapController>();
  map->blockModel = Hidden(root.AddChild("Block"));
  BuildPlazaBlock(*map->blockModel);
  plaza->mapController = map;
  plaza->mapArea = MAP_AREA;
  // Morning, sunset and night.
  BuildPlazaTimeOfDay(scene, root, light, *camera,
                      map->blockModel->Find("Lamps")->GetComponent<MeshRenderer>()->SharedMaterial());
  const auto ground = root.AddChild("Ground")->AddComponent<BoxCollider>();
  ground->size = {400, 0.1f, 400};
  ground->center = {0, -0.05f, 0};

  // The characters.
  plaza->playerContainer = root.AddChild("Players");
  plaza->npcContainer = root.AddChild("Npcs");
  plaza->aiContainer = root.AddChild("AIRoles");
  const auto templates = Hidden(AddCanvas(root, "Templates"));
  const auto label = BuildNameTemplate(templates);
  const auto bubble = BuildBubbleTemplate(templates);
  const Ref<Node> characters = Hidden(root.AddChild("Characters"));
  plaza->playerTemplate = BuildCharacterTemplate<PlayerController>(*characters, "Friend", label, bubble)->GetNode();
  const auto own = BuildCharacterTemplate<MyPlayerController>(*characters, "Own", label, bubble);
  plaza->myPlayerTemplate = own->GetNode();
  plaza->npcTemplate = BuildCharacterTemplate<NpcController>(*characters, "Mascot", label,
                                                             BuildMascotBubbleTemplate(bubble, templates->GetNode()))
                           ->GetNode();
  plaza->aiTemplate = BuildCharacterTemplate<AIRoleController>(*characters, "AIRole", label, bubble)->GetNode();

  // The overlay.
  const auto overlay = AddCanvas(root, "Canvas");
  overlay->sortingOrder = 100;
  own->newbieGuide = BuildNewcomerHint(overlay);
  const auto entries = AddElement(overlay, "Entries", BottomBand(120, SAFE_BOTTOM + 16, MARGIN));
  plaza->inviteButton = AddOtherButton(entries, "InviteFriends", At(BottomLeft, {0, 0}, {312, 96}), "邀请好友");
  plaza->changeClothesButton = AddMainButton(entries, "ChangeClothes", At(BottomRight, {0, 0}, {312, 96}), "去换装");
  const auto backdrop = AddPlate(overlay, "LoadingBg", Fill(), Color::Hex(0xeaf4ff));
  AddGlow(backdrop, "Glow", Centred({640, 640}, {0, 80}), Color::White());
  plaza->loadingUI = AddSpinner(backdrop, "Spinner", Centred({88, 88}, {0, 80}));
  AddLabel(backdrop, "Text", Centred({400, 40}, {0, -10}), "正在进入广场…", CAPTION, QUIET_TEXT);
  plaza->loadingBg = ElementOf(backdrop);
}

}  // namespace Kivo
