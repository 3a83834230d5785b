/*
 * Shows the title and day count it is given and reports taps through the bridge.
 * SetCalendarContent stores both values before calling Redraw, which works from the stored ones
 * alone and gets its day wording from DayText.
 */
#include "scenes/room/room_scene_calendar.h"

#include "engine/text/world_text.h"
#include "runtime/log/log.h"
#include "scenes/room/room_scene_bridge.h"

namespace Kivo {
namespace {

constexpr int32_t DAYS_SHOWN_AS_DAYS = 10000;

void Fault(std::string_view format, const auto&... args) { Log::e(RoomSceneCalendar::m_logTag, format, args...); }

}  // namespace

std::string RoomSceneCalendar::DayText(int32_t days) {
  if (days < DAYS_SHOWN_AS_DAYS) return "<size=+6>" + std::to_string(days) + "</size> 天";
  // Whole-number division drops the part year: 9999 still reads as days, while 10000 / 365 gives
  // 27.
  return "<size=+6>" + std::to_string(days / 365) + "</size> 年";
}

void RoomSceneCalendar::SetCalendarContent(std::string title, int32_t days) {
  Fault("calendar title:{0} days:{1}", title, days);
  m_title = std::move(title);
  m_days = days;
  Redraw();
}

void RoomSceneCalendar::Redraw() {
  const std::vector<Ref<WorldText>> texts = GetNode().FindComponents<WorldText>();
  // Checked before either text is set, so a new title is never left beside old days.
  if (texts.size() < 2) {
    return Fault("UpdateCalendar, the calendar has {0} texts and needs two: title:{1} days:{2}", texts.size(), m_title,
                 m_days);
  }
  const std::string dayText = DayText(m_days);
  texts[0]->SetText(m_title);
  texts[1]->SetText(dayText);
  Fault("UpdateCalendar title:{0} content:{1} days:{2}", m_title, dayText, m_days);
}

void RoomSceneCalendar::OnClick(const PointerEvent&) {
  Fault("OnclickCalendar");
  const Ref<RoomSceneBridge> bridge = RoomSceneBridge::Existing();
  if (!bridge) return Fault("OnclickCalendar but RoomSceneBridge.Instance is null");
  bridge->ClickCalendar();
}

}  // namespace Kivo
