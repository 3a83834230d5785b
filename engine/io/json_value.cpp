/*
 * Reads JSON text into a tree of Json values, writes such trees back as text, and converts scalars
 * from one type to another. Parse mends the text, then runs nlohmann's event parser, whose events
 * JsonParser gathers on a stack of open containers until the root is complete. Writing goes the
 * other way, by recursion in AppendText. The As... methods look at the alternative that is held,
 * try the conversions that suit it, and end in ThrowMismatch, so a caller gets either a value or a
 * JsonError.
 */
#include "engine/io/json_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

namespace Velmor {
namespace {

// The buffer holds the longest results: 20 characters for the lowest int64_t and 24 for a double
// in its shortest form. to_chars writes no terminator, so the end comes from the pointer it
// returns.
template <class Number>
std::string ShortestText(Number number) {
  char digits[32];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

// Takes the text only as a whole. from_chars skips no blanks and knows no plus sign, so " 12",
// "+12" and "12x" give nothing, as do an empty text and a number out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

std::string Quote(const std::string& text) {
  // The replace handler matters: by default dump throws on invalid UTF-8.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// JSON has no notation for these three, and nlohmann would write null. As strings they survive,
// and AsDouble can read them back.
std::string RealText(double number) {
  if (std::isnan(number)) return R"("NaN")";
  if (std::isinf(number)) return number > 0 ? R"("Infinity")" : R"("-Infinity")";
  return nlohmann::json(number).dump();
}

constexpr size_t ESCAPE_LENGTH = 6;

enum class Surrogate { None, High, Low };

/// What kind of "\uXXXX" the text begins with.
Surrogate EscapedSurrogate(std::string_view text) {
  if (!text.starts_with("\\u") || text.size() < ESCAPE_LENGTH) return Surrogate::None;
  unsigned unit = 0;
  std::from_chars(text.data() + 2, text.data() + ESCAPE_LENGTH, unit, 16);
  if (unit < 0xD800 || unit > 0xDFFF) return Surrogate::None;
  return unit < 0xDC00 ? Surrogate::High : Surrogate::Low;
}

/// Writers that count in 16-bit units escape the half of a character that is left when a text is cut short, and the
/// parser would refuse the whole document for it.
std::string ReplaceUnpairedSurrogates(std::string_view text) {
  std::string mended(text);
  for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 2)) {
    const Surrogate first = EscapedSurrogate(text.substr(at));
    if (first == Surrogate::High && EscapedSurrogate(text.substr(at + ESCAPE_LENGTH)) == Surrogate::Low) {
      // Steps over the high half. For a pair at 0 the next search starts at 8, within the low
      // half, which would otherwise be taken for an unpaired one.
      at += ESCAPE_LENGTH;
    } else if (first != Surrogate::None) {
      mended.replace(at, ESCAPE_LENGTH, "\\uFFFD");
    }
  }
  return mended;
}

}  // namespace

/// Builds the tree from the parser's events, which come without recursion however deep the text is.
class JsonParser final : public nlohmann::json::json_sax_t {
public:
  // Leaves the parser without its root, so it is for one call, after the parse has succeeded.
  Json TakeRoot() { return std::move(m_root); }

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  // Adds the member with a null value, which the next Add fills in. A repeated name adds a second
  // member and does not overwrite the first.
  bool key(string_t& name) override {
    std::get<Json::Object>(m_open.back().m_value).push_back({std::move(name), Json()});
    return true;
  }

  // Drops nlohmann's bracketed prefix; the blank after it separates the two parts of the message.
  // Without a bracket, npos + 1 is 0 and the message is taken from its start. The exception passes
  // through sax_parse up to the caller of Parse.
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    throw JsonError("Invalid JSON:" + std::string(message.substr(message.find(']') + 1, MAX_MESSAGE)));
  }

private:
  /// The parser quotes the offending token, which may be as long as the text.
  static constexpr size_t MAX_MESSAGE = 200;

  // A finished value goes to one of three places: the root when nothing is open, the end of the
  // innermost array, or the member that key has just added to the innermost object.
  bool Add(Json value) {
    if (m_open.empty()) {
      m_root = std::move(value);
    } else if (auto* items = std::get_if<Json::Array>(&m_open.back().m_value)) {
      items->push_back(std::move(value));
    } else {
      std::get<Json::Object>(m_open.back().m_value).back().value = std::move(value);
    }
    return true;
  }

  // The container stays on the stack, apart from its parent, until Close. With 128 open the next
  // one is refused, so 128 levels pass and 129 do not.
  bool Open(Json container) {
    if (m_open.size() == Json::MAX_DEPTH) throw JsonError("Invalid JSON: nested too deeply");
    m_open.push_back(std::move(container));
    return true;
  }

  // The container leaves the stack before Add runs, so that Add finds its parent on top, or an
  // empty stack when it is the root.
  bool Close() {
    Json container = std::move(m_open.back());
    m_open.pop_back();
    return Add(std::move(container));
  }

  Json m_root;
  std::vector<Json> m_open;
};

Json::Json() = default;
Json::Json(std::string text) : m_value(std::move(text)) {}
// Lets a literal become a Json in one conversion. The pointer must not be null.
Json::Json(const char* text) : m_value(std::string(text)) {}
Json::Json(double value) : m_value(value) {}
// Widening 0.1f directly would give 0.10000000149011612. Going through the text "0.1" gives the
// double nearest to 0.1.
Json::Json(float value) : m_value(ParseNumber<double>(ShortestText(value)).value_or(value)) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Object members) : m_value(std::move(members)) {}

