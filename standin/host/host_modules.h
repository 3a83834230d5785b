// The host's modules, which the module calls by name. A method is one definition:
//
//   modules.Define<std::string>("CommonUI.showToast");  // only noted
//   modules.Define("UploadService.upload", [](std::string path, std::string key, Callback answer) { answer(url); });
//   modules.Define("AppSetting.getSettings", [] { return JavaRecord(Settings{}); });
//
// Parameters are Java's (bool, int, int64_t, float, std::string, Java::Bytes, Callback), and a call that does not fit
// them throws, as under a JVM. A later definition replaces an earlier one. Methods run on the main thread or on the
// module's worker thread. Every call is noted, and obeys the fault list.
#pragma once

#include <map>
#include <mutex>

#include "engine/io/json.h"
#include "engine/java/local_runtime.h"
#include "standin/host/outbox.h"
#include "standin/host/values.h"
#include "standin/servers/history.h"

namespace Standin {

/// A NativeCallback as the host holds it. The value reaches the module before the next frame, from a host thread.
using Callback = std::function<void(Java::Value)>;

struct HostCall {
  std::string name;       ///< "CommonUI.showDialog"
  Json::Array arguments;  ///< All but the callback.
  Callback answer;        ///< If the call has one. This is how a dialog is answered.

  /// The arguments as one JSON text, to compare at a glance: ["ev_kivo_clck",2].
  std::string ArgumentText() const { return Json(arguments).Text(); }
};

/// What a Java method throws when the fault list fails it.
Java::Exception ToldToFail(const std::string& name);

/// A Java object that JsonConvert turns into this text.
Java::Object JavaJson(std::string text);

template <class Record>
Java::Object JavaRecord(const Record& record) {
  return JavaJson(ToJson(record));
}

class HostModules {
public:
  /// Defines the Java classes NativeBridge and JsonConvert.
  HostModules(Java::LocalRuntime& java, Faults& faults, Outbox& outbox);

  template <class Body>
  void Define(const std::string& name, Body body) {
    Add(name, std::function(std::move(body)));
  }

  /// A method that returns nothing and does nothing.
  template <class... Params>
  void Define(const std::string& name) {
    Define(name, [](Params...) {});
  }

  /// From now on the host has no such module.
  void Remove(const std::string& module);

  const History<HostCall>& Calls() const { return m_calls; }
  History<HostCall>& Calls() { return m_calls; }

private:
  template <class Param>
  using JavaParam = std::conditional_t<std::same_as<std::decay_t<Param>, Callback>, Java::Object, std::decay_t<Param>>;

  template <class Result, class... Params>
  void Add(const std::string& name, std::function<Result(Params...)> body) {
    const auto [module, method] = SplitName(name);
    FindOrAdd(module).Method(method, [this, name, body](JavaParam<Params>... arguments) -> Result {
      if (!Admit(name, {arguments...})) return Result();
      return body(FromJava(name, std::move(arguments))...);
    });
  }

  /// Notes a call and applies its fault. False when the call has been dealt with.
  bool Admit(const std::string& name, const std::vector<Java::Value>& arguments);
  Callback FromJava(const std::string& name, Java::Object proxy);
  static auto FromJava(const std::string&, auto argument) { return argument; }
  Java::LocalObject FindOrAdd(const std::string& module);

  Faults& m_faults;
  Outbox& m_outbox;
  History<HostCall> m_calls;
  std::mutex m_mutex;
  std::map<std::string, Java::LocalObject> m_modules;
};

}  // namespace Standin
