#include "engine/java/java.h"

#include <condition_variable>
#include <mutex>
#include <unordered_map>

namespace Velmor::Java {
namespace {

/// The handlers of the living proxies. Handlers run, and are destroyed, outside the lock: they may use proxies.
class ProxyTable {
public:
  ProxyId Add(ProxyHandler handler) {
    auto shared = std::make_shared<ProxyHandler>(std::move(handler));
    const std::lock_guard lock(m_mutex);
    const ProxyId id{++m_lastId};
    if (m_armed) m_handlers.emplace(id, std::move(shared));
    return id;
  }

  Value Call(ProxyId id, std::string_view method, Arguments arguments) {
    const Visit visit(*this);
    const std::shared_ptr<ProxyHandler> handler = Find(id);
    return handler ? (*handler)(method, arguments) : Value();
  }

  void Remove(ProxyId id) {
    const Visit visit(*this);
    std::unique_lock lock(m_mutex);
    const auto removed = m_handlers.extract(id);
    lock.unlock();
  }

  static bool IsVisiting() { return s_ownVisits > 0; }

  void Arm() {
    const std::lock_guard lock(m_mutex);
    m_armed = true;
  }

  void Disarm() {
    Handlers removed;
    std::unique_lock lock(m_mutex);
    m_armed = false;
    removed.swap(m_handlers);
    m_visitEnded.wait(lock, [this] { return m_visits == s_ownVisits; });
  }

private:
  using Handlers = std::unordered_map<ProxyId, std::shared_ptr<ProxyHandler>>;

  /// The span in which a thread may be running or destroying a handler.
  class Visit {
  public:
    explicit Visit(ProxyTable& table) : m_table(table) { m_table.CountVisit(1); }
    ~Visit() { m_table.CountVisit(-1); }

  private:
    ProxyTable& m_table;
  };

  void CountVisit(int change) {
    const std::lock_guard lock(m_mutex);
    m_visits += change;
    s_ownVisits += change;
    if (!m_armed) m_visitEnded.notify_all();
  }

  std::shared_ptr<ProxyHandler> Find(ProxyId id) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_handlers.find(id);
    return found == m_handlers.end() ? nullptr : found->second;
  }

  /// A stop made from inside a handler must not wait for itself.
  static inline thread_local int s_ownVisits = 0;

  std::mutex m_mutex;
  std::condition_variable m_visitEnded;
  Handlers m_handlers;
  int64_t m_lastId = 0;
  int m_visits = 0;
  bool m_armed = true;
};

struct State {
  std::shared_ptr<Runtime> runtime;
  ProxyTable proxies;
};

/// Never destroyed: Java's threads may still call while the process exits, and an exiting JVM must not be called.
State& GetState() {
  static auto* const state = new State;
  return *state;
}

Runtime& Installed() {
  if (!IsInstalled()) throw Exception("java.lang.IllegalStateException: no Java back end is installed");
  return *GetState().runtime;
}

}  // namespace

void Install(std::shared_ptr<Runtime> runtime) {
  GetState().runtime = std::move(runtime);
  GetState().proxies.Arm();
}

bool IsInstalled() { return GetState().runtime != nullptr; }

Object FindClass(std::string_view name) { return Installed().FindClass(name); }

Object NewProxy(std::string_view interfaceName, ProxyHandler handler) {
  const ProxyId id = GetState().proxies.Add(std::move(handler));
  try {
    return Installed().NewProxy(interfaceName, id);
  } catch (...) {
    GetState().proxies.Remove(id);
    throw;
  }
}

Object NewProxy(std::string_view interfaceName, std::string methodName, NativeMethod method) {
  return NewProxy(interfaceName,
                  [methodName, method = std::move(method)](std::string_view called, Arguments arguments) {
                    if (called != methodName || !method.Accepts(arguments))
                      throw Exception::NoSuchMethod(called, arguments);
                    return method(arguments);
                  });
}

void DisarmProxies() { GetState().proxies.Disarm(); }

bool IsInProxyCall() { return ProxyTable::IsVisiting(); }

Value Runtime::CallProxy(ProxyId id, std::string_view method, Arguments arguments) {
  try {
    return GetState().proxies.Call(id, method, arguments);
  } catch (...) {
    throw Exception::FromCurrent();
  }
}

void Runtime::ReleaseProxy(ProxyId id) { GetState().proxies.Remove(id); }

}  // namespace Velmor::Java
