/*
 * Builds, opens, covers and closes scenes, with the state they share held in one service. Loads
 * and unloads are posted to the main thread, and the caller gets a request that turns done later.
 * OpenNow builds a scene, ties it to the one it was opened for and then opens it; CloseNow empties
 * a scene before dropping it and picks another active one if needed. A cover passes on to the
 * scenes opened for the covered one, and work that waits for a scene to be shown is queued in it.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/engine_log.h"
#include "engine/core/error.h"
#include "engine/core/thread.h"
#include "engine/core/world.h"

namespace Velmor {

namespace {

/// The scene that a node or a component lives in, unless that is none or the kept-alive one.
const Scene* OwnSceneOf(const Object* owner) {
  const Node* node = dynamic_cast<const Node*>(owner);
  if (const auto* component = dynamic_cast<const Component*>(owner)) node = &component->GetNode();
  const Ref<Scene> scene = node ? node->GetScene() : nullptr;
  return scene.Get();
}

}  // namespace

struct Scenes::State {
  std::unordered_map<std::string, SceneBuilder> builders;
  std::vector<std::unique_ptr<Scene>> open;
  // Not in `open`, so All leaves it out and CloseAll closes it separately.
  Scene keptAlive{""};
  Ref<Scene> active;
  // Set only while OpenNow runs.
  Ref<Scene> loading;
};

// A snapshot of weak references: callers can loop over it while nodes are made or destroyed, and
// test each before use.
std::vector<Ref<Node>> Scene::Roots() const {
  std::vector<Ref<Node>> roots;
  roots.reserve(m_roots.size());
  for (const auto& root : m_roots) roots.emplace_back(*root);
  return roots;
}

void Scene::Open() {
  m_open = true;
  for (const Ref<Node>& root : Roots()) {
    if (root) root->RefreshActive();
  }
}

void Scene::SetCovered(bool covered) {
  if (covered == m_covered) return;
  std::vector<Ref<Scene>> opened;
  for (const Ref<Scene>& other : Scenes::All()) {
    if (other->m_opener.Get() == this) opened.push_back(other);
  }
  const Ref<Scene> active = Scenes::Active();
  // Remembered only if the active scene was opened directly for this one; otherwise there is
  // nothing to give back later.
  if (covered) m_activeWhenCovered = std::ranges::count(opened, active) != 0 ? active : nullptr;
  m_covered = covered;
  // Covered from the front back, and shown from the back forward.
  if (!covered) {
    for (const Ref<Scene>& other : opened) {
      if (other) other->SetCovered(false);
    }
    // If another scene has been made active meanwhile, that choice stands.
    if (m_activeWhenCovered && Scenes::Active().Get() == this) Scenes::SetActive(*m_activeWhenCovered);
  }
  for (const Ref<Node>& root : Roots()) {
    if (root) root->RefreshActive();
  }
  if (covered) {
    for (const Ref<Scene>& other : opened) {
      if (other) other->SetCovered(true);
    }
  } else {
    RunShownWork();
  }
}

void Scene::WhenShown(std::function<void()> work) {
  // Queued even when the scene is showing, so that it runs behind work that is already waiting.
  m_shownWork.push_back(std::move(work));
  if (!m_covered) RunShownWork();
}

void Scene::RunShownWork() {
  // What a piece of work does may cover the scene again, or add work of its own.
  while (!m_covered && !m_shownWork.empty() && IsAlive()) {
    // Taken off the queue before it runs: work that calls WhenShown starts this loop again inside
    // itself, and would otherwise meet itself at the front.
    const std::function<void()> work = std::move(m_shownWork.front());
    m_shownWork.erase(m_shownWork.begin());
    Contain(work);
  }
}

void Scene::Close() {
  m_open = false;
  while (!m_roots.empty()) m_roots.front()->DestroyNow();
  // Work still waiting, as when a scene closes while covered, is posted rather than dropped.
  for (std::function<void()>& work : std::exchange(m_shownWork, {})) PostToMain(std::move(work));
}

void Scenes::Register(std::string name, SceneBuilder builder) {
  World::Service<State>().builders[std::move(name)] = std::move(builder);
}

bool Scenes::IsRegistered(const std::string& name) { return World::Service<State>().builders.contains(name); }

SceneBuilder Scenes::BuilderOf(const std::string& name) {
  if (IsRegistered(name)) return World::Service<State>().builders.at(name);
  // An unknown name does not throw from Load: the error comes when OpenNow runs this builder.
  return [name](Scene&) { throw Error("there is no scene \"" + name + "\""); };
}

std::shared_ptr<const SceneRequest> Scenes::Load(const std::string& name) { return Load(name, BuilderOf(name)); }

std::shared_ptr<const SceneRequest> Scenes::Load(std::string name, SceneBuilder builder) {
  auto request = std::make_shared<SceneRequest>();
  // The requester is read now, because by the time the posted work runs, something else may be
  // current.
  PostToMain([request, name = std::move(name), builder = std::move(builder), requester = RunningFor::Current()] {
    *request = {.done = true, .scene = OpenNow(name, builder, requester)};
  });
  return request;
}

std::shared_ptr<const SceneRequest> Scenes::LoadAlone(const std::string& name) {
  auto request = std::make_shared<SceneRequest>();
  PostToMain([request, name, builder = BuilderOf(name)] {
    // Opened before the others are closed, so a failed build leaves them as they were. The empty
    // handle means no opener, hence no cover to follow.
    const Ref<Scene> scene = OpenNow(name, builder, Handle());
    *request = {.done = true, .scene = scene};
    if (!scene) return;
    SetActive(*scene);
    for (const Ref<Scene>& other : All()) {
      if (other != scene) CloseNow(*other);
    }
  });
  return request;
}

std::shared_ptr<const SceneRequest> Scenes::Unload(Ref<Scene> scene) {
  auto request = std::make_shared<SceneRequest>();
  PostToMain([request, scene = std::move(scene)] {
    // The last open scene stays open, yet the request still turns done.
    if (scene && World::Service<State>().open.size() > 1) CloseNow(*scene);
    request->done = true;
  });
  return request;
}

void Scenes::OpenFirst(std::string name) {
  KeptAlive().Open();
  SetActive(*OpenNow(std::move(name), [](Scene&) {}, Handle()));
}

Ref<Scene> Scenes::OpenNow(std::string name, const SceneBuilder& builder, Handle requester) {
  State& state = World::Service<State>();
  Scene& scene = *state.open.emplace_back(new Scene(std::move(name)));
  state.loading = scene;  // Through the creation hooks too: what they create belongs to this scene.
  const bool built = Contain([&] { builder(scene); });
  // Opened for a scene, it follows that scene's cover, and opens behind it if the scene is covered now.
  const Scene* const forScene = OwnSceneOf(ObjectTable::Find(requester));
  // Looked up after the build, so a requester destroyed by then leaves the scene without an opener
  // and uncovered. Both fields are set before Open refreshes the nodes.
  scene.m_opener = const_cast<Scene*>(forScene);
  scene.m_covered = forScene && forScene->IsCovered();
  if (built) scene.Open();
  state.loading = nullptr;
  if (built) return scene;
  // Also removes whatever nodes the builder had made before it failed.
  CloseNow(scene);
  return nullptr;
}

void Scenes::CloseNow(Scene& scene) {
  State& state = World::Service<State>();
  scene.Close();
  // This destroys the scene, so if it was the active one, `active` tests false below and the most
  // recently opened scene left takes over.
  std::erase_if(state.open, [&scene](const auto& open) { return open.get() == &scene; });
  if (!state.active && !state.open.empty()) state.active = *state.open.back();
}

void Scenes::CloseAll() {
  // Newest first, and the kept-alive scene last.
  State& state = World::Service<State>();
  while (!state.open.empty()) CloseNow(*state.open.back());
  state.keptAlive.Close();
}

Ref<Scene> Scenes::Active() { return World::Service<State>().active; }
void Scenes::SetActive(Scene& scene) { World::Service<State>().active = scene; }
Scene& Scenes::KeptAlive() { return World::Service<State>().keptAlive; }

Scene& Scenes::Receiving() {
  State& state = World::Service<State>();
  // Comes first so that nodes made during a build land in the new scene, whoever is running.
  if (state.loading) return *state.loading;
  if (const Scene* own = OwnSceneOf(ObjectTable::Find(RunningFor::Current()))) return const_cast<Scene&>(*own);
  return state.active ? *state.active : state.keptAlive;
}

std::vector<Ref<Scene>> Scenes::All() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : World::Service<State>().open) scenes.emplace_back(*scene);
  return scenes;
}

std::vector<Ref<Node>> Scenes::AllRoots() {
  std::vector<Ref<Scene>> scenes = All();
  scenes.emplace_back(KeptAlive());
  std::vector<Ref<Node>> roots;
  for (const Ref<Scene>& scene : scenes) std::ranges::move(scene->Roots(), std::back_inserter(roots));
  return roots;
}

Ref<Node> Scenes::FindNode(std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  // "House/Door/Knob" gives "House" and "Door/Knob". For "House" alone, 5 + 1 would lie past the
  // end and make substr throw, so it is cut to 5 and the rest is empty.
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  Ref<Node> found;
  const auto consider = [&](Node& node) {
    if (found || node.Name() != name) return;
    // A node with the right name but no active match below it does not end the search; a later one
    // of the same name can still succeed.
    if (const Ref<Node> match = node.Find(rest); match && match->IsActive()) found = match;
  };
  for (const Ref<Node>& root : AllRoots()) root->Walk(consider, Inactive::Skip);
  return found;
}

}  // namespace Velmor
