// The methods of a module that the host may call. The module lists them once, and the conversion of the host's
// arguments follows from their signatures:
//
//   void SaveOutfit(const std::string& id, VelmorCallback<bool> callback);
//
//   static void Expose(HostMethods<Wardrobe>& methods) {
//     methods.Add("SaveOutfit", &Wardrobe::SaveOutfit);
//   }
//
// A parameter may be a bool, a char16_t, a number or enumeration (any Java number will do, but no negative one for an
// unsigned type), a text, a VelmorCallback (the host passes an id, a whole number within the range of an int), or
// anything that can be read from JSON text.
//
// A call that comes while the module's scene is covered is kept until the scene is in front again, or, for a method
// listed with WhileCovered::Refuse, answered at once with nothing (host_call.h).
#pragma once

#include <map>
#include <tuple>

#include "engine/core/error.h"
#include "engine/core/ref.h"
#include "runtime/bridge/invocation_reflection.h"

namespace Velmor {
class Scene;
}

namespace Kivo {

/// What becomes of a call that comes while its module's scene is covered by another.
enum class WhileCovered {
  /// It is made once the scene is in front again, as if it had come then; so the newest state or place wins.
  Keep,
  /// It is answered at once with nothing: false, "", null or an empty record. Only for a method that answers.
  Refuse,
};

/// A call whose arguments have been converted, ready to be made.
struct BoundCall {
  std::function<void()> make;
  /// Answers with nothing, without calling the method. Empty for a method that does not answer.
  std::function<void()> refuse;
};

/// One method, bound to its object.
struct HostMethod {
  size_t parameterCount = 0;
  WhileCovered whileCovered = WhileCovered::Keep;
  /// Takes exactly parameterCount arguments. Throws, without calling the method, when one cannot be converted.
  std::function<BoundCall(Java::Arguments, const AnswerChannel&)> bind;
};

/// A module as the bridge sees it.
struct HostModule {
  std::map<std::string, HostMethod, std::less<>> methods;
  std::function<bool()> isAlive;
  /// The object whose methods these are.
  const void* owner = nullptr;
  /// The scene whose calls these are now; empty for a module of no scene, whose calls are never put off.
  std::function<Ref<Scene>()> scene;
};

template <class... Params>
struct LastOf {
  using Type = void;
};

template <class First, class... Rest>
struct LastOf<First, Rest...> {
  using Type = std::tuple_element_t<sizeof...(Rest), std::tuple<First, Rest...>>;
};

/// Whether a parameter is the host's callback, and what it answers.
template <class T>
struct AnswerOf {
  static constexpr bool answers = false;
};

template <class T>
struct AnswerOf<VelmorCallback<T>> {
  static constexpr bool answers = true;
  using Type = std::decay_t<T>;
};

/// A java.lang.Number object as a long, when it is a whole number that a long holds: its long and its double then
/// agree. Throws Error for any other, which Java's own longValue would wrap (2^64 to 0) or cut (2.5 to 2).
int64_t ExactLong(const Java::Object& number);

template <class T>
struct HostParameter {
  static T Convert(const Java::Value& element, const AnswerChannel& callbackImpl) {
    if constexpr (Java::Number<T> && std::integral<T>) {
      // A primitive narrows as Java casts it; an object, such as a BigInteger, must be the number that it says.
      return element.Is<Java::Object>() ? Java::Value(ExactLong(element.As<Java::Object>())).As<T>() : element.As<T>();
    } else if constexpr (Java::Primitive<T>) {
      return element.As<T>();
    } else if constexpr (std::is_enum_v<T>) {
      return T(HostParameter<std::underlying_type_t<T>>::Convert(element, callbackImpl));
    } else if constexpr (std::unsigned_integral<T>) {
      const auto number = HostParameter<std::make_signed_t<T>>::Convert(element, callbackImpl);
      if (number < 0) throw Error(Format("{0} is negative, and the parameter is unsigned", number));
      return static_cast<T>(number);
    } else if constexpr (HostText<T>) {
      return element.ToString();
    } else if constexpr (Java::OneOf<T, Java::Bytes, std::optional<Java::Bytes>>) {
      return element.Is<Java::Bytes>() ? element.As<T>() : FromHostJson<T>(element.ToString());
    } else {
      return FromHostJson<T>(element.ToString());
    }
  }
};

/// The host's number for a callback, which it must get back unchanged: a whole number within the range of an int, of
/// any Java type. Throws Error for any other value, which would come back as another number.
int32_t CallbackId(const Java::Value& element);

template <class T>
struct HostParameter<VelmorCallback<T>> {
  static VelmorCallback<T> Convert(const Java::Value& element, const AnswerChannel& callbackImpl) {
    return InvocationReflection::ConvertCallback<T>(CallbackId(element), callbackImpl);
  }
};

template <class... Params>
std::tuple<Params...> ConvertParameters(Java::Arguments list, [[maybe_unused]] const AnswerChannel& callbackImpl) {
  [[maybe_unused]] auto element = list.begin();
  return std::tuple<Params...>{HostParameter<Params>::Convert(*element++, callbackImpl)...};
}

template <class Module>
class HostMethods {
public:
  HostMethods(HostModule& module, std::function<Module&()> object) : m_module(module), m_object(std::move(object)) {}

  /// Each name once: the host cannot choose among overloads. Whatever a method returns is dropped.
  template <class Result, class Owner, class... Params>
  void Add(std::string name, Result (Owner::*method)(Params...), WhileCovered whileCovered = WhileCovered::Keep) {
    Bind<std::decay_t<Params>...>(std::move(name), OnObject(method), whileCovered);
  }

  template <class Result, class Owner, class... Params>
  void Add(std::string name, Result (Owner::*method)(Params...) const, WhileCovered whileCovered = WhileCovered::Keep) {
    Bind<std::decay_t<Params>...>(std::move(name), OnObject(method), whileCovered);
  }

  template <class Result, class... Params>
  void Add(std::string name, Result (*function)(Params...), WhileCovered whileCovered = WhileCovered::Keep) {
    Bind<std::decay_t<Params>...>(std::move(name), function, whileCovered);
  }

private:
  auto OnObject(auto method) const {
    return [object = m_object, method](auto&&... values) { (object().*method)(std::move(values)...); };
  }

  template <class... Params>
  void Bind(std::string name, auto function, WhileCovered whileCovered) {
    VELMOR_ASSERT(!m_module.methods.contains(name));
    constexpr size_t count = sizeof...(Params);
    using Last = typename LastOf<Params...>::Type;
    // The host's callback comes last.
    VELMOR_ASSERT(whileCovered == WhileCovered::Keep || AnswerOf<Last>::answers);
    const auto bind = [function](Java::Arguments list, const AnswerChannel& callbackImpl) {
      std::tuple<Params...> values = ConvertParameters<Params...>(list, callbackImpl);
      BoundCall call;
      if constexpr (AnswerOf<Last>::answers) {
        call.refuse = [callback = std::get<count - 1>(values)] {
          CallIfSet(callback, typename AnswerOf<Last>::Type{});
        };
      }
      call.make = [function, values = std::move(values)]() mutable { std::apply(function, std::move(values)); };
      return call;
    };
    m_module.methods.emplace(std::move(name), HostMethod{count, whileCovered, bind});
  }

  HostModule& m_module;
  std::function<Module&()> m_object;
};

}  // namespace Kivo
