/*
 * Turns the recorded load times into log lines and one analytics event, with a cost per avatar
 * that rests on the number SetTotalAvatarNum has to supply before SendDotTime runs.
 */
#include "scenes/plaza/state_plaza_print_dot_manager.h"

#include "engine/core/world.h"
#include "runtime/bridge/app_setting.h"
#include "runtime/bridge/orbel.h"

namespace Kivo {

void StatePlazaPrintDotManager::Init() { World::Service<StatePlazaPrintDotManager>(); }

StatePlazaPrintDotManager* StatePlazaPrintDotManager::Instance() {
  return World::FindService<StatePlazaPrintDotManager>();
}

void StatePlazaPrintDotManager::SetTotalAvatarNum(int num) {
  if (m_isOpen) m_totalAvatarNum = num;
}

void StatePlazaPrintDotManager::SendDotTime() {
  if (!m_isOpen || m_isSend) return;
  Log::d(TAG, "--------------------Start StatePlaza Load Analyze---------------------");
  Orbel::Parameters parameters{{"is_debug", Format("{0}", AppSetting::IsDebugVersion())}};
  int number = 0;
  for (const auto& [dotType, milliseconds] : m_dotTimeDic) {
    const std::string name = GetDotName(dotType);
    parameters[name] = milliseconds;
    if (dotType != StatePlazaPrintDotType::stateplaza_all_avatar_total_cost_time) {
      Log::d(TAG, "（{0}）{1},costTime:{2}ms", ++number, name, milliseconds);
      continue;
    }
    // Whole milliseconds, with the fraction cut off: 1000 ms over 3 avatars gives 333. A count of
    // 0 gives 0 instead of a division by zero. The recorded text has to begin with a number, or
    // std::stoll throws.
    const int64_t average = m_totalAvatarNum == 0 ? 0 : std::stoll(milliseconds) / m_totalAvatarNum;
    parameters["stateplaza_all_avatar_num"] = std::to_string(m_totalAvatarNum);
    parameters["stateplaza_all_avatar_average_cost_time"] = std::to_string(average);
    Log::d(TAG, "（{0}）{1},costTime:{2}ms,average:{3}ms,totalAvatarNum:{4}个", ++number, name, milliseconds, average,
           m_totalAvatarNum);
  }
  Log::d(TAG, "--------------------End StatePlaza Load Analyze---------------------");

  if (!m_isBadData) Orbel::ReportEvent("ev_stateplaza", std::move(parameters));
  // Set even when bad data held the event back, so a later call does not report in its place.
  m_isSend = true;
  OnClear();
}

}  // namespace Kivo
