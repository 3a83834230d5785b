// The one road for calls into the host's modules, by module and method name:
//
//   NativeBridge::Call("CommonUI", "showDialog", dialogParams, NativeCallback<int32_t>(Guarded(this, ...)));
//   const auto uin = NativeBridge::Call<std::string>("Account", "currentUin");
//
// Booleans, characters, numbers, enumerations, texts and Java::Bytes reach the host as the Java type of the same
// width, an empty optional or pointer as null, a NativeCallback as an object to answer through, and anything else as
// its JSON text. A missing module is logged, and a call without a result tells it: a caller that waits for an answer
// through a callback then answers itself. A module whose method throws, or returns what does not fit, is logged and
// read as a missing one, so that whatever waits on the call (a save behind its mask, say) ends as it would without
// the host's module; its callbacks then answer no more. One that answered before it threw counts as made.
//
// Calls wait for the host, and are for the main thread and the worker thread. From any other, a call that has a
// callback and no result is moved to the worker; the rest throw.
#pragma once

#include <vector>

#include "runtime/bridge/android_native_callback.h"

namespace Kivo {

class INativeBridge {
public:
  using Argument = std::variant<Java::Value, AndroidNativeCallback>;
  enum class ResultForm { Plain, Json };

  virtual ~INativeBridge() = default;

  /// False when the host has no such module. A call that is moved to the worker counts as made.
  virtual bool Call(std::string_view module, std::string_view method, std::vector<Argument> arguments) const = 0;

  /// Nothing when the host has no such module.
  virtual std::optional<Java::Value> Call(std::string_view module, std::string_view method,
                                          std::vector<Argument> arguments, ResultForm form) const = 0;
};

class NativeBridge {
public:
  static constexpr const char* TAG = "NativeBridge";

  /// T is void, bool, int32_t, a text or a record. Without the module, or when its method fails, the result is T(), so
  /// ask for an optional to tell null from an empty text or record. For void it is whether the call was made. Throws
  /// only for a call from a thread that may not make it.
  template <class T = void, class... Args>
  static std::conditional_t<std::is_void_v<T>, bool, T> Call(std::string_view module, std::string_view method,
                                                             const Args&... args) {
    using enum INativeBridge::ResultForm;
    std::vector<INativeBridge::Argument> arguments;
    arguments.reserve(sizeof...(args));
    (arguments.push_back(ToArgument(args)), ...);

    if constexpr (std::is_void_v<T>) {
      return Impl().Call(module, method, std::move(arguments));
    } else {
      constexpr bool PLAIN = Java::Primitive<T> || HostText<T>;
      const std::optional<Java::Value> result = Impl().Call(module, method, std::move(arguments), PLAIN ? Plain : Json);
      if (!result) return T();
      try {
        if constexpr (PLAIN) {
          return result->As<T>();
        } else {
          return FromHostJson<T>(result->ToString());
        }
      } catch (...) {
        LogFailedCall(module, method);
        return T();
      }
    }
  }

  /// The host's error that is being handled, as a line in the log.
  static void LogFailedCall(std::string_view module, std::string_view method);

private:
  /// A NativeCallback, or a lambda whose parameter has a definite type.
  template <class T>
  static constexpr bool IsCallback = requires(T callback) { AndroidNativeCallback(std::function(callback)); };

  template <class T>
  static INativeBridge::Argument ToArgument(const T& value) {
    if constexpr (IsCallback<T>) {
      const std::function callback(value);
      return callback ? INativeBridge::Argument(AndroidNativeCallback(callback)) : Java::Value();
    } else if constexpr (JsonDetail::Optional<T> || JsonDetail::Shared<T>) {
      return value ? ToArgument(*value) : Java::Value();
    } else if constexpr (std::is_enum_v<T>) {
      return ToArgument(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::constructible_from<Java::Value, const T&>) {
      return Java::Value(value);
    } else if constexpr (std::unsigned_integral<T>) {
      return Java::Value(static_cast<std::make_signed_t<T>>(value));
    } else {
      return Java::Value(ToJson(value));
    }
  }

  static const INativeBridge& Impl();
};

}  // namespace Kivo
