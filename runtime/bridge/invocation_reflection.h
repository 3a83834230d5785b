// Turns a callback id of the host's into a VelmorCallback.
#pragma once

#include "engine/core/format.h"
#include "engine/io/encoding.h"
#include "runtime/bridge/host_json.h"
#include "runtime/bridge/velmor_callback.h"
#include "runtime/dispatch/native_handler.h"

namespace Kivo {

/// Tells the host how to read the text of an answer.
enum class TypeCode : int32_t {
  // These numbers cross to the host as they stand, so renumbering one changes how the host reads
  // the text.
  Object = 1,
  Boolean = 3,
  Char = 4,
  Int8 = 5,
  UInt8 = 6,
  Int16 = 7,
  UInt16 = 8,
  Int32 = 9,
  UInt32 = 10,
  Int64 = 11,
  UInt64 = 12,
  Float = 13,
  Double = 14,
  Text = 18,
};

/// Hands one answer to the host.
using AnswerChannel = std::function<void(int32_t callbackId, TypeCode typeCode, const std::string& text)>;

// Builds the function through which a module answers the host. Each one carries the callback's id,
// its type code and its own channel, so it needs nothing else of the call that made it.
class InvocationReflection {
public:
  template <class T>
  static VelmorCallback<T> ConvertCallback(int32_t callbackId, AnswerChannel callbackImpl) {
    // Without the decay, a `const std::string&` would match no type in CodeOf and be sent as
    // Object.
    return GenerateCallback<T>(callbackId, CodeOf<std::decay_t<T>>(), std::move(callbackImpl));
  }

  template <class T>
  static VelmorCallback<T> GenerateCallback(int32_t id, TypeCode typeCode, AnswerChannel callbackImpl) {
    return [id, typeCode, callbackImpl = std::move(callbackImpl)](T value) {
      // The capture stores a value even where T is a reference, so the answer outlives the
      // caller's variable. The channel is copied, not moved, so that the callback can be called
      // again. The text is made only when the posted work runs.
      NativeHandler::Post([=, value = std::move(value)] { callbackImpl(id, typeCode, TextOf(value)); });
    };
  }

private:
  template <class T>
  static constexpr TypeCode CodeOf() {
    if (std::same_as<T, bool>) return TypeCode::Boolean;
    if (std::same_as<T, char16_t>) return TypeCode::Char;
    if (std::same_as<T, int8_t>) return TypeCode::Int8;
    if (std::same_as<T, uint8_t>) return TypeCode::UInt8;
    if (std::same_as<T, int16_t>) return TypeCode::Int16;
    if (std::same_as<T, uint16_t>) return TypeCode::UInt16;
    if (std::same_as<T, int32_t>) return TypeCode::Int32;
    if (std::same_as<T, uint32_t>) return TypeCode::UInt32;
    if (std::same_as<T, int64_t>) return TypeCode::Int64;
    if (std::same_as<T, uint64_t>) return TypeCode::UInt64;
    if (std::same_as<T, float>) return TypeCode::Float;
    if (std::same_as<T, double>) return TypeCode::Double;
    // Whatever matches nothing above, such as a record or an enumeration, goes as Object, and so
    // as JSON.
    return HostText<T> ? TypeCode::Text : TypeCode::Object;
  }

  template <class T>
  static std::string TextOf(const T& value) {
    if constexpr (CodeOf<T>() == TypeCode::Object) {
      return ToJson(value);
    } else if constexpr (CodeOf<T>() == TypeCode::Char) {
      // One UTF-16 unit becomes its UTF-8 text: U+00E9 gives two bytes.
      return ToUtf8(std::u16string_view(&value, 1));
    } else {
      return Format("{0}", value);
    }
  }
};

}  // namespace Kivo
