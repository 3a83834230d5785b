/*
 * Builds a canvas with one card, whose row holds three toggles made by AddChoice, and hands those
 * toggles to the GlobalQualitySettingUI attached to that row.
 */
#include "devtools/quality_scene.h"

#include "engine/ui/build.h"
#include "runtime/quality/global_quality_setting_ui.h"

namespace Kivo {
namespace {

using namespace Ui;

Ref<Toggle> AddChoice(const Parent& row, const std::string& name, const std::string& caption) {
  const TextStyle text{.size = 32, .bold = true};
  const auto toggle = MakeControl<Toggle>(AddPlate(row, name, Sized(180, 88), Color::Hex(0xeceef2), Plate::ROUND));
  AddLabel(toggle, "Caption", Fill(), caption, text);
  // The mark fills the whole toggle and hides the first caption, so it carries the same words
  // again in white.
  const auto mark = AddPlate(toggle, "Mark", Fill(), INK, Plate::ROUND);
  AddLabel(mark, "Caption", Fill(), caption, text, Color::White());
  toggle->mark = mark->GetNode();
  return toggle;
}

}  // namespace

void BuildQualityScene(Scene& /*scene*/) {
  const auto canvas = AddCanvas(nullptr, "QualityCanvas");
  AddPlate(canvas, "Backdrop", Fill(), Color::Hex(0xdfe3ea));
  const auto card = AddPlate(canvas, "Card", Sized(670, 280), Color::White(), 32);
  AddLabel(card, "Title", TopBand(60, 36), "画质设置", {.size = 40, .bold = true});
  const auto row = AddRow(card, "Levels", BottomBand(88, 48), 24);
  // The right side is evaluated first and its list from left to right, so the toggles are made in
  // reading order before the component is attached.
  Attach<GlobalQualitySettingUI>(row)->m_toggleGroup = {AddChoice(row, "Low", "流畅"), AddChoice(row, "Mid", "标准"),
                                                        AddChoice(row, "High", "高清")};
}

}  // namespace Kivo
