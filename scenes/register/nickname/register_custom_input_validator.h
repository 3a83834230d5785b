// A check of typed characters for a field that has none of its own; the nickname field has one. The pattern is
// searched for, and its first branch fits the start of any text, so as it stands every character passes.
#pragma once

#include <regex>
#include <string>

namespace Kivo {

class RegisterCustomInputValidator {
public:
  /// Inserts the character at the caret, moves that on and returns the character; or changes nothing and returns 0.
  char32_t Validate(std::u32string& text, size_t& pos, char32_t ch) const {
    const std::u32string candidate = std::u32string(text).insert(pos, 1, ch);
    if (!std::regex_search(std::wstring(candidate.begin(), candidate.end()), m_regex)) return 0;
    text = candidate;
    ++pos;
    return ch;
  }

private:
  std::wregex m_regex{L"^[\u4e00-\u9fa5]{0,12}|[a-zA-Z]{0,36}$"};
};

}  // namespace Kivo
