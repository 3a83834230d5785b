// The object that the host holds, behind a Java proxy, and through which it makes every call into the module.
#pragma once

#include "runtime/bridge/host_methods.h"

namespace Kivo {

class AndroidInvocationHandler {
public:
  /// Makes a handler and gives it to the host.
  static void Initialize();

  /// True when the method ran to its end. Any failure is one line in the log, and false: a call from a thread other
  /// than the main one too.
  bool invoke(const std::string& moduleName, const std::string& methodName, const Java::Object& parameterList) const;

private:
  explicit AndroidInvocationHandler(AnswerChannel callbackImpl) : m_callbackImpl(std::move(callbackImpl)) {}

  AnswerChannel m_callbackImpl;
};

}  // namespace Kivo
