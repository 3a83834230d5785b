/*
 * Measures the nickname in units, holds typing to the limit and lifts the panel above an iPhone's
 * keyboard. The validator judges a character before it is added, and OnNicknameChanged then tidies
 * the text and refreshes the counter. OnFrame polls for the keyboard until the panel has risen
 * once.
 */
#include "scenes/register/nickname/register_nickname.h"

#include "engine/core/device.h"
#include "engine/core/world.h"
#include "engine/input/soft_keyboard.h"
#include "engine/io/encoding.h"
#include "engine/text/characters.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/log/log.h"

namespace Kivo {

// Two Chinese characters and "ab" make 2 + 2 + 1 + 1 = 6; an emoji stored as a surrogate pair
// makes 4.
int RegisterNickname::GetTransCharNum(const std::string& text) {
  int units = 0;
  for (const char16_t codeUnit : ToUtf16(text)) units += SingleCharTrans(codeUnit);
  return units;
}

void RegisterNickname::OnStart() {
  field->onValueChanged.Add(this, [this](const std::string&) { OnNicknameChanged(); });
  clearButton->onClick.Add(this, [this] { OnClearNicknameClicked(); });
  finishButton->onClick.Add(this, [this] { OnFinishBtnClicked(); });

  const auto suggestion = NativeBridge::Call<std::string>("LoginModule", "getThirdPartyNickName");
  if (!suggestion.empty()) field->SetText(suggestion);
  field->validator = OnValidateNicknameInput;
  field->Focus();
}

void RegisterNickname::OnFrame() {
  if (!m_isAdapterKeyboard && Device::Current().IsIPhone()) RisePastKeyboard();
}

char32_t RegisterNickname::OnValidateNicknameInput(const std::string& text, size_t /*charIndex*/, char32_t addedChar) {
  // At 35 units a letter still fits (36) and a Chinese character does not (37). The sum ignores
  // order, so appending gives the right count wherever the caret is.
  const bool fits = GetTransCharNum(text + ToUtf8(std::u32string(1, addedChar))) <= MaxLimit;
  return fits && addedChar != U' ' ? addedChar : 0;
}

void RegisterNickname::OnNicknameChanged() {
  if (GetTransCharNum(field->Text()) >= MaxLimit) {
    std::u32string text = ToUtf32(field->Text());
    std::erase_if(text, IsWhiteSpace);
    field->SetText(ToUtf8(text));
  }
  numberOfCharTxt->SetText(Format("{0}/{1}", GetTransCharNum(field->Text()), MaxLimit));
}

void RegisterNickname::RisePastKeyboard() {
  const int displayHeight = Screen::Current().viewHeight;
  const int screenHeight = Screen::Current().Height();
  const int drawnHeight = static_cast<int>(World::Service<SoftKeyboard>().height);
  // Multiplies first, since dividing the integers first could give 0: 1008 * 844 / 2532 = 336.
  // While the result is 0 the flag stays unset, and the next frame tries again.
  const int keyboardHeight = screenHeight == 0 ? 0 : drawnHeight * displayHeight / screenHeight;
  if (keyboardHeight <= 0) return;
  Log::d(TAG, "Start Adapter KeyboardHeight");
  m_isAdapterKeyboard = true;

  const float canvasHeight = GetNode().GetComponent<Element>()->Height();
  const float oldHeight = panel->Height();
  const float height =
      canvasHeight * static_cast<float>(keyboardHeight) / static_cast<float>(displayHeight) + InputFieldAndBtnHeight;
  // Growing the panel and centring it at half its height keeps its lower edge on the canvas foot:
  // 1688 * 336 / 844 + 224 = 896, centred at 448.
  panel->SetHeight(height);
  panel->SetAnchoredPosition({panel->AnchoredPosition().x, height / 2});
  Log::d(TAG,
         "Current KeyboardHeight:{0}, systemHeight:{1}, ScreenHeight:{2}, CanvasScaler:{3}, PanelHeight:{4}, PosY:{5}",
         keyboardHeight, displayHeight, screenHeight, canvasHeight, oldHeight, height / 2);
}

}  // namespace Kivo
