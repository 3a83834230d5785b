// The layout of the scene "Register".
#include "kit/look/stage.h"
#include "kit/look/widgets.h"
#include "scenes/register/layouts.h"
#include "scenes/register/picker/picker_layout.h"
#include "scenes/register/register.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

const Vec2 SWITCH_SIZE{288, 72};

/// A track with both genders on it, and a knob under the one that is chosen.
std::shared_ptr<Sprite> DrawGenderSwitch(Gender chosen) {
  struct Side {
    Gender gender;
    const char* name;
    Icon icon;
    Color color;
    float left;
  };
  constexpr float INSET = 6;
  // Half the track less the inset: 288 / 2 - 6 = 138 wide, and 72 - 12 = 60 high. The female knob
  // spans 6 to 144 and the male one 144 to 282, which leaves 6 at either end.
  const Vec2 knobSize(SWITCH_SIZE.x / 2 - INSET, SWITCH_SIZE.y - 2 * INSET);

  Sketch sketch(SWITCH_SIZE, 2);
  // A radius of half the height makes the ends of the track fully round.
  sketch.Fill(Shape::RoundedBox(Rect::Between({0, 0}, SWITCH_SIZE), SWITCH_SIZE.y / 2), TEXT.WithAlpha(0.06f));
  for (const Side& side : {Side{Gender::Female, "女生", Icon::Female, FEMALE, INSET},
                           Side{Gender::Male, "男生", Icon::Male, MALE, SWITCH_SIZE.x / 2}}) {
    const Rect knob{side.left, INSET, knobSize.x, knobSize.y};
    // Only the chosen side gets a knob, and it is filled before the icon and the name so that they
    // lie on top of it.
    if (side.gender == chosen) sketch.Fill(Shape::RoundedBox(knob, knob.height / 2), side.color);
    const Color ink = side.gender == chosen ? PAPER : QUIET_TEXT;
    // Icon and name share the knob side by side. On the female side, whose centre is at 75, the
    // icon is placed at 44, and the box for the name is moved 15 to the right, which puts its
    // centre at 90.
    sketch.Fill(IconShape(side.icon, knob.Center() - Vec2(31, 0), 28), ink);
    sketch.Write(side.name, {.size = 26, .bold = true}, {knob.x + 15, knob.y, knob.width, knob.height}, ink);
  }
  return sketch.ToSprite();
}

/// The two switches share their pictures.
struct GenderSwitches {
  // Drawn once, when the struct is made. The tabs hold shared pointers to the pictures, so these
  // live on after the struct is gone.
  std::shared_ptr<Sprite> male = DrawGenderSwitch(Gender::Male);
  std::shared_ptr<Sprite> female = DrawGenderSwitch(Gender::Female);

  Ref<RegisterGenderTab> Add(const Parent& parent, Alignment where, Vec2 inset) const {
    // Starts with the female picture, which agrees with the default gender of both the tab and
    // Register.
    const auto button = MakeControl<Button>(AddPicture(parent, "Gender", At(where, inset, SWITCH_SIZE), female));
    button->pressedTint = PRESSED_TINT;
    const auto tab = Attach<RegisterGenderTab>(button);
    // Must be set before the tab's OnStart, which subscribes to the button's clicks.
    tab->button = button;
    tab->maleSprite = male;
    tab->femaleSprite = female;
    return tab;
  }
};

// RegisterCommonButton looks for a Button on its own node when it is created, so it has to be
// attached to the button itself.
Ref<RegisterCommonButton> Common(const Ref<Button>& button) { return Attach<RegisterCommonButton>(button); }

void BuildFirstStep(Register& scene, const GenderSwitches& switches) {
  Node& step = *(scene.registerFirst = scene.GetNode().AddChild("FirstStep"));
  constexpr float SWITCH_INSET = 296;
  // The last argument is 296 + 72 = 368, the height of the switch's upper edge above the bottom.
  AddFullLengthView(step, "View", HEADER_BOTTOM + 40, SWITCH_INSET + SWITCH_SIZE.y);

  const auto canvas = AddCanvas(step, "Canvas");
  scene.register1BackButton = Common(AddHeader(canvas, "创建你的形象", "它将代表你和朋友们见面"));
  scene.registerFirstGenderTab = switches.Add(canvas, Bottom, {0, SWITCH_INSET});
  scene.suitRegisterCommonButton =
      Common(AddMainButton(canvas, "QuickPick", BottomButton(1), "快速选择形象", Icon::Sparkle));
  scene.udcRegisterCommonButton =
      Common(AddOtherButton(canvas, "Customise", BottomButton(0), "自定义形象", Icon::Pencil));
}

void BuildQuickStep(Register& scene, const GenderSwitches& switches) {
  // Hidden at first, in keeping with Register::m_isStepFourth, which starts as false. ShowStep
  // brings it up.
  Node& step = *(scene.registerFourth = Hidden(scene.GetNode().AddChild("QuickStep")));
  constexpr float SHEET_HEIGHT = 564;
  AddFullLengthView(step, "View", HEADER_BOTTOM, SHEET_HEIGHT);

  const auto canvas = AddCanvas(step, "Canvas");
  scene.register4BackButton = Common(AddHeader(canvas, "选择形象"));
  const auto sheet = AddSheet(canvas, "Sheet", SHEET_HEIGHT);
  AddLabel(sheet, "Heading", TopBand(SWITCH_SIZE.y, 28, MARGIN), "推荐穿搭", Aligned(HEADING, Left), TEXT);
  // The same inset of 28 and height of 72 as the heading's band put the two on one line.
  scene.registerFourthGenderTab = switches.Add(sheet, TopRight, {MARGIN, 28});
  // The picker takes 276 from 120 down, so it ends at 396 and leaves 168 of the sheet's 564 for
  // the confirm button.
  AddOutfitPicker(sheet, TopBand(OUTFIT_PICKER_HEIGHT, 120));
  scene.selectedSuitCommonButton = Common(AddMainButton(sheet, "Confirm", BottomButton(), "就选这套"));
}

}  // namespace

void BuildRegisterScene(Scene& scene) {
  Node& root = *Node::Create("Register");
  Register& signUp = *root.AddComponent<Register>();

  Lighting::Of(scene).ambientColor = AMBIENT_LIGHT;
  AddBackdrop(root, AddStageCamera(root, BACKDROP_BOTTOM, 0.35f));
  AddKeyLight(root, "Light");
  AddPodium(root);
  // CreateAvatar puts both avatars under this node.
  signUp.registerRoot = root.AddChild("Avatars");

  const GenderSwitches switches;
  // The two builders fill in the controls that Register::OnStart wires up, so they have to run
  // before it does.
  BuildFirstStep(signUp, switches);
  BuildQuickStep(signUp, switches);

  const auto notices = AddCanvas(root, "Notices");
  // Raised so that the busy cards lie over the canvases of both steps.
  notices->sortingOrder = 1;
  signUp.loadingUI = Hidden(AddBusyCard(notices, "Loading", "形象加载中"))->GetNode();
  signUp.savingUI = Hidden(AddBusyCard(notices, "Saving", "正在保存"))->GetNode();
}

}  // namespace Kivo
