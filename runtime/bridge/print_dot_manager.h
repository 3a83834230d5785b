// Measures one run of a scene's loading as timing points, which the code being measured starts and ends. T is an
// enum class that names the points, with values below DOT_LIMIT. A subclass reports the times. For one thread.
#pragma once

#include <algorithm>
#include <map>

#include "engine/core/enum_name.h"
#include "engine/core/ordered_map.h"
#include "engine/core/time.h"
#include "runtime/log/log.h"

namespace Kivo {

template <class T>
class PrintDotManager {
public:
  static constexpr const char* TAG = "PrintDotManager";
  static constexpr int DOT_LIMIT = 2000;

  PrintDotManager() { InitPrintDot(); }
  virtual ~PrintDotManager() = default;

  void InitPrintDot() {
    if (m_dotNameDic.empty()) NameDots(std::make_integer_sequence<int, DOT_LIMIT>());
  }

  std::string GetDotName(T dotType) const { return m_dotNameDic.value_or(dotType, "没找到dot变量"); }

  /// Only a point's first start counts, and only the first end after it.
  void PrintDot(T dotType, bool isEnd) {
    if (!m_isOpen || m_isSend) return;
    const int64_t now = WallClock::NowMs();
    if (!isEnd) {
      m_dotStopWatchDic.try_emplace(dotType, now);
    } else if (const auto started = m_dotStopWatchDic.find(dotType); started != m_dotStopWatchDic.end()) {
      // The device's clock may have been put back meanwhile.
      m_dotTimeDic.try_emplace(dotType, std::to_string(std::max<int64_t>(now - started->second, 0)));
    }
  }

  /// A subclass reports m_dotTimeDic here, then sets m_isSend and calls OnClear.
  virtual void SendDotTime() {}

  /// A run that has been marked bad stays so.
  void SetIsBadData(bool isBadData) {
    if (!m_isOpen || m_isBadData) return;
    Log::d(TAG, "SetIsBadData m_isBadData:{0}", m_isBadData);
    m_isBadData = isBadData;
  }

protected:
  virtual void OnClear() {
    m_dotNameDic.clear();
    m_dotStopWatchDic.clear();
    m_dotTimeDic.clear();
  }

  bool m_isOpen = true;
  bool m_isSend = false;
  bool m_isBadData = false;
  /// Whole milliseconds as decimal text, in the order in which the points ended.
  OrderedMap<T, std::string> m_dotTimeDic;

private:
  template <int... VALUES>
  void NameDots(std::integer_sequence<int, VALUES...>) {
    static constexpr std::string_view NAMES[] = {EnumeratorName<static_cast<T>(VALUES)>()...};
    for (int value = 0; value < DOT_LIMIT; ++value) {
      if (!NAMES[value].empty()) m_dotNameDic[static_cast<T>(value)] = NAMES[value];
    }
  }

  OrderedMap<T, std::string> m_dotNameDic;
  /// When each point was started.
  std::map<T, int64_t> m_dotStopWatchDic;
};

}  // namespace Kivo
