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

void TellFollowers(const Ref<Node>& page, const std::string& name, const Json::Array& values) {
  if (!page) return;
  for (const Ref<CallFollower>& follower : page->FindComponents<CallFollower>(Inactive::Include)) {
    follower->Follow(name, values);
  }
}

/// The page in front hears what the module asks and answers.
void TellFollowers(const std::string& name, const Json::Array& values) {
  TellFollowers(Scenes::FindNode(ROOT_NAME), name, values);
}

/// Every page hears the host's own calls, also one whose scene another covers: the host's page follows what it does
/// itself, whatever the module does with the call meanwhile.
void TellEveryPage(const std::string& name, const Arguments& arguments) {
  Json::Array values;
  for (const Java::Value& argument : arguments) values.push_back(AsJson(argument));
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    if (root && root->Name() == ROOT_NAME && root->IsSwitchedOn()) TellFollowers(root, name, values);
  }
}

}  // namespace

void AddGrip(const Ui::Parent& sheet) {
  Ui::AddPlate(sheet, "Grip", Ui::At(Ui::Top, {0, 18}, {72, 8}), Color::Hex(0xdcdee6), Plate::ROUND);
}

void ShowHostPages(Host& host) {
  World::On(Phase::Input).Add(AddPageIfMissing);
  host.onInvoked = TellEveryPage;
  // And what the module has asked of the host since the last frame, such as a page to show, and what it has answered,
  // as "answer:" and the call's name, with the answer's text as the one argument.
  World::On(Phase::Input).Add([&host, calls = size_t{0}, answers = size_t{0}]() mutable {
    for (const HostCall& call : host.modules.Calls().ReadOn(calls)) TellFollowers(call.name, call.arguments);
    for (const Answer& answer : host.answers.ReadOn(answers))
      TellFollowers("answer:" + answer.name, Json::Array{answer.text});
  });
}

}  // namespace Standin