Json Json::Parse(std::string_view text) {
  JsonParser parser;
  // Errors leave as exceptions from the handlers, so TakeRoot is reached only with a complete
  // tree.
  nlohmann::json::sax_parse(ReplaceUnpairedSurrogates(text), &parser, nlohmann::json::input_format_t::json,
                            /*strict=*/true,
                            /*ignore_comments=*/true);
  return parser.TakeRoot();
}

size_t Json::CountValues(std::string_view text) {
  // Each value but the first follows a comma or opens an array or object: one of three characters can be a record.
  return 1 + std::ranges::count_if(text, [](char c) { return c == ',' || c == '[' || c == '{'; });
}

std::string Json::Text() const {
  std::string text;
  AppendText(text);
  return text;
}

void Json::AppendText(std::string& text) const {
  if (IsArray()) {
    text += '[';
    for (const Json& item : AsArray()) {
      // Compares addresses, not values, to leave out the comma before the first item. The loop
      // does not run for an empty array, so front() has an item to name.
      if (&item != &AsArray().front()) text += ',';
      item.AppendText(text);
    }
    text += ']';
  } else if (IsObject()) {
    text += '{';
    for (const Member& member : AsObject()) {
      if (&member != &AsObject().front()) text += ',';
      text += Quote(member.name) + ':';
      member.value.AppendText(text);
    }
    text += '}';
  } else if (const auto* string = std::get_if<std::string>(&m_value)) {
    text += Quote(*string);
  } else if (const auto* real = std::get_if<double>(&m_value)) {
    text += RealText(*real);
  } else if (const auto* integer = std::get_if<int64_t>(&m_value)) {
    text += ShortestText(*integer);
  } else if (const auto* natural = std::get_if<uint64_t>(&m_value)) {
    text += ShortestText(*natural);
  } else if (const auto* flag = std::get_if<bool>(&m_value)) {
    text += *flag ? "true" : "false";
  } else {
    text += "null";
  }
}

// Any number but zero is true. Of the strings only these four spellings count; "1" throws.
bool Json::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&m_value)) return *flag;
  if (IsNumber()) return AsDouble() != 0;
  if (const auto* text = std::get_if<std::string>(&m_value)) {
    if (*text == "true" || *text == "True") return true;
    if (*text == "false" || *text == "False") return false;
  }
  ThrowMismatch("true or false");
}

template <class Integer>
Integer Json::AsInteger() const {
  // in_range compares correctly across signedness: -1 does not pass for uint64_t, nor a value
  // above the int64_t maximum for int64_t. Such a value falls through to ThrowMismatch.
  if (const auto* integer = std::get_if<int64_t>(&m_value); integer && std::in_range<Integer>(*integer)) {
    return Integer(*integer);
  }
  if (const auto* natural = std::get_if<uint64_t>(&m_value); natural && std::in_range<Integer>(*natural)) {
    return Integer(*natural);
  }
  // Beyond 53 bits a double no longer says which integer was meant.
  if (const auto* real = std::get_if<double>(&m_value);
      real && std::abs(*real) < 0x1p53 && std::trunc(*real) == *real) {
    // The detour through int64_t brings in the range check above: -1.0 read as uint64_t becomes -1
    // and throws, where a direct cast would be undefined.
    return Json(int64_t(*real)).AsInteger<Integer>();
  }
  if (const auto* text = std::get_if<std::string>(&m_value)) {
    // The text must be an integer itself: "12" is read, "12.0" is not.
    if (const auto parsed = ParseNumber<Integer>(*text)) return *parsed;
  }
  ThrowMismatch(std::is_signed_v<Integer> ? "an integer" : "an unsigned integer");
}

int64_t Json::AsInt64() const { return AsInteger<int64_t>(); }
uint64_t Json::AsUint64() const { return AsInteger<uint64_t>(); }

// Integers beyond 53 bits are rounded to the nearest double, unlike in AsInteger, which keeps them
// exact.
double Json::AsDouble() const {
  if (const auto* real = std::get_if<double>(&m_value)) return *real;
  if (const auto* integer = std::get_if<int64_t>(&m_value)) return double(*integer);
  if (const auto* natural = std::get_if<uint64_t>(&m_value)) return double(*natural);
  if (const auto* text = std::get_if<std::string>(&m_value)) {
    if (const auto parsed = ParseNumber<double>(*text)) return *parsed;
  }
  ThrowMismatch("a number");
}

std::string Json::AsString() const {
  if (const auto* text = std::get_if<std::string>(&m_value)) return *text;
  if (IsNumber() || IsBool()) return Text();
  ThrowMismatch("a string");
}

const Json::Array& Json::AsArray() const {
  if (!IsArray()) ThrowMismatch("an array");
  return std::get<Array>(m_value);
}

const Json::Object& Json::AsObject() const {
  if (!IsObject()) ThrowMismatch("an object");
  return std::get<Object>(m_value);
}

// Searches from the back, so that {"a":1,"a":2} gives 2 for "a". The pointer leads into this tree
// and holds only as long as the member stays where it is.
const Json* Json::Find(std::string_view name) const {
  const auto* members = std::get_if<Object>(&m_value);
  if (!members) return nullptr;
  const auto found =
      std::find_if(members->rbegin(), members->rend(), [&](auto& member) { return member.name == name; });
  return found == members->rend() ? nullptr : &found->value;
}

// Strings, arrays and objects are named by kind, which keeps the message short whatever they
// contain. Other values are shown: "expected an integer, found 1.5".
void Json::ThrowMismatch(std::string_view expected) const {
  std::string found = "a string";
  if (IsArray()) {
    found = "an array";
  } else if (IsObject()) {
    found = "an object";
  } else if (!IsString()) {
    found = Text();
  }
  throw JsonError("expected " + std::string(expected) + ", found " + found);
}

}  // namespace Velmor
