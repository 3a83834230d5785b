// A dispatcher of named events, for use on one thread. Whoever raises the events owns it.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/namespaces.h"

namespace Kivo {

class EventCaller {
public:
  using Handler = std::function<void(const std::any& param)>;
  /// Names one added handler. A default one names none.
  enum class HandlerId {};

  /// A handler added during a dispatch runs from the next one on.
  HandlerId AddEvent(const std::string& eventName, Handler callBackFun);
  /// Throws std::logic_error while that event is being dispatched. An unknown handler is ignored.
  void RemoveEvent(const std::string& eventName, HandlerId handler);
  /// A handler's exception ends the dispatch and reaches the caller.
  void DispatchEvent(const std::string& eventName, const std::any& param = {});

private:
  struct Entry {
    HandlerId id;
    Handler handler;
  };

  std::map<std::string, std::vector<Entry>> m_eventToFunDic;
  std::optional<std::string> m_dispatchingEvent;
  int m_lastId = 0;
};

}  // namespace Kivo
