// The avatars on the mall's podium under the header and the sex toggle; below the line that drags must stay above, a
// sheet with the motion and part inputs, the level of detail and the two avatar modes.
#include "devtools/mall_test/mall_test_layout.h"

#include "devtools/mall_test/role_mall_scene_test.h"
#include "kit/look/stage.h"
#include "kit/look/theme.h"
#include "kit/look/widgets.h"
#include "runtime/log/log.h"
#include "scenes/mall/views/frame_layout.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

// The sheet holds three rows. By RowTop the last one ends 48 + 3 * 88 + 2 * GAP = 312 + 2 * GAP
// below the sheet's top, so a fourth row needs this height looked at again, and with it the
// figure's view, which is given this height plus 12.
constexpr float SHEET_HEIGHT = 440;
constexpr float ROW_HEIGHT = 88;
constexpr float BUTTON_WIDTH = 200;
// What the button, one GAP and both margins leave of the screen's width, so a field and its button
// fill a row exactly.
constexpr float FIELD_WIDTH = SCREEN_WIDTH - 2 * MARGIN - GAP - BUTTON_WIDTH;

// Measured from the top of the sheet: row 0 is at 48, row 1 at 136 + GAP, row 2 at 224 + 2 * GAP.
float RowTop(int row) { return 48 + static_cast<float>(row) * (ROW_HEIGHT + GAP); }

Ref<TextField> AddNumberField(const Parent& sheet, std::string name, int row, std::string placeholder) {
  // `name` is copied here and moved only in the next statement; moving it already here would leave
  // the field without its name.
  const auto well =
      AddPlate(sheet, name + "Well", At(TopLeft, {MARGIN, RowTop(row)}, {FIELD_WIDTH, ROW_HEIGHT}), WELL, CELL_RADIUS);
  return AddTextField(well, std::move(name), Fill(28, 0, 28, 0), std::move(placeholder),
                      {.size = 30, .alignment = Left}, TEXT);
}

Ref<Button> AddRowButton(const Parent& sheet, std::string name, int row, std::string caption) {
  return AddMainButton(sheet, std::move(name), At(TopRight, {MARGIN, RowTop(row)}, {BUTTON_WIDTH, ROW_HEIGHT}),
                       std::move(caption));
}

// Both plates run the same ChangeMode, which flips the mode whichever of them is pressed.
Ref<GRoleTestView> AddModeView(const Parent& sheet, const Place& place) {
  const auto area = AddElement(sheet, "AvatarModes", place);
  const auto row = AddRow(area, "Modes", Fill(), GAP);
  const auto view = Attach<GRoleTestView>(area);
  const auto add = [&](std::string name, const std::string& caption) {
    // Two such plates and the GAP between them add up to the width of `place`, which therefore has
    // to carry a real width.
    const auto plate =
        AddPlate(row, std::move(name), Sized((place.sizeDelta.x - GAP) / 2, ROW_HEIGHT), ACCENT, CELL_RADIUS);
    AddLabel(plate, "Caption", Fill(), caption, HEADING, PAPER);
    // The handler outlives this function, so it takes its own Ref by value and nothing from the
    // enclosing lambda's references.
    MakeControl<Button>(plate)->onClick.Add(view, [view = Ref(view)] { view->ChangeMode(); });
    return plate;
  };
  view->faximBgImage = add("Faxim", "Faxim");
  view->dovrelBgImage = add("Dovrel", "Dovrel");
  return view;
}

}  // namespace

void BuildRoleMallSceneTest(Scene& scene) {
  Node& root = *Node::Create("RoleMallSceneTest");
  Lighting::Of(scene).ambientColor = AMBIENT_LIGHT;
  const auto camera = AddStageCamera(root, BACKDROP_BOTTOM, 0.35f);
  AddBackdrop(root, camera);
  AddFullLengthView(root, "View", HEADER_BOTTOM + 24, SHEET_HEIGHT + 12);
  const auto light = AddKeyLight(root, "MainLight");
  AddPodium(root);
  const Ref<Node> avatars = root.AddChild("Avatars");
  const auto canvas = AddCanvas(root, "Canvas");
  const auto back = Attach<GRoleMallBackView>(AddHeader(canvas, "商城测试"));
  back->button = back->GetNode().GetComponent<Button>();
  const auto sex = AddSexView(canvas, "Sex", At(TopRight, {MARGIN, HEADER_BOTTOM + 28}, Vec2(ICON_BUTTON_SIDE)));
  sex->iconImage->SetColor(ACCENT);

  const auto sheet = AddSheet(canvas, "Sheet", SHEET_HEIGHT);
  const auto animation = AddNumberField(sheet, "AnimationId", 0, "动作ID");
  const auto play = AddRowButton(sheet, "Play", 0, "播放");
  const auto part = AddNumberField(sheet, "PartId", 1, "部件ID");
  const auto change = AddRowButton(sheet, "ChangePart", 1, "换装");
  // Two halves and one GAP span the sheet between its margins, for the dropdown at the left and
  // the modes at the right.
  const float half = (SCREEN_WIDTH - 2 * MARGIN - GAP) / 2;
  // The index of the entry goes to ForceLod as it is, so the entries have to stay in the order of
  // the levels, from 0.
  const auto lod = AddDropdown(sheet, "Lod", At(TopLeft, {MARGIN, RowTop(2)}, {half, ROW_HEIGHT}),
                               {"LOD 0", "LOD 1", "LOD 2"}, {.fill = WELL, .ink = TEXT, .radius = CELL_RADIUS});
  const auto modes = AddModeView(sheet, At(TopRight, {MARGIN, RowTop(2)}, {half, ROW_HEIGHT}));
  // Needs both plates set, since it paints them at once. The callback only logs: the mode does not
  // reach the avatars here.
  modes->InitTestView(GRoleAvatarMode::Faxim, [](GRoleAvatarMode mode) {
    Log::d(GRoleTestView::TAG, mode == GRoleAvatarMode::Faxim ? "Faxim" : "Dovrel");
  });

  // The fields below must be set before the component's OnCreate and OnStart run: the first hangs
  // the runner node under m_mallRoot, the second hooks up the buttons and the dropdown.
  const auto mall = root.AddComponent<RoleMallSceneTest>();
  mall->m_sexView = sex;
  mall->m_backView = back;
  mall->MainLight = light;
  mall->m_mallRoot = avatars;
  mall->m_playButton = play;
  mall->m_animatorText = animation;
  mall->m_changeAvatarPartButton = change;
  mall->m_changeAvatarPartText = part;
  mall->m_LODDropdown = lod;
}

}  // namespace Kivo
