// The name pill that follows a character on the screen: the name, cut at 138 units, and a badge for a new friend or
// an AI. The character makes it from a template under its own canvas and places it each frame it moves.
#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/plate.h"
#include "engine/ui/row_layout.h"
#include "scenes/plaza/characters/plaza_types.h"

namespace Kivo {

class UserName : public Component {
public:
  static constexpr float MAX_NAME_WIDTH = 138;
  static constexpr float NAME_HEIGHT = 40;
  static constexpr float BADGE_PADDING = 11;

  /// Lines up the name, the line and the badge.
  Ref<RowLayout> layout;
  Ref<CanvasGroup> canvasGroup;
  Ref<Plate> background;
  Ref<Label> textName;
  /// Shown with the new-friend badge.
  Ref<Node> goLine;
  Ref<Plate> imgIcon;
  Ref<Label> imgIconText;

  /// A label is given its name and badge once; a later badge of `None` takes nothing away.
  void SetData(const std::string& userName, FriendType type);
  void SetDarkMode(StatePlazaTimeType t);
  void SetActive(bool active);
  void DoFade(float targetValue);
  /// At a point of the screen, in pixels.
  void SetPosition(const Vec3& pos);
  void PlayBubbleAnim(bool isShow);

private:
  Tween m_sequence;
  Tween m_fade;
};

/// The show and hide animations that the label and the bubble share: a pop to 1.2 and back, or a shrink to nothing,
/// fading as they go.
Tween PlayPopAnimation(Tween& running, Node& node, CanvasGroup& group, bool isShow);
/// Fades a group's alpha, stopping the fade before.
void FadeGroup(Tween& running, CanvasGroup& group, float target, float seconds, float delay = 0);

/// Puts an element of an overlay canvas at a point of the screen, in pixels.
void PlaceAtScreenPoint(Node& element, const Vec3& screenPoint);

}  // namespace Kivo
