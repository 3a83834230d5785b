// NativeBridge's way to a Java host. The module is asked for anew on every call: the host may add or replace one.
#pragma once

#include "runtime/bridge/native_bridge.h"

namespace Kivo {

class AndroidBridge : public INativeBridge {
public:
  AndroidBridge();

  bool Call(std::string_view module, std::string_view method, std::vector<Argument> arguments) const override;
  std::optional<Java::Value> Call(std::string_view module, std::string_view method, std::vector<Argument> arguments,
                                  ResultForm form) const override;

  /// The host's JSON text for one of its objects. For any thread.
  static std::string SerializeObject(const Java::Value& javaObject);

private:
  /// Null, and a line in the log, when the host has none of that name.
  Java::Object GetModule(std::string_view moduleName) const;
  /// Nothing when the module is missing, or when its method throws before it has answered through `gate`'s callbacks,
  /// which then answer no more; what the method returned otherwise (null for a void one).
  std::optional<Java::Value> Invoke(std::string_view module, std::string_view method, Java::Arguments values,
                                    ResultForm form, AnswerGate& gate) const;

  Java::Object m_nativeBridgeClass;
};

}  // namespace Kivo
