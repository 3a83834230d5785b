#include "runtime/bridge/host_methods.h"

#include <cmath>
#include <limits>

namespace Kivo {
namespace {

bool IsIntId(double number) {
  return number == std::trunc(number) && number >= std::numeric_limits<int32_t>::min() &&
         number <= std::numeric_limits<int32_t>::max();
}

}  // namespace

int32_t CallbackId(const Java::Value& element) {
  // Java's own narrowing would keep the low bits of a long and cut off a fraction, and so answer another callback.
  const auto isId = []<class Held>(const Held& held) {
    if constexpr (std::integral<Held> && !std::same_as<Held, bool> && !std::same_as<Held, char16_t>) {
      return std::in_range<int32_t>(held);
    } else if constexpr (std::floating_point<Held>) {
      return IsIntId(held);
    } else if constexpr (std::same_as<Held, Java::Object>) {
      // Any other java.lang.Number: its long and its double agree only for a whole number that a long holds. An
      // object without those methods is no number.
      try {
        const auto whole = held.template Call<int64_t>("longValue");
        return std::in_range<int32_t>(whole) && held.template Call<double>("doubleValue") == static_cast<double>(whole);
      } catch (const Java::Exception&) {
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
