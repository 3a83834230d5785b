// One line of text that the user edits. What the host reports as typed goes to the field that has the focus: the one
// last tapped or given it, until its editing ends. Editing ends when the text is submitted, when a finger comes down
// anywhere outside the field, when another field takes the focus, and when the field is disabled. A cover of its scene
// ends its editing too, as the keyboard belongs to the page in front, but what was typed stays, and the field takes
// the focus back when it is shown again, unless another field has it by then. Positions count Unicode characters.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace Velmor {

class TextField : public Control, public ClickHandler, public DragHandler {
public:
  /// Given the text, the caret's position and a typed character: the character to insert, or 0 to refuse it.
  /// It must not change the field.
  using Validator = std::function<char32_t(const std::string& text, size_t position, char32_t added)>;

  /// Shows the text, aligned left. It fills its parent, within which it is shifted to keep the caret in view.
  Ref<Label> label;
  /// Shown while there is no text; may be none.
  Ref<Graphic> placeholder;
  /// A child of the label, anchored to its left edge; may be none.
  Ref<Graphic> caret;

  NotCopied<Validator> validator;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onSubmit;
  /// Raised when the field takes the focus, with its text; not again while it keeps it.
  Event<const std::string&> onSelect;
  /// Raised when the focus goes, with the text; after `onSubmit` when a submit ends it.
  Event<const std::string&> onEndEdit;

  std::string Text() const;
  /// Passes no validator and puts the caret at the end. Raises `onValueChanged` when it is a change.
  void SetText(const std::string& text);

  void Focus();
  bool HasFocus() const;
  /// Ends editing, when the field has the focus; a field that a cover took it from no longer takes it back.
  void EndEdit();

  void OnPointerDown(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  /// A press and a drag both move the caret.
  void OnDrag(const PointerEvent& event) override;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnLateFrame() override;

private:
  /// Whether a finger came down on something other than the field in this frame.
  bool WasTouchedOutside() const;
  void Type(const std::string& typed);
  void Insert(char32_t character);
  void DeleteBackwards();
  void MoveCaretTo(Vec2 screenPoint);
  float OffsetOf(size_t position) const;
  void Show();
  /// Held while the scene is covered, as its routines are: it ends if the field is switched off meanwhile.
  Routine FocusOnceShown();

  std::u32string m_text;
  size_t m_caret = 0;
  double m_blinkStart = 0;
  ListenerToken m_typing = ListenerToken::None;
  NotCopied<RoutineHandle> m_refocus;
};

}  // namespace Velmor
