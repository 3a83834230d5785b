// The layout of the scene "RoleMallScene", for a screen 750 wide: the avatar on its podium above the separator, with
// the header, the sex toggle and the step buttons over it, and the sheet of pages below.
#include "scenes/mall/mall_layout.h"

#include "kit/look/stage.h"
#include "kit/look/widgets.h"
#include "scenes/mall/card/card_layout.h"
#include "scenes/mall/clothes/clothes_layout.h"
#include "scenes/mall/face/face_layout.h"
#include "scenes/mall/outfits/outfits_layout.h"
#include "scenes/mall/role_mall_scene.h"
#include "scenes/mall/views/frame_layout.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

/// What the sheet of pages takes from the foot of the screen; the separator is its top.
constexpr float SHEET_HEIGHT = 660;
constexpr float MODE_TABS_HEIGHT = 96;
constexpr float STEP_BUTTON_SIDE = 72;
/// Three buttons and the two gaps between them.
constexpr float STEP_SIDES_WIDTH = 3 * STEP_BUTTON_SIDE + 2 * GAP;
const Vec2 PILL{152, 68};

/// The save and next buttons are pictures, so that their alpha alone shows whether they work.
std::shared_ptr<Sprite> DrawPill(const std::string& caption) {
  Sketch sketch(PILL, 2);
  sketch.Fill(Shape::RoundedBox(Rect::Between({0, 0}, PILL), PILL.y / 2), ACCENT);
  sketch.Write(caption, Aligned({.size = 28, .bold = true}, Center), Rect::Between({0, 0}, PILL), PAPER);
  return sketch.ToSprite();
}

Ref<GRoleMallFinishView> AddPillButton(const Parent& parent, std::string name, const std::string& caption) {
  const auto picture =
      AddPicture(parent, std::move(name), At(TopRight, {MARGIN, SAFE_TOP + 6}, PILL), DrawPill(caption));
  const auto button = MakeControl<Button>(picture);
  button->pressedTint = PRESSED_TINT;
  const auto view = Attach<GRoleMallFinishView>(button);
  view->button = button;
  return view;
}

}  // namespace

void BuildRoleMallScene(Scene& scene) {
  Node& root = *Node::Create("RoleMallScene");
  RoleMallScene& mall = *root.AddComponent<RoleMallScene>();

  Lighting::Of(scene).ambientColor = AMBIENT_LIGHT;
  const auto camera = AddStageCamera(root, BACKDROP_BOTTOM, 0.35f);
  AddBackdrop(root, camera);
  // The step buttons and the sex toggle are on one line below the header, so the avatar has the height down to the
  // sheet.
  AddFullLengthView(root, "View", HEADER_BOTTOM + 24, SHEET_HEIGHT + 12);
  AddKeyLight(root, "Light");
  AddPodium(root);
  mall.m_mallRoot = root.AddChild("Avatars");
  const auto shotLight = AddKeyLight(root, "ShotLight");
  shotLight->intensity = 0.6f;
  mall.m_shotLight = Hidden(shotLight)->GetNode();

  const auto canvas = AddCanvas(root, "Canvas");
  mall.m_backView = Attach<GRoleMallBackView>(AddHeader(canvas, "装扮"));
  mall.m_backView->button = mall.m_backView->GetNode().GetComponent<Button>();
  mall.m_finishView = AddPillButton(canvas, "Save", "保存");
  mall.m_save = mall.m_finishView->GetNode().GetComponent<Graphic>();
  mall.m_nextView = Hidden(AddPillButton(canvas, "Next", "下一步"));
  constexpr float TOOLS_TOP = HEADER_BOTTOM + 28;
  mall.m_sexView = AddSexView(canvas, "Sex", At(TopRight, {MARGIN, TOOLS_TOP}, Vec2(ICON_BUTTON_SIDE)));
  mall.m_sexView->iconImage->SetColor(ACCENT);
  const Vec2 stepsSize{STEP_SIDES_WIDTH, STEP_BUTTON_SIDE};
  const float stepsTop = TOOLS_TOP + (ICON_BUTTON_SIDE - STEP_BUTTON_SIDE) / 2;
  const auto steps = AddStepView(canvas, "Steps", At(TopLeft, {MARGIN, stepsTop}, stepsSize));
  mall.m_stepVC = Attach<GRoleStepViewController>(steps);
  mall.m_stepVC->m_stepView = steps;

  const auto sheet = AddSheet(canvas, "Sheet", SHEET_HEIGHT);
  mall.m_sepLineRT = AddElement(sheet, "Separator", TopBand(0));
  mall.m_modeView = AddModeView(sheet, "Modes", At(Top, {0, 28}, {SCREEN_WIDTH - 2 * MARGIN, MODE_TABS_HEIGHT - 16}));
  const auto pages = AddElement(sheet, "Pages", Fill(0, MODE_TABS_HEIGHT + 28, 0, 0));
  mall.m_OOTDVC = AddOutfitMode(pages, "OutfitPage", Fill(), SHEET_HEIGHT - MODE_TABS_HEIGHT - 28);
  mall.m_DIYVC = Hidden(AddClothesMode(pages, "ClothesPage", Fill()));
  // The face's close views keep clear of the step buttons too.
  mall.m_faceVC = Hidden(AddFaceMode(pages, "FacePage", Fill(), root, camera->GetNode().GetComponent<CameraDirector>(),
                                     TOOLS_TOP + ICON_BUTTON_SIDE + 12, SHEET_HEIGHT + 12));
  mall.m_cardVC = AddOutfitCard(root);

  const auto notices = AddCanvas(root, "Notices");
  notices->sortingOrder = 1;
  const auto mask = Hidden(AddPlate(notices, "Saving", Fill(), TEXT.WithAlpha(0.25f)));
  AddBusyCard(mask, "Busy", "正在保存");
  mall.m_loading = mask->GetNode();
}

}  // namespace Kivo
