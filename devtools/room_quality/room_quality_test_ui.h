// A panel over the screen that edits a copy of the room's quality switches and hands it to the open room on "Refresh"
// (or, from the device's defaults, on "Reset"). It comes with the debug option that asks for it and stays, with its
// edits, for the rest of the process. Without a room, "Refresh" changes nothing. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/immediate.h"
#include "scenes/room/room_quality_settings.h"

namespace Kivo {

class RoomQualityTestUI : public ImmediatePanel {
public:
  /// The pipeline's sample counts, from off to 8x.
  static constexpr std::array<int, 4> _msaaQualities = {1, 2, 4, 8};

  RoomQualityTestUI();

  /// Its place in the list; 0 for a count that is not there.
  static int GetMsaaQualityIndex(int count);
  static std::string GetSwitchDesc(bool flag) { return flag ? "On" : "Off"; }
  /// One colour over the whole texture.
  static std::shared_ptr<Texture> MakeTexture(int width, int height, const Color& color);

  const RoomQualitySettings& Settings() const { return _settings; }

protected:
  void OnImmediate(ImmediateUi& ui) override;

private:
  /// A button that shows a switch and flips it.
  void Switch(ImmediateUi& ui, const std::string& prefix, bool RoomQualitySettings::* flag);

  RoomQualitySettings _settings = RoomQualitySettings::CreateDefaultSetting();
  int _msaaQualityIndex = 0;
  std::shared_ptr<Texture> _bgTexture = MakeTexture(1, 1, {0.5f, 0.5f, 0.5f, 0.7f});
};

}  // namespace Kivo
