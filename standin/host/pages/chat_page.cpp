// The chat window: a title, messages, and an input panel, with the pair's room between the last two.
#include "engine/core/device.h"
#include "engine/motion/tween.h"
#include "standin/host/pages/host_pages.h"

namespace Standin {
namespace {

using namespace Velmor;
using namespace Ui;

constexpr Color PAPER = Color::Hex(0xeef0f8);
constexpr float MARGIN = 28;
constexpr float TITLE_HEIGHT = 128;
constexpr float INPUT_HEIGHT = 112;
constexpr float BUBBLE_HEIGHT = 76;
// Leaves 20 units between two bubbles of 76.
constexpr float BUBBLE_STEP = 96;

// The shares of the screen's height that the pair takes, and how long it takes to change between them.
constexpr float FULL_BAND = 0.29f;
// About 0.203 of the height, against 0.29 in full.
constexpr float REDUCED_BAND = 0.7f * FULL_BAND;
constexpr float SLIDE_SECONDS = 0.2f;

struct Message {
  bool isOwn;
  const char* text;
};

/// The newest first.
constexpr Message MESSAGES[] = {
    {true, "好，那就周六见！"},  {false, "记得带上相机"},     {false, "下午三点，老地方集合"},
    {true, "有空！想去哪儿？"},  {false, "这个周末有空吗？"}, {true, "沙发是我挑的，不错吧"},
    {false, "我们的小窝变样啦"},
};

// Stacks the bubbles upwards from the list's foot: the newest sits at 14, the next at 110, and so
// on. Older ones may run out at the top, as nothing here scrolls. Each bubble is as wide as its
// text plus a margin on both sides, so the text has to be measured before the plate is made.
void AddMessages(const Parent& list) {
  const TextStyle style{.size = 30};
  float bottom = 14;
  for (const auto& [isOwn, text] : MESSAGES) {
    const Vec2 size(PreferredTextWidth(text, style) + 2 * MARGIN, BUBBLE_HEIGHT);
    const auto bubble = AddPlate(list, "Bubble", At(isOwn ? BottomRight : BottomLeft, {MARGIN, bottom}, size),
                                 isOwn ? ACCENT : Color::White(), 28);
    AddLabel(bubble, "Text", Fill(), text, style, isOwn ? Color::White() : INK);
    bottom += BUBBLE_STEP;
  }
}

void AddTitle(const Parent& canvas) {
  const auto bar = AddPlate(canvas, "Title", TopBand(TITLE_HEIGHT), Color::White());
  AddLabel(bar, "Back", At(Left, {MARGIN, 0}, {48, 64}), "←", {.size = 40});
  AddLabel(bar, "Name", Fill(), "米娅", {.size = 36, .bold = true});
  AddLabel(bar, "More", At(Right, {MARGIN, 0}, {48, 64}), "…", {.size = 40});
}

void FurnishPanel(const Parent& panel) {
  const auto field = AddPlate(panel, "Field", At(TopLeft, {MARGIN, 20}, {550, 72}), PALE, Plate::ROUND);
  AddLabel(field, "Hint", Fill(MARGIN, 0, 0, 0), "说点什么…", {.alignment = Left}, GREY);
  AddButton(panel, "Send", At(TopRight, {MARGIN, 20}, {124, 72}), "发送", {.fill = ACCENT, .text = {.bold = true}});

  // The rows of motions start at 124, below the input field, and the second at 282: 140 for a row
  // and 18 between, the same gap as inside a row.
  float top = INPUT_HEIGHT + 12;
  // The first list fixes the array's type and length for the second. A longer second list would
  // not compile, and a shorter one would be filled up with null captions.
  for (const auto& captions : {std::array{"打招呼", "比心", "欢呼", "跳舞"}, {"戳一戳", "点赞", "敬礼", "转圈"}}) {
    const auto row = AddRow(panel, "Motions", TopBand(140, top), 18);
    for (const char* caption : captions) {
      AddLabel(AddPlate(row, "Motion", Sized(160, 140), PALE, 28), "Caption", Fill(), caption);
    }
    top += 158;
  }
}

// Moves two edges together: the top of the panel and the foot of the messages. The strip left
// between them is where the pair is seen.
class ChatPage : public CallFollower {
public:
  Ref<Element> list;
  Ref<Element> panel;

  // Needs two numbers: the size, where 2 means reduced, and the panel's height in view pixels. In
  // a view 1000 high, the arguments 2 and 400 put the panel's top at 0.4 and the messages' foot at
  // 0.603; another size puts that foot at 0.69.
  void Follow(const std::string& call, const Json::Array& arguments) override {
    if (call != "AIOLoader.ChangeAvatarSize") return;
    const auto panelShare = static_cast<float>(arguments[1].AsDouble() / Screen::Current().viewHeight);
    const Vec2 tops(panelShare, panelShare + (arguments[0].AsInt64() == 2 ? REDUCED_BAND : FULL_BAND));
    // An earlier slide must stop first, or both would set the same anchors. The new one starts
    // from where the edges stand now, so an interrupted slide goes on without a jump.
    Tween::KillAll(this);
    Tween::Value(this, Vec2(panel->AnchorMax().y, list->AnchorMin().y), tops, SLIDE_SECONDS,
                 [this](Vec2 now) { Arrange(now.x, now.y); });
  }

  /// In shares of the screen's height.
  void Arrange(float panelTop, float bandTop) {
    panel->SetAnchors({0, 0}, {1, panelTop});
    list->SetAnchors({0, bandTop}, {1, 1});
  }
};

}  // namespace

void BuildChatPage(Node& root) {
  // The paper lies behind the room, at the far end of what the scene's camera sees.
  const auto behind = AddCanvas(root, "Behind", Camera::Main());
  behind->planeDistance = 0.95f * behind->camera->farClip;
  behind->sortingOrder = -1;
  // It covers the whole screen, so it must let touches through to the room.
  AddPlate(behind, "Paper", Fill(), PAPER)->takesHits = false;

  const auto canvas = AddCanvas(root, "Canvas");
  const auto page = root.AddComponent<ChatPage>();
  page->list = AddElement(canvas, "Messages", Fill());
  AddMessages(page->list);
  page->panel = ElementOf(AddPlate(canvas, "Panel", Fill(), Color::White()));
  FurnishPanel(page->panel);
  AddTitle(canvas);
  // Comes after both elements are set, since it uses them. With the panel's top at 0, its contents
  // hang below the screen until the first ChangeAvatarSize.
  page->Arrange(0, FULL_BAND);
}

}  // namespace Standin
