/*
 * Calls named methods on the modules of the Java host. Both Call overloads turn their arguments
 * into Java values, with proxies for callbacks, and Invoke then looks up the module and runs the
 * method. Each call has its own AnswerGate, shared by its proxies and Invoke, so that a method
 * that throws can be matched with the answers it gave.
 */
#include "runtime/bridge/android_bridge.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/thread.h"
#include "engine/java/java.h"
#include "runtime/dispatch/native_handler.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

using Argument = INativeBridge::Argument;

bool MayCallHost() { return IsMainThread() || ThisThreadId() == NativeHandler::ThreadId(); }

void CheckThread() {
  if (MayCallHost()) return;
  throw Error(
      "invoke native method must on main thread or native thread, using MainHandler or NativeHandler to fix the "
      "exception.");
}

bool HasCallback(const std::vector<Argument>& arguments) {
  return std::ranges::any_of(
      arguments, [](const Argument& argument) { return std::holds_alternative<AndroidNativeCallback>(argument); });
}

// Takes the arguments by value so that plain ones can be moved out. Each callback becomes a proxy
// tied to the call's gate.
std::vector<Java::Value> HandleArguments(std::vector<Argument> arguments, const std::shared_ptr<AnswerGate>& gate) {
  std::vector<Java::Value> values;
  values.reserve(arguments.size());
  for (Argument& argument : arguments) {
    const auto* callback = std::get_if<AndroidNativeCallback>(&argument);
    values.push_back(callback ? callback->NewProxy(gate) : std::get<Java::Value>(std::move(argument)));
  }
  return values;
}

}  // namespace

AndroidBridge::AndroidBridge() : m_nativeBridgeClass(Java::FindClass("com.velmor3d.player.NativeBridge")) {}

bool AndroidBridge::Call(std::string_view module, std::string_view method, std::vector<Argument> arguments) const {
  const auto gate = std::make_shared<AnswerGate>();
  // A call with a callback gets its answer later, so it can move to the native thread. One without
  // is refused on other threads by CheckThread, which throws.
  if (HasCallback(arguments) && !MayCallHost()) {
    // The names are copied into strings, because the caller's views may no longer be valid when
    // the task runs.
    NativeHandler::Post([this, module = std::string(module), method = std::string(method), gate,
                         values = HandleArguments(std::move(arguments), gate)] {
      Invoke(module, method, values, ResultForm::Plain, *gate);
    });
    // Says only that the call was posted. A missing module or a method that throws shows up later,
    // in the log.
    return true;
  }
  CheckThread();
  // A void method returns a null value, which still counts as a result, so the answer is true.
  return Invoke(module, method, HandleArguments(std::move(arguments), gate), ResultForm::Plain, *gate).has_value();
}

std::optional<Java::Value> AndroidBridge::Call(std::string_view module, std::string_view method,
                                               std::vector<Argument> arguments, ResultForm form) const {
  CheckThread();
  const auto gate = std::make_shared<AnswerGate>();
  return Invoke(module, method, HandleArguments(std::move(arguments), gate), form, *gate);
}

std::string AndroidBridge::SerializeObject(const Java::Value& javaObject) {
  const Java::Object jsonConvertClass = Java::FindClass("com.velmor3d.player.JsonConvert");
  // An object for which the host gives no text becomes the JSON literal null, so the result can
  // still be parsed.
  return jsonConvertClass.Call<std::optional<std::string>>("serializeObject", javaObject).value_or("null");
}

Java::Object AndroidBridge::GetModule(std::string_view moduleName) const {
  auto module = m_nativeBridgeClass.Call<Java::Object>("getModule", moduleName);
  if (!module) {
    Log::e(NativeBridge::TAG, "module not found name: {0}, register module in native project to fix the exception!",
           moduleName);
  }
  return module;
}

std::optional<Java::Value> AndroidBridge::Invoke(std::string_view module, std::string_view method,
                                                 Java::Arguments values, ResultForm form, AnswerGate& gate) const {
  try {
    const Java::Object object = GetModule(module);
    if (!object) return std::nullopt;
    Java::Value result = object.Invoke(method, values);
    // A record may come as its JSON text, or as an object that the host's JSON writer turns into that.
    if (form == ResultForm::Json && !result.Is<std::string>()) result = SerializeObject(result);
    return result;
  } catch (...) {
    // A flow that waits for the host, behind a mask or a flag, ends as it would without the module. A host that has
    // answered before it threw has been heard, and the call stands as made.
    NativeBridge::LogFailedCall(module, method);
    return gate.Fail() ? std::optional(Java::Value()) : std::nullopt;
  }
}

}  // namespace Kivo
