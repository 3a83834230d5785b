/*
 * Chooses what the bubble shows and in which of its two forms, and sizes the frames to the
 * content. SetImage and SetText record the state type before ShowBubble, which reads it to pick
 * the form; SwitchBubble changes the form later as the camera's height changes. TextFitter and
 * ChangeImageSize both end by placing the unread mark, since its place derives from the big
 * frame's size. The whole bubble's alpha is on canvasGroup and each form has its own, so a pop and
 * a cross-fade can run together.
 */
#include "scenes/plaza/characters/user_state.h"

#include "engine/io/json.h"
#include "runtime/bridge/host_texts.h"
#include "runtime/log/log.h"
#include "scenes/plaza/characters/user_name.h"
#include "scenes/plaza/scene/player_model.h"

namespace Kivo {
namespace {

constexpr float SWITCH_SECONDS = 0.2f;
/// The frame around a text box, and around a picture.
constexpr Vec2 TEXT_FRAME{88, 78};
constexpr float PICTURE_FRAME = 78;
const Color NPC_BUBBLE = *Color::Parse("#8450F6FF");

}  // namespace

void UserState::OnCreate() {
  // The stored action is looked up at each tap, so SetBubbleClick may come later or replace it.
  if (clickArea) clickArea->onClick.Add(this, [this] { OnClickBubble(); });
}

void UserState::SetData(const std::optional<VelmorMediaModel>& media, const std::string& text) {
  _media = media;
  // Pictures win over text, and a video's thumb over the images. Media with neither counts as no
  // media, and the text decides.
  if (!media || (media->imageThumbUrls.empty() && media->videoThumb.empty())) {
    if (text.empty()) {
      SetNone();
    } else {
      SetText(text);
    }
    return;
  }
  SetImage(!media->videoThumb.empty() ? std::vector{media->videoThumb} : media->imageThumbUrls);
}

void UserState::SetImage(const std::vector<std::string>& imgPaths) {
  Log::i(TAG, "SetImage {0}", ToJson(imgPaths));
  if (imgState->GetImagePath() == imgPaths) return;
  imgState->ReleaseTexture();
  _stateType = StateType::Image;
  ShowBubble();
  imgState->GetNode().SetActive(true);
  textState->GetNode().SetActive(false);
  imgState->Init(imgPaths);
}

void UserState::SetText(const std::string& whole) {
  const std::string text = FitHostText(whole, MAX_SHOWN_CHARACTERS, "A state's text");
  Log::i(TAG, "SetText {0}", text);
  imgState->ReleaseTexture();
  _stateType = StateType::Text;
  ShowBubble();
  imgState->GetNode().SetActive(false);
  textState->GetNode().SetActive(true);
  // Both labels get the text whichever form is shown, so SwitchBubble can cross-fade without
  // filling the other one first.
  textState->SetText(text);
  textStateSmall->SetText(text);
  TextFitter();
}

void UserState::SetNone() {
  Log::i(TAG, "SetNone");
  // In this state SwitchBubble does nothing, so _bubbleType keeps the form chosen last and the
  // next text opens in it.
  _stateType = StateType::None;
  textState->SetText("");
  textStateSmall->SetText("");
  canvasGroupSmall->GetNode().SetActive(false);
  canvasGroupBig->GetNode().SetActive(false);
}

void UserState::ShowBubble() {
  const auto show = [](const Ref<CanvasGroup>& group, bool shown) {
    group->GetNode().SetActive(shown);
    // An earlier cross-fade may have left this form at alpha 0, and switching its node on would
    // not bring it back.
    if (shown) group->alpha = 1;
  };
  // Pictures have no small form: they take the big one whatever _bubbleType says.
  if (_bubbleType == BubbleType::Big || _stateType == StateType::Image) {
    show(canvasGroupSmall, false);
    show(canvasGroupBig, true);
  } else if (_stateType == StateType::Text) {
    show(canvasGroupSmall, true);
    show(canvasGroupBig, false);
  }
}

void UserState::TextFitter() {
  TextStyle style = textState->Style();
  const float width = textState->PreferredWidth();
  Vec2 box;
  // One unit of tolerance: a text 280.6 wide still counts as one line. A text 300 wide gets a 280
  // x 72 box, twice the height of one line, and a 368 x 150 frame; one 100 wide gets 100 x 36 and
  // a 188 x 114 frame.
  if (width - MAX_TEXT_WIDTH > 1) {
    style.ellipsis = true;
    style.alignment = Alignment::Left;
    box = {MAX_TEXT_WIDTH, 72};
  } else {
    style.ellipsis = false;
    style.alignment = Alignment::Center;
    box = {std::max(width, 32.0f), 36};
  }
  textState->SetStyle(style);
  textState->GetElement().SetSize(box);
  rtBubble->SetSize(box + TEXT_FRAME);

  // The small form shows the beginning of the text on one line.
  TextStyle small = textStateSmall->Style();
  const float smallWidth = textStateSmall->PreferredWidth();
  small.ellipsis = smallWidth > smallTextWidth;
  textStateSmall->SetStyle(small);
  // smallTextWidth must not be below 32, or std::clamp has no defined result. With the default of
  // 168 the text box is 32 to 168 wide, and the small bubble 72 to 208.
  textStateSmall->GetElement().SetWidth(std::clamp(smallWidth, 32.0f, smallTextWidth));
  rtBubbleSmall->SetWidth(textStateSmall->GetElement().Width() + 40);
  SetUnreadPosition();
}

void UserState::SwitchBubble(float cameraY) {
  const float height = std::clamp(cameraY, LOW_CAMERA, HIGH_CAMERA);
  // A height of exactly 8.4 is still big.
  const BubbleType wanted = height > SMALL_ABOVE ? BubbleType::Small : BubbleType::Big;
  if (_stateType == StateType::Image) {
    _bubbleType = wanted;
    // A cross-fade begun while a text was shown would go on changing the alphas set below.
    m_fadeSmall.Kill();
    m_fadeBig.Kill();
    canvasGroupSmall->GetNode().SetActive(false);
    canvasGroupBig->GetNode().SetActive(true);
    canvasGroupBig->alpha = 1;
    // The picture shrinks as the camera rises: 148 at 7.2, 112 at 8.4 and 88 at 9.2. The clamp
    // above keeps it within these ends.
    ChangeImageSize(148 - 30 * (height - LOW_CAMERA));
  } else if (_stateType == StateType::Text && wanted != _bubbleType) {
    _bubbleType = wanted;
    // Both nodes must be on for the cross-fade; afterwards the form that left stays on at alpha 0.
    canvasGroupSmall->GetNode().SetActive(true);
    canvasGroupBig->GetNode().SetActive(true);
    const bool toBig = wanted == BubbleType::Big;
    // The old form goes out in 0.2 s, and the new one waits that long before it comes in, so a
    // switch takes 0.4 s. Each form has its own handle, so a switch back stops both fades and goes
    // on from the alphas reached.
    FadeGroup(toBig ? m_fadeSmall : m_fadeBig, toBig ? *canvasGroupSmall : *canvasGroupBig, 0, SWITCH_SECONDS);
    FadeGroup(toBig ? m_fadeBig : m_fadeSmall, toBig ? *canvasGroupBig : *canvasGroupSmall, 1, SWITCH_SECONDS,
              SWITCH_SECONDS);
  }
}

void UserState::ChangeImageSize(float size) {
  if (PlayerModel::IsRadar) canvasGroupBig->GetNode().SetLocalScale({0.7f, 0.7f, 0});
  imgState->ChangeSize(size);
  rtBubble->SetSize(Vec2(size + PICTURE_FRAME));
  SetUnreadPosition();
}

void UserState::SetUnreadState(bool isUnread) {
  goUnreadSmall->SetActive(isUnread);
  rtUnreadBig->GetNode().SetActive(isUnread);
  SetUnreadPosition();
}

void UserState::SetUnreadPosition() {
  // A hidden mark isn't moved. SetUnreadState switches it on before it calls this, so it takes up
  // any size the frame got meanwhile.
  if (!rtUnreadBig->GetNode().IsSwitchedOn()) return;
  // Half the frame's size less a fixed inset: a 188 x 114 frame puts the mark at (59, 29).
  rtUnreadBig->SetAnchoredPosition({rtBubble->Width() * 0.5f - 35, rtBubble->Height() * 0.5f - 28});
}

void UserState::SetBubbleSmall(bool shown) { rtBubbleSmall->GetNode().SetActive(shown); }

void UserState::SetSigh(bool shown) {
  rtSighBig->GetNode().SetActive(shown);
  rtSighSmall->GetNode().SetActive(shown);
}

// Reads isNpc at the call; changing the flag recolours nothing. SetTextColor must follow the same
// flag, or the text could end up white on white.
void UserState::SetBubbleColor() {
  const Color color = isNpc ? NPC_BUBBLE : Color::White();
  imgBubble->SetColor(color);
  imgBubbleArrow->SetColor(color);
}

void UserState::SetTextColor() {
  const Color color = isNpc ? Color::White() : Color::Black();
  textState->SetColor(color);
  textStateSmall->SetColor(color);
}

void UserState::SetActive(bool active) {
  m_fade.Kill();
  canvasGroup->alpha = active ? 1 : 0;
}

void UserState::SetPosition(const Vec3& pos) { PlaceAtScreenPoint(GetNode(), pos); }

void UserState::PlayBubbleAnim(bool isShow) { PlayPopAnimation(m_sequence, GetNode(), *canvasGroup, isShow); }

void UserState::StopBubbleAnim() {
  // With no pop running, scale and alpha are left alone, so a bubble hidden by SetActive stays
  // hidden. A pop cut short, even a hide, ends fully shown at normal size.
  if (!m_sequence.IsPlaying()) return;
  m_sequence.Kill();
  GetNode().SetLocalScale(Vec3(1));
  canvasGroup->alpha = 1;
}

}  // namespace Kivo
