// Stands for one NativeCallback on the host's side, and converts whatever the host answers to the callback's type.
// The conversion runs inside the host's call, so an answer that does not fit is the host's exception to handle.
#pragma once

#include "runtime/bridge/caller_thread.h"
#include "runtime/bridge/host_json.h"
#include "runtime/bridge/native_callback.h"

namespace Kivo {

class AndroidNativeCallback {
public:
  template <class T>
  explicit AndroidNativeCallback(NativeCallback<T> callback)
      : m_onResult([callbackImpl = CallerThread::Bind(std::move(callback))](const Java::Value& result) {
          callbackImpl(Convert<std::decay_t<T>>(result));
        }) {}

  /// The host's NativeCallback interface, with every form of onResult that it may have.
  Java::Object NewProxy() const;

private:
  template <class T>
  static T Convert(const Java::Value& result) {
    if (result.Is<Java::Object>() || result.Is<Java::Bytes>()) return FromHostJson<T>(Serialize(result));
    if constexpr (std::same_as<T, bool>) {
      return ToBoolean(result);
    } else if constexpr (std::same_as<T, int32_t>) {
      return ToInt32(result);
    } else if constexpr (HostText<T>) {
      return result.IsNull() ? T() : ToText(result);
    } else {
      static_assert(std::is_class_v<T>, "The host answers with a bool, an int32_t, a text or a record");
      // A record may come as its JSON text, as a returned one may.
      if (result.Is<std::string>()) return FromHostJson<T>(result.As<std::string>());
      if (!result.IsNull()) Refuse(result, "a record");
      return T();
    }
  }

  static std::string Serialize(const Java::Value& result);
  static bool ToBoolean(const Java::Value& result);
  static int32_t ToInt32(const Java::Value& result);
  static std::string ToText(const Java::Value& result);
  [[noreturn]] static void Refuse(const Java::Value& result, std::string_view wanted);

  std::function<void(const Java::Value&)> m_onResult;
};

}  // namespace Kivo
