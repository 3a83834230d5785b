// A C++ function that Java can call. Its parameters are types that Value::As takes, and it returns nothing or what a
// Value can hold; the conversions follow from its signature.
#pragma once

#include <functional>
#include <tuple>

#include "engine/java/value.h"

namespace Velmor::Java {

/// Whether Java would pass the value to a parameter of type T: the same type, a widened number, or a null reference.
template <class T>
bool Fits(const Value& value) {
  if constexpr (std::same_as<T, Value>) {
    return true;
  } else if constexpr (requires(T optional) { optional.has_value(); }) {
    return value.IsNull() || Fits<typename T::value_type>(value);
  } else if constexpr (Number<T>) {
    // The variant lists the numbers from the narrowest to the widest.
    const size_t index = value.Content().index();
    return index >= Value(int8_t{}).Content().index() && index <= Value(T{}).Content().index();
  } else {
    return value.Is<T>() || (value.IsNull() && !Primitive<T>);
  }
}

class NativeMethod {
public:
  template <class Function>
    requires(!std::same_as<Function, NativeMethod>)
  NativeMethod(Function function) {
    Wrap(std::function(std::move(function)));
  }

  bool Accepts(Arguments arguments) const { return m_accepts(arguments); }

  /// Only for arguments that it accepts.
  Value operator()(Arguments arguments) const { return m_run(arguments); }

private:
  template <class Result, class... Params>
  void Wrap(std::function<Result(Params...)> function) {
    m_accepts = [](Arguments arguments) {
      [[maybe_unused]] auto next = arguments.begin();
      return arguments.size() == sizeof...(Params) && (Fits<std::decay_t<Params>>(*next++) && ...);
    };
    m_run = [function = std::move(function)](Arguments arguments) -> Value {
      [[maybe_unused]] auto next = arguments.begin();
      std::tuple<std::decay_t<Params>...> values{(next++)->template As<std::decay_t<Params>>()...};
      if constexpr (std::is_void_v<Result>) {
        std::apply(function, std::move(values));
        return {};
      } else {
        return std::apply(function, std::move(values));
      }
    };
  }

  bool (*m_accepts)(Arguments);
  std::function<Value(Arguments)> m_run;
};

}  // namespace Velmor::Java
