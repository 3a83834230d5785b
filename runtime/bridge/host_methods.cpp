#include "runtime/bridge/host_methods.h"

#include "engine/core/format.h"

#include <cmath>
#include <limits>

namespace Kivo {
namespace {

bool IsIntId(double number) {
  return number == std::trunc(number) && number >= std::numeric_limits<int32_t>::min() &&
         number <= std::numeric_limits<int32_t>::max();
}

}  // namespace

int64_t ExactLong(const Java::Object& number) {
  // An object without those methods is no number, and its call throws.
  const auto whole = number.Call<int64_t>("longValue");
  const auto real = number.Call<double>("doubleValue");
  if (real != static_cast<double>(whole)) {
    throw Error(Format("the number {0} is no whole number that a long holds", real));
  }
  return whole;
}

int32_t CallbackId(const Java::Value& element) {
  // Java's own narrowing would keep the low bits of a long and cut off a fraction, and so answer another callback.
  const auto isId = []<class Held>(const Held& held) {
    if constexpr (std::integral<Held> && !std::same_as<Held, bool> && !std::same_as<Held, char16_t>) {
      return std::in_range<int32_t>(held);
    } else if constexpr (std::floating_point<Held>) {
      return IsIntId(held);
    } else if constexpr (std::same_as<Held, Java::Object>) {
      try {
        return std::in_range<int32_t>(ExactLong(held));
      } catch (const std::exception&) {
        return false;
      }
    } else {
      return false;
    }
  };
  if (!std::visit(isId, element.Content())) {
    const std::string text = element.IsNull() ? "null" : element.ToString();
    throw Error(Format("a callback id is a whole number of 32 bits, not the {0} {1}", element.TypeName(), text));
  }
  return element.As<int32_t>();
}

}  // namespace Kivo
