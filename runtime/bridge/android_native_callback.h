// Stands for one NativeCallback on the host's side, and converts whatever the host answers to the callback's type.
// The conversion runs inside the host's call, so an answer that does not fit is the host's exception to handle.
#pragma once

#include <atomic>
#include <memory>

#include "runtime/bridge/caller_thread.h"
#include "runtime/bridge/host_json.h"
#include "runtime/bridge/native_callback.h"

namespace Kivo {

/// What the callbacks of one call share, for any thread: whether the host has answered through one of them, and
/// whether the call has failed first. A call that fails before it answers ends as one to a missing module does, which
/// never answers: whatever comes through its callbacks after that is dropped.
class AnswerGate {
public:
  /// Whether an answer may pass, which it then notes.
  bool Pass();
  /// Drops every later answer, unless one has come; returns whether one has.
  bool Fail();

private:
  enum class State { Open, Answered, Failed };
  std::atomic<State> m_state = State::Open;
};

class AndroidNativeCallback {
public:
  template <class T>
  explicit AndroidNativeCallback(NativeCallback<T> callback)
      : m_onResult(
            [callbackImpl = CallerThread::Bind(std::move(callback))](const Java::Value& result, AnswerGate& gate) {
              auto converted = Convert<std::decay_t<T>>(result);
              if (gate.Pass()) callbackImpl(std::move(converted));
            }) {}

  /// The host's NativeCallback interface, with every form of onResult that it may have.
  Java::Object NewProxy(std::shared_ptr<AnswerGate> gate = std::make_shared<AnswerGate>()) const;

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

  std::function<void(const Java::Value&, AnswerGate&)> m_onResult;
};

}  // namespace Kivo
