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
      {"AIOScene", BuildChatPage},          {"AiRobotScene", BuildRobotPage},      {"MyPlayerFocus", BuildPostPage},
      {"StatePlaza", BuildStateDetailPage}, {"UserCenterScene", BuildProfilePage},
  };
  const Ref<Scene> scene = Scenes::Active();
  const auto page = PAGES.find(scene->Name());
  if (page == PAGES.end()) return;
  if (std::ranges::none_of(scene->Roots(), [](const Ref<Node>& root) { return root->Name() == ROOT_NAME; })) {
    Node::Assemble(ROOT_NAME, nullptr, page->second);
  }
}

void TellFollowers(const std::string& name, const Json::Array& values) {
  const Ref<Node> page = Scenes::FindNode(ROOT_NAME);
  if (!page) return;
  for (const Ref<CallFollower>& follower : page->FindComponents<CallFollower>()) follower->Follow(name, values);
}

void TellFollowers(const std::string& name, const Arguments& arguments) {
  Json::Array values;
  for (const Java::Value& argument : arguments) values.push_back(AsJson(argument));
  TellFollowers(name, values);
}

}  // namespace

void AddGrip(const Ui::Parent& sheet) {
  Ui::AddPlate(sheet, "Grip", Ui::At(Ui::Top, {0, 18}, {72, 8}), Color::Hex(0xdcdee6), Plate::ROUND);
}

void ShowHostPages(Host& host) {
  World::On(Phase::Input).Add(AddPageIfMissing);
  host.onInvoked = [](const std::string& name, const Arguments& arguments) { TellFollowers(name, arguments); };
  // And what the module has asked of the host since the last frame, such as a page to show, and what it has answered,
  // as "answer:" and the call's name, with the answer's text as the one argument.
  World::On(Phase::Input).Add([&host, calls = size_t{0}, answers = size_t{0}]() mutable {
    for (const HostCall& call : host.modules.Calls().ReadOn(calls)) TellFollowers(call.name, call.arguments);
    for (const Answer& answer : host.answers.ReadOn(answers))
      TellFollowers("answer:" + answer.name, Json::Array{answer.text});
  });
}

}  // namespace Standin
