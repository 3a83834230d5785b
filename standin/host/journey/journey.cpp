/*
 * Reads journey files into steps, one JSON object to a line, and keeps each step's line number so
 * that later failures can point to it. ReadAll applies Read to a folder's .jsonl files, and the
 * first bad line in any of them ends the reading with a JourneyError.
 */
#include "standin/host/journey/journey.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/format.h"

namespace Standin {
namespace {

// A carriage return counts as blank, so empty lines of a file with Windows line ends are skipped
// too.
bool HoldsAStep(const std::string& line) {
  const size_t start = line.find_first_not_of(" \t\r");
  return start != std::string::npos && line.compare(start, 2, "//") != 0;
}

}  // namespace

const Json* JourneyStep::Find(std::string_view option) const {
  const auto member = std::ranges::find(members, option, &Json::Member::name);
  return member == members.end() ? nullptr : &member->value;
}

// A string is given as its bare text and any other value as JSON text; without "data" the result
// is empty.
std::string JourneyStep::SceneData() const {
  const auto data = Option<Json>("data", "");
  return data.IsString() ? data.AsString() : data.Text();
}

JourneyError::JourneyError(const std::filesystem::path& file, int line, const std::string& problem)
    : std::runtime_error(Format("{0}, line {1}: {2}", file.string(), line, problem)) {}

Journey Journey::Read(const std::filesystem::path& file) {
  std::ifstream input(file);
  if (!input) throw JourneyError(file, 1, "the file cannot be read");
  Journey journey{file};
  std::string text;
  // Skipped lines are counted too, so the number matches the one an editor shows.
  for (int line = 1; std::getline(input, text); ++line) {
    if (!HoldsAStep(text)) continue;
    try {
      journey.steps.push_back({line, Json::Parse(text).AsObject()});
    } catch (const JsonError& error) {
      throw JourneyError(file, line, error.what());
    }
    // Verb and Subject read the first member unchecked, so an empty object must not get past here.
    if (journey.steps.back().members.empty()) throw JourneyError(file, line, "the step is empty");
  }
  return journey;
}

std::vector<Journey> Journey::ReadAll() {
  // A directory is listed in no set order; the set sorts the paths, so that journeys come in the
  // same order on each run.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(KIVO_JOURNEY_FOLDER), {});
  std::vector<Journey> journeys;
  for (const std::filesystem::path& file : files) {
    if (file.extension() == ".jsonl") journeys.push_back(Read(file));
  }
  return journeys;
}

}  // namespace Standin
