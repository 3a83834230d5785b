/*
 * Converts the host's answer, a Java value of some type, to the bool, int32_t or text that a
 * callback wants, and throws when it does not fit. The proxy hands each answer to m_onResult
 * together with the gate that its call shares. Conversion comes before the gate is asked, so an
 * answer that is refused leaves the gate open.
 */
#include "runtime/bridge/android_native_callback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/java/java.h"
#include "runtime/bridge/android_bridge.h"
#include "runtime/util/parse_integer.h"
#include "runtime/util/trim.h"

namespace Kivo {
namespace {

// Setting bit 0x20 turns 'T' (0x54) into 't' (0x74). No character but the two cases of a letter
// gives that letter, so `lowerCase` must hold lower-case letters alone.
bool IsWord(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(Trim(text), lowerCase, {}, [](char letter) { return letter | ('a' - 'A'); });
}

/// Any primitive as a number. A byte counts as unsigned.
std::optional<double> NumberOf(const Java::Value& value) {
  const auto widen = []<class Held>(const Held& held) -> std::optional<double> {
    if constexpr (std::same_as<Held, int8_t>) {
      return static_cast<uint8_t>(held);
    } else if constexpr (Java::Primitive<Held>) {
      return static_cast<double>(held);
    } else {
      return std::nullopt;
    }
  };
  return std::visit(widen, value.Content());
}

}  // namespace

bool AnswerGate::Pass() {
  State state = State::Open;
  // A failed exchange loads the actual state into `state`, so a second answer still passes and
  // only Failed stops it.
  return m_state.compare_exchange_strong(state, State::Answered) || state == State::Answered;
}

bool AnswerGate::Fail() {
  State state = State::Open;
  // False for a repeated failure too: the exchange then loads Failed, not Answered.
  return !m_state.compare_exchange_strong(state, State::Failed) && state == State::Answered;
}

Java::Object AndroidNativeCallback::NewProxy(std::shared_ptr<AnswerGate> gate) const {
  const std::function<void(const Java::Value&)> onResult =
      [onResult = m_onResult, gate = std::move(gate)](const Java::Value& result) { onResult(result, *gate); };
  return Java::NewProxy("cn.vexapp.ruvex.velmor.NativeCallback", "onResult", onResult);
}

std::string AndroidNativeCallback::Serialize(const Java::Value& result) {
  return AndroidBridge::SerializeObject(result);
}

bool AndroidNativeCallback::ToBoolean(const Java::Value& result) {
  if (const std::optional<double> number = NumberOf(result)) return *number != 0;
  const auto text = result.As<std::string>();
  if (!IsWord(text, "true") && !IsWord(text, "false")) Refuse(result, "a Boolean");
  return IsWord(text, "true");
}

int32_t AndroidNativeCallback::ToInt32(const Java::Value& result) {
  std::optional<double> number = NumberOf(result);
  if (result.Is<std::string>()) number = ParseInteger<int32_t>(result.As<std::string>());
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. NAN
  // stands for no number.
  const double whole = number ? std::nearbyint(*number) : NAN;
  // Negated as a whole because every comparison with NAN is false, so NAN is refused as well.
  if (!(whole >= INT32_MIN && whole <= INT32_MAX)) Refuse(result, "a 32-bit integer");
  return static_cast<int32_t>(whole);
}

std::string AndroidNativeCallback::ToText(const Java::Value& result) {
  if (result.Is<bool>()) return Format("{0}", result.As<bool>());
  // Unsigned as in NumberOf: a byte of -1 reads "255".
  if (result.Is<int8_t>()) return Format("{0}", static_cast<uint8_t>(result.As<int8_t>()));
  if (result.Is<float>()) return Format("{0}", result.As<float>());
  if (result.Is<double>()) return Format("{0}", result.As<double>());
  return result.ToString();
}

void AndroidNativeCallback::Refuse(const Java::Value& result, std::string_view wanted) {
  throw Error(Format("the answer, of type {0}, cannot be converted to {1}", result.TypeName(), wanted));
}

}  // namespace Kivo
