// The in-process back end, whose Java classes and objects are made of C++ functions:
//
//   auto java = std::make_shared<Java::LocalRuntime>();
//   java->Class("com.example.Log").Method("d", [](std::string tag, std::string message) { ... });
//   java->Class("com.example.Request").Method(Java::CONSTRUCTOR, [] {
//     return Java::LocalObject().Field("timeout", int64_t{0}).Field("data", nullptr).Setter("setData", "data");
//   });
//   Java::Install(java);
//
// It is as strict as a JVM: a call must fit a method's parameters, a field must exist, and whatever a method throws
// arrives as a Java::Exception. A proxy is called like any object: `callback.Call("onResult", 2)`.
#pragma once

#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/java/java.h"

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

/// A new object, or a class, to which methods and fields are added. Copies share the object. Members may be added
/// and used from any thread; no lock is held while a method runs.
class LocalObject : public Object {
public:
  LocalObject();

  /// Adds a method. Its parameters are types that Value::As takes; it returns nothing or what a Value can hold.
  /// Of several that share a name and fit a call, the one added last runs.
  template <class Function>
  LocalObject& Method(std::string_view name, Function function) {
    return Add(name, Describe(std::function(std::move(function))));
  }

  /// Adds a field. One that starts as a primitive keeps its type.
  LocalObject& Field(std::string_view name, Value initial);

  /// Adds a method that stores its one argument in a field.
  LocalObject& Setter(std::string_view method, std::string field);

private:
  class Members;

  struct Overload {
    bool (*accepts)(Arguments);
    std::function<Value(Arguments)> run;
  };

  template <class Result, class... Params>
  static Overload Describe(std::function<Result(Params...)> function) {
    const auto accepts = [](Arguments arguments) {
      [[maybe_unused]] auto next = arguments.begin();
      return arguments.size() == sizeof...(Params) && (Fits<std::decay_t<Params>>(*next++) && ...);
    };
    auto run = [function = std::move(function)](Arguments arguments) -> Value {
      [[maybe_unused]] auto next = arguments.begin();
      std::tuple<std::decay_t<Params>...> values{(next++)->template As<std::decay_t<Params>>()...};
      if constexpr (std::is_void_v<Result>) {
        std::apply(function, std::move(values));
        return {};
      } else {
        return std::apply(function, std::move(values));
      }
    };
    return {accepts, std::move(run)};
  }

  LocalObject& Add(std::string_view name, Overload overload);
  Members& GetMembers() const;
};

/// A java.util.List, with size() and get(index).
Object LocalList(std::vector<Value> elements);

class LocalRuntime : public Runtime {
public:
  /// The class of that name, made on first use. Its methods and fields are the static ones.
  LocalObject Class(std::string_view name);

  Object FindClass(std::string_view name) override;
  Object NewProxy(std::string_view interfaceName, ProxyId id) override;

private:
  class Proxy;

  std::mutex m_mutex;
  std::map<std::string, LocalObject, std::less<>> m_classes;
};

}  // namespace Velmor::Java
