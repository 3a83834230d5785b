// The nickname entry: a field that starts with the host's suggestion, a counter, and buttons to clear and to finish.
// It takes 36 units, of which an ASCII character is one and any other UTF-16 code unit two, and no spaces. Whoever
// instantiates the template listens to the field's `onSubmit`.
#pragma once

#include <string>

#include "engine/ui/text_field.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// A field whose caret no finger moves.
class GInputField : public TextField {
public:
  void OnPointerDown(const PointerEvent& /*event*/) override {}
  void OnDrag(const PointerEvent& /*event*/) override {}
};

/// Sits on its canvas.
class RegisterNickname : public Component {
public:
  static constexpr char TAG[] = "Register";
  static constexpr int MaxLimit = 36;
  /// Of the field with its buttons, in canvas units.
  static constexpr int InputFieldAndBtnHeight = 224;

  Ref<TextField> field;
  Ref<Label> numberOfCharTxt;
  Ref<Button> clearButton;
  Ref<Button> finishButton;
  /// Holds them all at its top, and is anchored by its middle to the foot of the canvas.
  Ref<Element> panel;

  /// In units.
  static int GetTransCharNum(const std::string& text);

protected:
  void OnStart() override;
  void OnFrame() override;

private:
  static int SingleCharTrans(char16_t singChar) { return singChar < 0x80 ? 1 : 2; }
  static char32_t OnValidateNicknameInput(const std::string& text, size_t charIndex, char32_t addedChar);

  /// The tap on the button ended the editing; the user goes on typing.
  void OnClearNicknameClicked() {
    field->SetText("");
    field->Focus();
  }
  void OnFinishBtnClicked() { field->onSubmit(field->Text()); }
  void OnNicknameChanged();
  void RisePastKeyboard();

  bool m_isAdapterKeyboard = false;
};

}  // namespace Kivo
