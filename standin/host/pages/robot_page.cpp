// The page on which a robot is created: a title above the revealed avatar, and a form below it.
#include "standin/host/pages/host_pages.h"

namespace Standin {
namespace {

using namespace Velmor;
using namespace Ui;

constexpr Color NIGHT = Color::Hex(0x171a3a);
constexpr Color MUTED = Color::Hex(0xa9addb);
constexpr Color GLASS = Color::White().WithAlpha(0.08f);
constexpr float MARGIN = 48;

// Three discs around one centre, each at 0.2 opacity. Where they overlap the colour builds up, to
// 0.36 under two and about 0.49 under all three, which makes the glow denser towards the middle.
void AddHalo(const Parent& canvas) {
  for (const float diameter : {720.0f, 600.0f, 480.0f}) {
    AddPlate(canvas, "Halo", At(Center, {0, 110}, Vec2(diameter)), ACCENT.WithAlpha(0.2f), Plate::ROUND);
  }
}

// Laid out from the screen's foot: the button takes 48 to 140, the traits 168 to 232 and the name
// 252 to 340. A change of one height means moving what stands above it.
void AddForm(const Parent& canvas) {
  const auto name = AddPlate(canvas, "Name", BottomBand(88, 252, MARGIN), GLASS, 28);
  // Caption and value fill the same box and stay apart only by their alignment.
  AddLabel(name, "Caption", Fill(32, 0, 32, 0), "名字", {.alignment = Left}, MUTED);
  AddLabel(name, "Value", Fill(32, 0, 32, 0), "小星", {.size = 30, .alignment = Right}, Color::White());

  const auto traits = AddRow(canvas, "Traits", BottomBand(64, 168), 18);
  for (const char* trait : {"开朗", "温柔", "博学", "幽默"}) {
    AddLabel(AddPlate(traits, "Trait", Sized(150, 64), GLASS, Plate::ROUND), "Caption", Fill(), trait, {.size = 26},
             MUTED);
  }
  AddButton(canvas, "Create", BottomBand(92, 48, MARGIN), "创建", {.fill = ACCENT});
}

}  // namespace

void BuildRobotPage(Node& root) {
  const auto canvas = AddCanvas(root, "Canvas");
  canvas->sortingOrder = -1;
  // Opaque and as large as the canvas, so it has to be added before the halo and the texts that
  // are drawn over it.
  AddPlate(canvas, "Night", Fill(), NIGHT);
  AddHalo(canvas);
  AddLabel(canvas, "Title", TopBand(70, 70), "创建 AI 伙伴", {.size = 46, .bold = true}, Color::White());
  AddLabel(canvas, "Subtitle", TopBand(40, 144), "用你的形象，做一个会聊天的分身", {.size = 26}, MUTED);
  AddForm(canvas);
}

}  // namespace Standin
