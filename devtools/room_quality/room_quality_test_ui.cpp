/*
 * Shows the room's quality switches as rows of buttons and edits them in _settings, a copy that
 * the panel owns. A press changes only this copy; the room gets it through RoomSceneBridge when
 * "Refresh" or "Reset" is pressed. The sample count is held twice, as a value in _settings and as
 * an index into _msaaQualities for the button's text, so code that changes one must change the
 * other.
 */
#include "devtools/room_quality/room_quality_test_ui.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/format.h"
#include "scenes/room/room_scene_bridge.h"

namespace Kivo {
namespace {

/// The screen for which the skin's sizes are drawn: larger screens get larger text.
constexpr float LAID_OUT_FOR = 750;

}  // namespace

RoomQualityTestUI::RoomQualityTestUI()
    : _msaaQualityIndex(GetMsaaQualityIndex(Quality::Current().Settings().samples)) {}

// A count of 4 gives index 2; a count that is not listed, such as 3, gives 0, so the result is
// always a valid index.
int RoomQualityTestUI::GetMsaaQualityIndex(int count) {
  const auto found = std::ranges::find(_msaaQualities, count);
  return found == _msaaQualities.end() ? 0 : static_cast<int>(found - _msaaQualities.begin());
}

std::shared_ptr<Texture> RoomQualityTestUI::MakeTexture(int width, int height, const Color& color) {
  auto texture = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, Color32::From(color));
  }
  return texture;
}

// The member pointer lets one method serve every flag. The text is built before the flip, so the
// new state shows from the next pass on.
void RoomQualityTestUI::Switch(ImmediateUi& ui, const std::string& prefix, bool RoomQualitySettings::* flag) {
  if (ui.Button(prefix + GetSwitchDesc(_settings.*flag))) _settings.*flag = !(_settings.*flag);
}

void RoomQualityTestUI::OnImmediate(ImmediateUi& ui) {
  const float width = ui.ScreenSize().x;
  const float height = ui.ScreenSize().y;
  // The skin is rebuilt only in the layout pass, so the passes that follow use the sizes it was
  // laid out with. A screen 1500 wide gives a scale of 2.
  if (ui.CurrentPass() == ImmediateUi::Pass::Layout) skin = ImmediateSkin::Default(width / LAID_OUT_FOR);
  ui.BeginArea({30, 0.15f * height, width - 100, height - 200});
  // A copy, so that the changes below leave the skin's own box as it was.
  ImmediateStyle box = ui.Skin().box;
  box.texture = _bgTexture;
  box.fill = Color::White();
  ui.BeginColumn(&box);
  ui.Label("");

  ui.BeginRow();
  Switch(ui, "HDR: ", &RoomQualitySettings::EnableHDR);
  Switch(ui, "OcclusionCulling: ", &RoomQualitySettings::EnableOcclusionCulling);
  Switch(ui, "MSAA: ", &RoomQualitySettings::EnableMSAA);
  if (ui.Button(Format("MSAAQuality: {0}", _msaaQualities[_msaaQualityIndex]))) {
    // Steps through 1, 2, 4 and 8 and wraps: after index 3, (3 + 1) % 4 is 0. The cast below needs
    // MsaaQuality's values to equal the sample counts.
    _msaaQualityIndex = (_msaaQualityIndex + 1) % static_cast<int>(_msaaQualities.size());
    _settings.MSAAQuality = static_cast<MsaaQuality>(_msaaQualities[_msaaQualityIndex]);
  }
  ui.EndRow();
  ui.Label("");

  ui.BeginRow();
  Switch(ui, "Shadow: ", &RoomQualitySettings::EnableShadow);
  Switch(ui, "FX: ", &RoomQualitySettings::EnableFX);
  Switch(ui, "Environment: ", &RoomQualitySettings::EnableEnvironment);
  Switch(ui, "ShowGrass: ", &RoomQualitySettings::ShowGrass);
  ui.EndRow();
  ui.Label("");

  ui.BeginRow();
  Switch(ui, "PostProcessing: ", &RoomQualitySettings::EnablePostProcessing);
  Switch(ui, "Bloom: ", &RoomQualitySettings::EnablePBloom);
  Switch(ui, "Vignette: ", &RoomQualitySettings::EnablePVignette);
  Switch(ui, "ColorAdjustments: ", &RoomQualitySettings::EnablePColorAdjustments);
  ui.EndRow();
  ui.Label("");

  ui.BeginRow();
  if (ui.Button("Refresh")) RoomSceneBridge::Instance().RefreshRoomQualitySettings(_settings);
  if (ui.Button("Reset")) {
    _settings = RoomQualitySettings::CreateDefaultSetting();
    // The settings have just been replaced, so the index is looked up again; otherwise the button
    // would go on showing the former count.
    _msaaQualityIndex = GetMsaaQualityIndex(static_cast<int>(_settings.MSAAQuality));
    RoomSceneBridge::Instance().RefreshRoomQualitySettings(_settings);
  }
  ui.EndRow();
  ui.Label("");
  ui.EndColumn();
  ui.EndArea();
}

}  // namespace Kivo
