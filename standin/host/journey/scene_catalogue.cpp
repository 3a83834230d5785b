#include "standin/host/journey/scene_catalogue.h"

#include <algorithm>

namespace Standin {
namespace {

SceneEntry& FindOrAdd(std::vector<SceneEntry>& scenes, const std::string& name, const std::string& data = {}) {
  const auto known = std::ranges::find(scenes, name, &SceneEntry::name);
  return known != scenes.end() ? *known : scenes.emplace_back(SceneEntry{name, data});
}

void AddExample(std::vector<CallExample>& calls, const JourneyStep& step) {
  if (step.Option("refused", false)) return;
  const CallExample call{step.Subject().AsString(), Json(step.Option<Json::Array>("args")).Text(),
                         step.Verb() == "ask" || step.Find("callback")};
  if (std::ranges::count(calls, call) == 0) calls.push_back(call);
}

}  // namespace

SceneCatalogue::SceneCatalogue(const std::vector<Journey>& journeys) {
  for (const Journey& journey : journeys) {
    std::vector<std::string> open;
    for (const JourneyStep& step : journey.steps) {
      if (step.Verb() == "open") {
        open.push_back(FindOrAdd(scenes, step.Subject().AsString(), step.SceneData()).name);
      } else if (step.Verb() == "close") {
        std::erase(open, step.Subject().AsString());
      } else if (step.Verb() == "invoke" || step.Verb() == "ask") {
        AddExample(open.empty() ? generalCalls : FindOrAdd(scenes, open.back()).calls, step);
      }
    }
  }
}

}  // namespace Standin
