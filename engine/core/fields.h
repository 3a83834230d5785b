// A record or a component lists its fields once, after declaring them:
//
//   struct Colour {
//     int area = 0;
//     std::string text;
//     VELMOR_FIELDS(area, text)
//   };
//
// That gives it `VisitFields(visitor)`, which calls `visitor(name, field)` for each in turn; JSON and bundles are
// read and written through it. A type whose outside names cannot be C++ names writes VisitFields by hand.
#pragma once

#include <string_view>

namespace Velmor {

/// Takes the first name off a list such as "area, text".
constexpr std::string_view TakeFieldName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  const size_t next = names.find_first_not_of(", ", name.size());
  names.remove_prefix(next == std::string_view::npos ? names.size() : next);
  return name;
}

template <class Visitor, class... Fields>
void VisitNamedFields(Visitor& visitor, [[maybe_unused]] std::string_view names, Fields&... fields) {
  (visitor(TakeFieldName(names), fields), ...);
}

struct AnyFieldVisitor {
  template <class Field>
  void operator()(std::string_view, Field&) const {}
};

template <class T>
concept HasFields = requires(T& value, AnyFieldVisitor visitor) { value.VisitFields(visitor); };

}  // namespace Velmor

#define VELMOR_FIELDS(...)                                                        \
  template <class Visitor>                                                        \
  void VisitFields(Visitor&& visitor) {                                           \
    ::Velmor::VisitNamedFields(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                                               \
  template <class Visitor>                                                        \
  void VisitFields(Visitor&& visitor) const {                                     \
    ::Velmor::VisitNamedFields(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }
