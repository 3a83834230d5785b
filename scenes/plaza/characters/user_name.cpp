/*
 * Fills, colours, fades and places the name pill, and defines the free functions that pop, fade
 * and place a node, which the state bubble calls too. A handle passed in as `running` is killed
 * before the next animation is stored in it, so a new call takes over from the one before.
 */
#include "scenes/plaza/characters/user_name.h"

#include "engine/motion/easing.h"

namespace Kivo {
namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

void UserName::SetData(const std::string& userName, FriendType type) {
  textName->SetText(userName);
  TextStyle style = textName->Style();
  // Measured after the name is set. A name 90 wide gets a 90 x 40 box and no ellipsis; one 200
  // wide gets 138 x 40 and ends in an ellipsis.
  const float width = textName->PreferredWidth();
  style.ellipsis = width > MAX_NAME_WIDTH;
  textName->SetStyle(style);
  textName->GetElement().SetSize({std::min(width, MAX_NAME_WIDTH), NAME_HEIGHT});

  // An AI writes its own text and colour on the badge; a new friend keeps the badge's present ones
  // and adds the line.
  if (type == FriendType::AI) {
    imgIconText->SetText("AI");
    imgIcon->SetColor(Color::Hex(0x38c6b0));
    imgIcon->GetNode().SetActive(true);
    layout->paddingEnd = BADGE_PADDING;
  } else if (type == FriendType::NewFriend) {
    goLine->SetActive(true);
    imgIcon->GetNode().SetActive(true);
    layout->paddingEnd = BADGE_PADDING;
  }
  // Comes last, once the name's size and the end padding are set.
  layout->Arrange();
}

// The design's hues for each phase, deepened by day and at sunset, and on a pill that hides the ground: the park is
// pale by day and at sunset, and a name in a light tone on a nearly clear pill was lost on it.
void UserName::SetDarkMode(StatePlazaTimeType t) {
  switch (t) {
    case StatePlazaTimeType::Morning:
      textName->SetColor(Color::Hex(0x3e535c));
      background->SetColor(Color::White().WithAlpha(0.85f));
      break;
    case StatePlazaTimeType::Sunset:
      textName->SetColor(Color::Hex(0x7a4a2a));
      background->SetColor(Color::White().WithAlpha(0.85f));
      break;
    case StatePlazaTimeType::Evening:
      textName->SetColor(Color::Hex(0xd8d4e0));
      background->SetColor(Color::Black().WithAlpha(0.66f));
      break;
  }
}

void UserName::SetActive(bool active) {
  // A fade still running would overwrite the alpha set below at its next step. The node itself
  // stays active.
  m_fade.Kill();
  canvasGroup->alpha = active ? 1 : 0;
}

void UserName::DoFade(float targetValue) { FadeGroup(m_fade, *canvasGroup, targetValue, FADE_SECONDS); }

void UserName::SetPosition(const Vec3& pos) { PlaceAtScreenPoint(GetNode(), pos); }

void UserName::PlayBubbleAnim(bool isShow) { PlayPopAnimation(m_sequence, GetNode(), *canvasGroup, isShow); }

Tween PlayPopAnimation(Tween& running, Node& node, CanvasGroup& group, bool isShow) {
  constexpr float SECONDS = 0.3f;
  running.Kill();
  // The callbacks run after this function has returned, so they capture a Ref by value and not the
  // parameter.
  const Ref<CanvasGroup> target = &group;
  const auto fade = [target](float from, float to) {
    return Tween::Value(target, from, to, SECONDS, [target](float alpha) { target->alpha = alpha; })
        .Eased(Ease::InOutCubic);
  };
  if (isShow) {
    // A show starts from nothing, even when it interrupts a hide halfway.
    node.SetLocalScale(Vec3(0));
    group.alpha = 0;
    const Ref<Node> grown = &node;
    // Growing to 1.2 and fading in take 0.3 s side by side; settling back to 1 takes another 0.15
    // s, so a show lasts 0.45 s.
    running = Tween::Sequence(&node)
                  .Then(Tween::Scale(&node, Vec3(1.2f), SECONDS).Eased(Ease::InOutCubic).OnComplete([grown] {
                    Tween::Scale(grown, Vec3(1), 0.15f).Eased(Ease::InOutCubic);
                  }))
                  .With(fade(0, 1));
  } else {
    node.SetLocalScale(Vec3(1));
    group.alpha = 1;
    running =
        Tween::Sequence(&node).Then(Tween::Scale(&node, Vec3(0), SECONDS).Eased(Ease::InOutCubic)).With(fade(1, 0));
  }
  return running;
}

void FadeGroup(Tween& running, CanvasGroup& group, float target, float seconds, float delay) {
  running.Kill();
  const Ref<CanvasGroup> faded = &group;
  // The start is the alpha at the call, not at the end of the delay: a fade turned round at 0.4
  // goes on from 0.4 without a jump.
  running = Tween::Value(faded, group.alpha, target, seconds, [faded](float alpha) { faded->alpha = alpha; })
                .Eased(Ease::Linear)
                .Delayed(delay);
}

void PlaceAtScreenPoint(Node& element, const Vec3& screenPoint) {
  const Ref<Canvas> canvas = element.FindComponentAbove<Canvas>();
  // Without a canvas above there is no scale to convert pixels by, so the element stays where it
  // is.
  if (!canvas) return;
  const Vec2 point = canvas->FromPixels(Vec2(screenPoint));
  element.SetLocalPosition({point.x, point.y, 0});
}

}  // namespace Kivo
