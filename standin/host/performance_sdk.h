// A performance SDK that only takes notes: the Java agent class, and the listener of the native recorder library.
#pragma once

#include "standin/host/host_modules.h"

namespace Standin {

class PerformanceSdk {
public:
  /// A Java method throws when the fault list fails "PerformanceSdk." followed by its name.
  PerformanceSdk(Java::LocalRuntime& java, Faults& faults);
  ~PerformanceSdk();

  /// The "performance" setting that points the module at this SDK.
  static Json Settings();

  /// Java and native calls alike, named "markLevelLoad", "zantrelNativePostFrame" and so on.
  const History<HostCall>& Calls() const { return m_calls; }

private:
  template <class... Params>
  void Define(const std::string& method, Java::Value result = {});

  Faults& m_faults;
  Java::LocalObject m_agent;
  History<HostCall> m_calls;
};

}  // namespace Standin
