#include "runtime/util/event_caller.h"

#include <algorithm>
#include <stdexcept>

namespace Kivo {

EventCaller::HandlerId EventCaller::AddEvent(const std::string& eventName, Handler callBackFun) {
  const HandlerId id{++m_lastId};
  m_eventToFunDic[eventName].push_back({id, std::move(callBackFun)});
  return id;
}

void EventCaller::RemoveEvent(const std::string& eventName, HandlerId handler) {
  if (m_dispatchingEvent == eventName) throw std::logic_error("dispatchingEvent can't remove!!!!!!");
  std::erase_if(m_eventToFunDic[eventName], [&](const Entry& entry) { return entry.id == handler; });
}

void EventCaller::DispatchEvent(const std::string& eventName, const std::any& param) {
  const auto found = m_eventToFunDic.find(eventName);
  if (found == m_eventToFunDic.end()) return;

  const std::vector<Entry> entries = found->second;
  m_dispatchingEvent = eventName;
  try {
    for (const Entry& entry : entries) {
      // A nested dispatch takes the mark away, after which a handler can be removed along with what it has captured.
      if (std::ranges::count(found->second, entry.id, &Entry::id) > 0) entry.handler(param);
    }
  } catch (...) {
    // A mark left behind would refuse every later removal, and so keep the handlers of closed scenes.
    m_dispatchingEvent.reset();
    throw;
  }
  m_dispatchingEvent.reset();
}

}  // namespace Kivo
