// The profile page: its owner's name over the scene, and a card that slides down as the page is pulled.
#include "standin/host/pages/host_pages.h"

namespace Standin {
namespace {

using namespace Velmor;
using namespace Ui;

constexpr float MARGIN = 40;
constexpr float CARD_RADIUS = 44;
/// Until the host has said where the card rests.
constexpr float FIRST_RATIO = 0.36f;

/// A line of text that begins at the parent's margin.
Ref<Label> AddLine(const Parent& parent, std::string name, float top, std::string text, TextStyle style,
                   const Color& color = INK) {
  // Replaces whatever alignment the caller gave. The band is one and a half times the text size:
  // the owner's name, at 56, gets 84 units and ends at 194, just above the account line at 196.
  style.alignment = Left;
  return AddLabel(parent, std::move(name), TopBand(style.size * 1.5f, top, MARGIN), std::move(text), style, color);
}

void AddFigures(const Parent& card) {
  const auto row = AddRow(card, "Figures", TopBand(110, 56), 0);
  // Only the first pair names its type, and the others follow it. The cells of 172 stand without
  // gaps, 688 in all, and each caption is also its node's name.
  for (const auto& [number, caption] : {std::pair("128", "好友"), {"36", "状态"}, {"12", "穿搭"}, {"2.4k", "获赞"}}) {
    const auto cell = AddElement(row, caption, Sized(172, 110));
    AddLabel(cell, "Number", TopBand(60), number, {.size = 40, .bold = true});
    AddLabel(cell, "Caption", BottomBand(44), caption, {.size = 24}, GREY);
  }
}

// The buttons are pinned to opposite margins, so the gap between them is what remains of the
// card's width after 730 units.
void AddButtons(const Parent& card) {
  AddButton(card, "Message", At(TopLeft, {MARGIN, 200}, {325, 88}), "发消息", {.fill = ACCENT});
  AddButton(card, "Room", At(TopRight, {MARGIN, 200}, {325, 88}), "去小窝", {.fill = PALE, .ink = INK});
}

void AddStates(const Parent& card) {
  struct State {
    const char* text;
    const char* time;
    uint32_t color;
  };
  constexpr State STATES[] = {
      {"今天的晚霞是橘子味的", "2 小时前", 0xffc9a8},
      {"周末去海边，有人一起吗", "昨天", 0xa8d8ff},
      {"新穿搭已上线", "3 天前", 0xd5c6ff},
  };
  AddLine(card, "Heading", 330, "最近状态", {.size = 30, .bold = true});
  // The rows start at 396, 538 and 680: each is 124 high with 18 below it.
  float top = 396;
  for (const State& state : STATES) {
    const auto row = AddPlate(card, "State", TopBand(124, top, MARGIN), PALE, 28);
    AddPlate(row, "Picture", At(Right, {20, 0}, {84, 84}), Color::Hex(state.color), 20);
    AddLine(row, "Text", 20, state.text, {.size = 28});
    AddLine(row, "Time", 66, state.time, {.size = 22}, GREY);
    top += 142;
  }
}

// Follows the host's calls in two ways: heights move the card, and a change of avatar rewrites the
// owner's two lines. Its three references must be set before the first call arrives.
class ProfileCard : public CallFollower {
public:
  Ref<Element> card;
  Ref<Label> name;
  Ref<Label> account;

  void Follow(const std::string& call, const Json::Array& arguments) override {
    if (call == "UserCenterBridge.SetAvatarHeight" || call == "UserCenterBridge.SetUIHeight") {
      // Both height calls end here, so the later one decides. The ratio is the distance from the
      // screen's top to the card's, and a larger one moves the card down.
      SlideTo(static_cast<float>(arguments[0].AsDouble()));
    } else if (call == "UserCenterBridge.InitAvatarNew") {
      // The first argument is the user and the second the identity, and both must be present.
      ShowOwner(arguments[0].AsUint64(), arguments[1].AsUint64());
    } else if (call == "MotionCaptureBridge.LoadTuvik") {
      // This call's own arguments are not read: the identity alone decides what is shown.
      ShowOwner(0, MASCOT);
    }
  }

  /// The card is a screen high, and its lower corners are never seen.
  void SlideTo(float heightRatio) { card->SetAnchors({0, -heightRatio}, {1, 1 - heightRatio}); }

private:
  static constexpr uint64_t MASCOT = 1;
  static constexpr uint64_t EXTERNAL = 2;

  // Identity is tested before the user, because the mascot comes with user 0, which would
  // otherwise read as one's own page. Other users get a sample name by parity: 7 shows "阿澈" and
  // "ID 7", while 8 shows "米娅" and "ID 8".
  void ShowOwner(uint64_t user, uint64_t identity) {
    if (identity == MASCOT) return Show("Tuvik", "官方助手");
    if (identity == EXTERNAL) return Show("小星", "AI 伙伴");
    if (user == 0) return Show("我", "我的主页");
    Show(user % 2 == 1 ? "阿澈" : "米娅", "ID " + std::to_string(user));
  }

  void Show(std::string owner, std::string detail) {
    name->SetText(std::move(owner));
    account->SetText(std::move(detail));
  }
};

}  // namespace

void BuildProfilePage(Node& root) {
  const auto canvas = AddCanvas(root, "Canvas");
  canvas->sortingOrder = 1;
  const auto follower = root.AddComponent<ProfileCard>();
  // Both lines stay empty until a call says whose page it is.
  follower->name = AddLine(canvas, "Name", 110, "", {.size = 56, .bold = true});
  follower->account = AddLine(canvas, "Account", 196, "", {.size = 26}, INK.WithAlpha(0.6f));

  const auto card = AddPlate(canvas, "Card", Fill(), Color::White(), CARD_RADIUS);
  AddGrip(card);
  AddFigures(card);
  AddButtons(card);
  AddStates(card);
  follower->card = ElementOf(card);
  // Needs `card` to be set. At 0.36 the anchors run from -0.36 to 0.64, so the card's top lies 36%
  // below the screen's top.
  follower->SlideTo(FIRST_RATIO);
}

}  // namespace Standin
