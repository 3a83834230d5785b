// A callable that keeps a small target in itself, where `std::function` would ask for memory for any target that
// holds a Ref or is larger than two pointers. A target larger than `Capacity` goes to the heap. It moves and is not
// copied, and its call is const, as `std::function`'s is, whatever the target's.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Velmor {

template <class Signature, size_t Capacity = 48>
class InPlaceFunction;

template <class Result, class... Args, size_t Capacity>
class InPlaceFunction<Result(Args...), Capacity> {
public:
  InPlaceFunction() = default;
  InPlaceFunction(std::nullptr_t) {}

  template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, InPlaceFunction> &&
             std::is_invocable_r_v<Result, std::decay_t<F>&, Args...>)
  InPlaceFunction(F&& target) {  // NOLINT(google-explicit-constructor): stands in for a std::function.
    using Target = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Target> || std::is_member_pointer_v<Target> || IsStdFunction<Target>::value) {
      if (!target) return;
    }
    if constexpr (FitsInPlace<Target>()) {
      ::new (m_storage) Target(std::forward<F>(target));
    } else {
      *reinterpret_cast<Target**>(m_storage) = new Target(std::forward<F>(target));
    }
    m_ops = &OPS<Target>;
  }

  InPlaceFunction(InPlaceFunction&& other) noexcept { TakeFrom(other); }
  InPlaceFunction& operator=(InPlaceFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  InPlaceFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ~InPlaceFunction() { Reset(); }

  explicit operator bool() const { return m_ops != nullptr; }

  Result operator()(Args... args) const { return m_ops->invoke(m_storage, std::forward<Args>(args)...); }

private:
  template <class T>
  struct IsStdFunction : std::false_type {};
  template <class S>
  struct IsStdFunction<std::function<S>> : std::true_type {};

  struct Ops {
    Result (*invoke)(std::byte* storage, Args&&... args);
    void (*move)(std::byte* from, std::byte* to);  // And destroys what is left in `from`.
    void (*destroy)(std::byte* storage);
  };

  template <class Target>
  static constexpr bool FitsInPlace() {
    return sizeof(Target) <= Capacity && alignof(Target) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<Target>;
  }

  template <class Target>
  static Target& TargetIn(std::byte* storage) {
    if constexpr (FitsInPlace<Target>()) {
      return *std::launder(reinterpret_cast<Target*>(storage));
    } else {
      return **reinterpret_cast<Target**>(storage);
    }
  }

  template <class Target>
  static constexpr Ops OPS = {
      .invoke = [](std::byte* storage, Args&&... args) -> Result {
        return static_cast<Result>(TargetIn<Target>(storage)(std::forward<Args>(args)...));
      },
      .move =
          [](std::byte* from, std::byte* to) {
            if constexpr (FitsInPlace<Target>()) {
              Target* const source = &TargetIn<Target>(from);
              ::new (to) Target(std::move(*source));
              std::destroy_at(source);
            } else {
              *reinterpret_cast<Target**>(to) = *reinterpret_cast<Target**>(from);
            }
          },
      .destroy =
          [](std::byte* storage) {
            if constexpr (FitsInPlace<Target>()) {
              TargetIn<Target>(storage).~Target();
            } else {
              delete &TargetIn<Target>(storage);
            }
          },
  };

  void TakeFrom(InPlaceFunction& other) noexcept {
    if (!other.m_ops) return;
    other.m_ops->move(other.m_storage, m_storage);
    m_ops = std::exchange(other.m_ops, nullptr);
  }

  void Reset() {
    // Cleared first, so that a target whose destruction reaches this function finds it empty.
    if (const Ops* ops = std::exchange(m_ops, nullptr)) ops->destroy(m_storage);
  }

  alignas(std::max_align_t) mutable std::byte m_storage[Capacity];
  const Ops* m_ops = nullptr;
};

}  // namespace Velmor
