// The post page: what the user writes above the avatar, and below it the motions to pick from and the character
// that the sign holds up. The chip of the motion that the host has set is marked.
#include "standin/host/pages/host_pages.h"

namespace Standin {
namespace {

using namespace Velmor;
using namespace Ui;

constexpr Color PICKED = Color::Hex(0xdcd9ff);
constexpr float MARGIN = 32;
/// Below the avatar, whose feet the host keeps at 32% of the screen's height, a little above the sheet.
constexpr float SHEET_HEIGHT = 400;

// Serves both rows. `motion` is the value that the host's call is compared with, and `name` is
// what the chip shows, so "emoji:smile" can appear as a word.
struct Choice {
  const char* motion;
  const char* name;
};
constexpr Choice MOTIONS[] = {{"100190", "举牌"}, {"100046", "欢呼"}, {"100040", "点赞"}, {"100059", "敬礼"}};
constexpr Choice CHARACTERS[] = {
    {"福", "福"}, {"赞", "赞"}, {"emoji:smile", "笑脸"}, {"emoji:heart", "爱心"}, {"emoji:sun", "太阳"}};

// Holds both rows of chips, each beside the value it stands for, so that a call can be matched
// without reading the labels.
class PostPage : public CallFollower {
public:
  std::vector<std::pair<std::string, Ref<Plate>>> chips;
  std::vector<std::pair<std::string, Ref<Plate>>> signs;

  // Recolours both rows in full on each call, so no earlier choice has to be remembered: "100046"
  // with "福" marks one chip in each row and clears the rest. A value that no chip has leaves its
  // row unmarked. A call with fewer than two arguments changes nothing.
  void Follow(const std::string& call, const Json::Array& arguments) override {
    if (call != "StateSingleAvatarNativeBridge.SetMotionId" || arguments.size() < 2) return;
    const std::string motion = arguments[0].AsString();
    for (const auto& [id, chip] : chips) {
      if (chip) chip->SetColor(id == motion ? PICKED : PALE);
    }
    const std::string sign = arguments[1].AsString();
    for (const auto& [text, chip] : signs) {
      if (chip) chip->SetColor(text == sign ? PICKED : PALE);
    }
  }
};

// Fixed sample content. The bar takes 60 to 148 from the top and the note 170 to 320, so a taller
// bar needs the note moved too.
void AddHeader(const Parent& canvas) {
  const auto bar = AddElement(canvas, "Bar", TopBand(88, 60, MARGIN));
  AddLabel(bar, "Cancel", At(Left, {0, 0}, {120, 60}), "取消", {.size = 30, .alignment = Left});
  AddLabel(bar, "Title", Fill(), "发布状态", {.size = 32, .bold = true});
  const auto publish = AddPlate(bar, "Publish", At(Right, {0, 0}, {128, 64}), ACCENT, Plate::ROUND);
  AddLabel(publish, "Text", Fill(), "发布", {.size = 28, .bold = true}, Color::White());
  const auto note = AddPlate(canvas, "Note", TopBand(150, 170, MARGIN), PALE, 28);
  AddLabel(note, "Text", Fill(28, 24, 28, 24), "今天也要元气满满！", {.size = 30, .alignment = TopLeft});
  // Nine is the length of the note's text above, written by hand, so the two must be changed
  // together.
  AddLabel(note, "Count", At(BottomRight, {24, 16}, {120, 32}), "9/60", {.size = 22, .alignment = Right}, GREY);
}

}  // namespace

void BuildPostPage(Node& root) {
  const auto canvas = AddCanvas(root, "Canvas");
  canvas->sortingOrder = 1;
  const auto page = root.AddComponent<PostPage>();
  AddHeader(canvas);

  // The plate is 40 higher than what is seen and starts 40 below the screen, which leaves 400 in
  // view and hides nearly all of the rounding at its lower corners.
  const auto sheet = AddPlate(canvas, "Sheet", BottomBand(SHEET_HEIGHT + 40, -40), Color::White(), 44);
  AddLabel(sheet, "Motions", TopBand(44, 32, MARGIN), "选个动作", {.size = 30, .bold = true, .alignment = Left});
  // Four chips of 156 and three gaps of 16 take 672 units, so a fifth motion needs narrower chips
  // or a wider row.
  const auto row = AddRow(sheet, "MotionRow", TopBand(96, 92, MARGIN), 16);
  for (const Choice& choice : MOTIONS) {
    const auto chip = AddPlate(row, choice.name, Sized(156, 96), PALE, 24);
    AddLabel(chip, "Text", Fill(), choice.name, {.size = 28});
    // Stored under the motion's id, not its caption, because Follow compares ids.
    page->chips.emplace_back(choice.motion, chip);
  }
  AddLabel(sheet, "Signs", TopBand(44, 216, MARGIN), "牌子上的字", {.size = 30, .bold = true, .alignment = Left});
  // Five chips of 110 and four gaps of 14 take 606 units. The row ends 344 below the sheet's top,
  // inside the 400 in view.
  const auto signs = AddRow(sheet, "SignRow", TopBand(72, 272, MARGIN), 14);
  for (const Choice& sign : CHARACTERS) {
    const auto chip = AddPlate(signs, sign.name, Sized(110, 72), PALE, Plate::ROUND);
    AddLabel(chip, "Text", Fill(), sign.name, {.size = 28});
    // For a sign, `motion` holds the text that the host sends as the second argument.
    page->signs.emplace_back(sign.motion, chip);
  }
}

}  // namespace Standin
