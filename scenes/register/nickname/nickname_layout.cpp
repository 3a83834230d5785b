// The layout of the nickname entry.
#include "engine/core/format.h"
#include "kit/look/widgets.h"
#include "scenes/register/layouts.h"
#include "scenes/register/nickname/register_nickname.h"

namespace Kivo {

using namespace Ui;
using namespace Theme;

// OnStart uses the field and both buttons without a null check, so they have to be assigned here
// before it runs.
void BuildNickname(Node& root) {
  constexpr float HEIGHT = RegisterNickname::InputFieldAndBtnHeight;
  const auto nickname = Attach<RegisterNickname>(AddCanvas(root, "Canvas"));
  const auto panel = nickname->panel = AddSheet(nickname, "Panel", HEIGHT);
  panel->SetPivot({0.5f, 0.5f});
  // With the pivot in the middle, half the height (112 of 224) puts the lower edge on the canvas
  // foot; RisePastKeyboard keeps to the same rule.
  panel->SetAnchoredPosition({0, HEIGHT / 2});

  const auto head = AddElement(panel, "Head", TopBand(48, 30, MARGIN));
  AddLabel(head, "Heading", Fill(), "你的昵称", Aligned(HEADING, Left), TEXT);
  nickname->numberOfCharTxt = AddLabel(head, "Counter", Fill(), Format("0/{0}", RegisterNickname::MaxLimit),
                                       Aligned(CAPTION, Right), QUIET_TEXT);

  const auto line = AddElement(panel, "Line", TopBand(BUTTON_HEIGHT, 96, MARGIN));
  // The right inset leaves room for the Finish button, 160 wide, and a gap.
  const auto well = AddPlate(line, "Well", Fill(0, 0, 160 + GAP, 0), WELL, CELL_RADIUS);
  nickname->field = AddTextField<GInputField>(well, "Field", Fill(28, 0, 80, 0), "起个好听的名字", BODY, TEXT);
  // Transparent, so the tap area fills the 80 units that the field leaves free while only the
  // smaller icon shows.
  const auto clear = AddPlate(well, "Clear", At(Right, {0, 0}, {80, BUTTON_HEIGHT}), Color::Clear());
  nickname->clearButton = Attach<Button>(clear);
  nickname->clearButton->face = AddIcon(clear, "Icon", Sized(32, 32), Icon::Close, QUIET_TEXT);
  nickname->finishButton = AddMainButton(line, "Finish", At(Right, {0, 0}, {160, BUTTON_HEIGHT}), "完成");
}

}  // namespace Kivo
