#include "standin/host/pages/host_pages.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "standin/host/host.h"

namespace Standin {
namespace {

constexpr char ROOT_NAME[] = "HostPage";

void AddPageIfMissing() {
  static const std::map<std::string, void (*)(Node&)> PAGES = {
      {"AIOScene", BuildChatPage},
      {"AiRobotScene", BuildRobotPage},
      {"MyPlayerFocus", BuildPostPage},
      {"UserCenterScene", BuildProfilePage},
  };
  const Ref<Scene> scene = Scenes::Active();
  const auto page = PAGES.find(scene->Name());
  if (page == PAGES.end()) return;
  if (std::ranges::none_of(scene->Roots(), [](const Ref<Node>& root) { return root->Name() == ROOT_NAME; })) {
    Node::Assemble(ROOT_NAME, nullptr, page->second);
  }
}

void TellFollowers(const std::string& name, const Arguments& arguments) {
  const Ref<Node> page = Scenes::FindNode(ROOT_NAME);
  if (!page) return;
  Json::Array values;
  for (const Java::Value& argument : arguments) values.push_back(AsJson(argument));
  for (const Ref<CallFollower>& follower : page->FindComponents<CallFollower>()) follower->Follow(name, values);
}

}  // namespace

void ShowHostPages(Host& host) {
  World::On(Phase::Input).Add(AddPageIfMissing);
  host.onInvoked = TellFollowers;
}

}  // namespace Standin
