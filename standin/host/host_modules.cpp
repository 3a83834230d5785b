/*
 * Connects Java calls from the module to the bodies given to Define. A module is looked up in
 * m_modules under the lock, and a call to one of its methods passes through Admit, which notes it
 * and applies its fault, before the body runs. Answers travel back through the outbox, not
 * straight to the Java proxy.
 */
#include "standin/host/host_modules.h"

namespace Standin {
namespace {

constexpr char JSON_FIELD[] = "json";

std::string SerializeObject(const Java::Value& value) {
  return value.Is<Java::Object>() ? value.As<Java::Object>().Get<std::string>(JSON_FIELD) : AsJson(value).Text();
}

}  // namespace

Java::Exception ToldToFail(const std::string& name) {
  return Java::Exception("java.lang.IllegalStateException: " + name + " was told to fail");
}

Java::Object JavaJson(std::string text) { return Java::LocalObject().Field(JSON_FIELD, std::move(text)); }

HostModules::HostModules(Java::LocalRuntime& java, Faults& faults, Outbox& outbox)
    : m_faults(faults), m_outbox(outbox) {
  java.Class("com.velmor3d.player.JsonConvert").Method("serializeObject", SerializeObject);
  java.Class("com.velmor3d.player.NativeBridge").Method("getModule", [this](const std::string& name) -> Java::Object {
    const std::lock_guard lock(m_mutex);
    const auto module = m_modules.find(name);
    return module == m_modules.end() ? Java::Object() : module->second;
  });
}

void HostModules::Remove(const std::string& module) {
  const std::lock_guard lock(m_mutex);
  m_modules.erase(module);
}

Java::LocalObject HostModules::FindOrAdd(const std::string& module) {
  const std::lock_guard lock(m_mutex);
  return m_modules[module];
}

// Under Fault::Fail, a call with a callback is answered null and this returns false, so that Add
// skips the body; a call without one throws instead, having nothing to answer through.
bool HostModules::Admit(const std::string& name, const std::vector<Java::Value>& arguments) {
  HostCall call{name};
  for (const Java::Value& argument : arguments) {
    if (argument.Is<Java::Object>()) {
      call.answer = FromJava(name, argument.As<Java::Object>());
    } else {
      call.arguments.push_back(AsJson(argument));
    }
  }
  // Noted before the fault is taken, so that a call that throws is in the history too.
  m_calls.Add(call);

  const Fault fault = m_faults.Take(name);
  if (fault == Fault::Throw || (fault == Fault::Fail && !call.answer)) throw ToldToFail(name);
  if (fault != Fault::Fail) return true;
  call.answer(nullptr);
  return false;
}

// The callback keeps `this`, so it must not be called after this object is gone.
Callback HostModules::FromJava(const std::string& name, Java::Object proxy) {
  return [this, name, proxy](Java::Value value) {
    m_outbox.Post(name, [proxy, value] { proxy.Call("onResult", value); });
  };
}

}  // namespace Standin
