// The room's wall calendar: a title, and how long the two have been friends, on the first two texts of its object.
// The days read "<size=+6>120</size> 天"; from 10000 days on they are whole years. A tap tells the host.
#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "runtime/namespaces.h"

namespace Kivo {

class RoomSceneCalendar : public Component, public ClickHandler {
public:
  static constexpr char m_logTag[] = "RoomSceneCalendar";

  static std::string DayText(int32_t days);

  void SetCalendarContent(std::string title, int32_t days);

  void OnClick(const PointerEvent& event) override;

private:
  void Redraw();

  std::string m_title;
  int32_t m_days = 0;
};

}  // namespace Kivo
