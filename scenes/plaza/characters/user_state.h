// The bubble above a character that shows its latest state: text in a small pill or a big frame, or its pictures in
// a carousel, with a mark while it is unread. The form follows the camera's height: small from high up, big lower
// down. The character makes it from a template under its own canvas.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/plate.h"
#include "scenes/plaza/look/image_carousel.h"
#include "scenes/plaza/net/state_plaza_records.h"

namespace Kivo {

class UserState : public Component {
public:
  enum class BubbleType { Small = 0, Big = 1 };
  enum class StateType { None = 0, Text = 1, Image = 2 };

  static constexpr char TAG[] = "UserState LOG";
  /// Camera heights between which the form changes, and the one above which it is small.
  static constexpr float LOW_CAMERA = 7.2f;
  static constexpr float HIGH_CAMERA = 9.2f;
  static constexpr float SMALL_ABOVE = 8.4f;
  static constexpr float MAX_TEXT_WIDTH = 280;
  /// More than two lines of MAX_TEXT_WIDTH hold: the rest of a longer text is cut before it is laid out.
  static constexpr size_t MAX_SHOWN_CHARACTERS = 200;

  Ref<CanvasGroup> canvasGroup;
  Ref<CanvasGroup> canvasGroupSmall;
  Ref<CanvasGroup> canvasGroupBig;
  /// The big form's frame, with its background and pointer.
  Ref<Element> rtBubble;
  Ref<Plate> imgBubble;
  Ref<Plate> imgBubbleArrow;
  /// The text of a text state, small and big.
  Ref<Label> textState;
  Ref<Label> textStateSmall;
  Ref<ImageCarousel> imgState;
  Ref<Node> goUnreadSmall;
  Ref<Element> rtUnreadBig;
  Ref<Element> rtSighBig;
  Ref<Element> rtSighSmall;
  Ref<Element> rtBubbleSmall;
  /// Where a finger taps the bubble.
  Ref<Button> clickArea;
  bool isNpc = false;
  /// The small form's widest text: wider text ends in an ellipsis.
  float smallTextWidth = 168;

  void SetData(const std::optional<VelmorMediaModel>& media, const std::string& text);
  void SetImage(const std::vector<std::string>& imgPaths);
  /// Shows as much of the text as the bubble can, MAX_SHOWN_CHARACTERS at most.
  void SetText(const std::string& text);
  void SetNone();

  void ShowBubble();
  void TextFitter();
  void SwitchBubble(float cameraY);
  void ChangeImageSize(float size);

  void SetUnreadState(bool isUnread);
  void SetUnreadPosition();

  void SetBubbleSmall(bool shown);
  void SetSigh(bool shown);
  void SetBubbleColor();
  void SetTextColor();

  void SetActive(bool active);
  void SetPosition(const Vec3& pos);
  void SetBubbleClick(std::function<void()> action) { _onClickBubble = std::move(action); }
  void OnClickBubble() { CallIfSet(_onClickBubble); }
  void PlayBubbleAnim(bool isShow);
  void StopBubbleAnim();

  BubbleType GetBubbleType() const { return _bubbleType; }
  StateType GetStateType() const { return _stateType; }

protected:
  void OnCreate() override;
  void OnDestroy() override { StopBubbleAnim(); }

private:
  BubbleType _bubbleType = BubbleType::Small;
  StateType _stateType = StateType::None;
  std::optional<VelmorMediaModel> _media;
  std::function<void()> _onClickBubble;
  Tween m_sequence;
  Tween m_fadeSmall;
  Tween m_fadeBig;
  Tween m_fade;
};

}  // namespace Kivo
