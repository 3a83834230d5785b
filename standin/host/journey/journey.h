// A journey as it is written: a file with one step, a JSON object, on each line. docs/stand-in.md lists the steps.
#pragma once

#include <filesystem>

#include "engine/io/json.h"

namespace Standin {

using namespace Velmor;

struct JourneyStep {
  int line = 0;
  /// The first key says what to do, and its value to what. The other keys are options.
  Json::Object members;

  const std::string& Verb() const { return members.front().name; }
  const Json& Subject() const { return members.front().value; }
  const Json* Find(std::string_view option) const;

  template <class T>
  T Option(std::string_view option, T fallback = {}) const {
    if (const Json* value = Find(option)) ReadJson(*value, fallback);
    return fallback;
  }

  /// The text that an "open" step gives its scene.
  std::string SceneData() const;

  /// The name under which this step leaves a picture; empty when it leaves none.
  std::string PictureName() const {
    return Verb() == "screenshot" ? Subject().AsString() : Option<std::string>("picture");
  }
};

/// Its message begins with the file and the line.
class JourneyError : public std::runtime_error {
public:
  JourneyError(const std::filesystem::path& file, int line, const std::string& problem);
};

struct Journey {
  /// Skips blank lines and those that begin with "//". Throws JourneyError.
  static Journey Read(const std::filesystem::path& file);
  /// Those of standin/journeys/, in the order of their names.
  static std::vector<Journey> ReadAll();

  std::string Name() const { return file.stem(); }

  std::filesystem::path file;
  std::vector<JourneyStep> steps;
};

}  // namespace Standin
