/*
 * Turns the text of a shader file into a Shader. Include reads a file line by line and hands each
 * directive to Obey, which calls Include again for a nested file; other lines are added to the
 * text being collected. Until the first pass that text is common to all passes. StartPass copies
 * it to the front of a new pass, which then receives the lines that follow. A bad directive ends
 * the parse with an exception.
 */
#include "engine/render/shader_parser.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/render/texture.h"

namespace Velmor {
namespace {

using Words = std::span<const std::string>;

/// Text in double quotes is one word.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

class Parser {
public:
  explicit Parser(const ShaderFiles& files) : m_files(files) {}

  std::unique_ptr<Shader> Parse(std::string_view path) {
    Include(path);
    // Waits until all text is in, since a pass grows up to the next one. This is a plain search,
    // so the word counts even inside a comment.
    for (ShaderPass& pass : m_shader->passes) pass.showsShadows = pass.source.find("SHADOWS") != std::string::npos;
    if (m_shader->passes.empty()) throw std::invalid_argument(std::string(path) + " has no pass");
    return std::move(m_shader);
  }

private:
  [[noreturn]] void Fail(const std::string& problem) const { throw std::invalid_argument(m_place + ": " + problem); }

  void Include(std::string_view path) {
    const auto file = m_files.find(path);
    if (file == m_files.end()) Fail("there is no such file");
    // The common text is already at the front of every pass, so adding such a file again would
    // define things twice.
    if (m_commonFiles.contains(file->first)) return;
    // Recorded before it is read, so files that include each other in a circle end here. The set
    // keeps the map's own key because `path` may view a word that dies with its directive.
    if (!(m_pass ? m_passFiles : m_commonFiles).insert(file->first).second) return;

    std::istringstream lines{std::string(file->second)};
    for (std::string line; std::getline(lines, line);) {
      // Only a directive at the very start of a line is obeyed. Indented ones, and others such as
      // #define, stay in the text for the driver.
      if (line.starts_with("#include ") || line.starts_with("#pragma ")) {
        m_place = std::string(path) + ": " + line;
        Obey(SplitWords(line));
      } else {
        (m_pass ? m_pass->source : m_common) += line + '\n';
      }
    }
  }

  void Obey(Words words) {
    if (words.size() < 2) Fail("it is not complete");
    const std::string& directive = words[1];
    const Words arguments = words.subspan(2);
    if (words[0] == "#include") {
      Include(words[1]);
    } else if (directive == "shader" && arguments.size() == 1) {
      m_shader->name = arguments[0];
    } else if (directive == "queue" && arguments.size() == 1) {
      // The count includes the name, which leaves one to four values, as many as a Vec4 holds.
      m_shader->queue = Number<int>(arguments[0]);
    } else if (directive == "default" && arguments.size() >= 2 && arguments.size() <= 5) {
      SetDefault(arguments[0], arguments.subspan(1));
    } else if (directive == "keywords") {
      AddNames(m_shader->keywords, arguments);
      if (m_shader->keywords.size() > Shader::MAX_KEYWORDS) Fail("there are too many keywords");
    } else if (directive == "premultiplied") {
      AddNames(m_shader->premultiplied, arguments);
    } else if (directive == "pass") {
      StartPass(m_shader->passes.emplace_back(), arguments);
    } else if (directive == "shadow") {
      m_shader->shadowPass = std::make_unique<ShaderPass>();
      StartPass(*m_shader->shadowPass, arguments);
    } else {
      Fail("there is no such directive");
    }
  }

  static void AddNames(std::vector<PropertyId>& list, Words names) {
    for (const PropertyId name : names) {
      if (std::ranges::find(list, name) == list.end()) list.push_back(name);
    }
  }

  template <class T>
  T Number(const std::string& word) const {
    T value{};
    const char* end = word.data() + word.size();
    // Parsing must reach the end of the word: "12px" stops at the p and fails.
    if (std::from_chars(word.data(), end, value).ptr != end) Fail(word + " is not a number");
    return value;
  }

  void SetDefault(PropertyId id, Words value) {
    ShaderValues& defaults = m_shader->defaults;
    if (value[0] == "white") {
      defaults.SetTexture(id, Texture::White());
    } else if (value[0] == "black") {
      defaults.SetTexture(id, Texture::Black());
    } else if (value[0] == "clear") {
      defaults.SetTexture(id, std::make_shared<Texture>(1, 1));
    } else if (value.size() == 1) {
      defaults.SetFloat(id, Number<float>(value[0]));
    } else {
      Vec4 vector(0);
      // Components that are not given stay zero: "1 0.5" becomes (1, 0.5, 0, 0).
      for (int i = 0; i < std::ssize(value); ++i) vector[i] = Number<float>(value[i]);
      defaults.SetVector(id, vector);
    }
  }

  void StartPass(ShaderPass& pass, Words arguments) {
    m_pass = &pass;
    // Each pass is a text of its own, so it may include a file that an earlier pass had too.
    m_passFiles.clear();
    pass.source = m_common;
    for (const std::string& argument : arguments) {
      const size_t equals = argument.find('=');
      if (equals == std::string::npos) {
        pass.name = argument;
      } else {
        SetState(pass.state, argument.substr(0, equals), argument.substr(equals + 1));
      }
    }
  }

  void SetState(RenderState& state, const std::string& key, const std::string& value) const {
    // The position in the list becomes the enum's value, so the names must keep the order of the
    // enum in RenderState. For "cull=front" the index is 1, which is Cull::Front.
    const auto choose = [&]<class Enum>(Enum& field, std::initializer_list<std::string_view> names) {
      const auto found = std::ranges::find(names, value);
      if (found == names.end()) Fail(key + " cannot be " + value);
      field = static_cast<Enum>(found - names.begin());
    };
    if (key == "cull") {
      choose(state.cull, {"back", "front", "off"});
    } else if (key == "blend") {
      choose(state.blend, {"off", "over", "add"});
    } else if (key == "depth") {
      choose(state.depth, {"write", "test", "off"});
    } else if (key == "stencil") {
      choose(state.stencil, {"off", "mark", "unmarked"});
    } else {
      Fail("a pass has no " + key);
    }
  }

  const ShaderFiles& m_files;
  std::unique_ptr<Shader> m_shader = std::make_unique<Shader>();
  /// The directive in hand, for messages.
  std::string m_place;
  /// The text before the first pass.
  std::string m_common;
  // Null while the common text is read. It may point into the vector of passes, which can move
  // them as it grows, so StartPass must set it anew right after a pass is added.
  ShaderPass* m_pass = nullptr;
  std::set<std::string_view> m_commonFiles;
  std::set<std::string_view> m_passFiles;
};

}  // namespace

std::unique_ptr<Shader> ParseShader(std::string_view path, const ShaderFiles& files) {
  // The directive must stand in this file itself; one that comes in through an include is not seen
  // here.
  if (files.at(path).find("#pragma shader ") == std::string_view::npos) return nullptr;
  return Parser(files).Parse(path);
}

}  // namespace Velmor
