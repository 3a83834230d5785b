#include "runtime/scenes/scene_loader.h"

#include "engine/core/engine_log.h"
#include "runtime/log/log.h"
#include "runtime/modules/plaza_service.h"
#include "runtime/modules/router.h"
#include "runtime/objects/alive_factory.h"
#include "runtime/performance/vantor.h"
#include "runtime/quality/global_quality_manager.h"

namespace Kivo {
namespace {

constexpr std::string_view TAG = "SceneLoader";

IStatePlazaModule& Plaza() { return Router::GetModule<IStatePlazaModule>(); }

std::string BaseName(const std::string& fullName) { return fullName.substr(0, fullName.find('#')); }

/// The host uncovers its view when it is answered, and by then the new picture must have reached the screen.
Routine AwaitPicture() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
}

}  // namespace

void SceneLoader::Init() {
  if (s_instance) return;
  s_instance = AliveFactory::KeepAlive<SceneLoader>();
  Plaza();  // A build without it fails here, and not at the first pause.
}

void SceneLoader::Expose(HostMethods<SceneLoader>& methods) {
  methods.Add("LoadScene", &SceneLoader::LoadScene);
  methods.Add("UnloadScene", &SceneLoader::UnloadScene);
}

void SceneLoader::OnCreate() {
  const Ref<Scene> first = Scenes::Active();
  m_scenes[first->Name()] = first;
  m_stack.push_back(first->Name());
}

void SceneLoader::OnPause(bool paused) {
  if (!paused) return Vantor::MarkEndExclude();
  Vantor::MarkBeginExclude();
  Plaza().SetIsBadData(true);
}

void SceneLoader::LoadScene(std::string name, std::optional<std::string> data, VelmorCallback<bool> callback) {
  if (name == STATE_PLAZA_SCENE) {
    Plaza().InitStatePlazaPrintDotManager();
    Plaza().PrintDot(StatePlazaPrintDotType::load_stateplaza_scene, false);
    Plaza().PrintDot(StatePlazaPrintDotType::stateplaza_scene_load_and_req_total_cost_time, false);
  }
  Enqueue([=, this] { return Load(name, data, callback); });
}

void SceneLoader::UnloadScene(std::string name, VelmorCallback<bool> callback) {
  Enqueue([=, this] { return Unload(name, callback); });
}

void SceneLoader::SetSceneObjectActive(const Ref<Scene>& scene, bool active) {
  if (scene) scene->SetCovered(!active);
}

void SceneLoader::Enqueue(std::function<Routine()> job) {
  m_tasks.push_back(std::move(job));
  if (m_tasks.size() == 1) StartRoutine(RunJobs());
}

Routine SceneLoader::RunJobs() {
  for (; !m_tasks.empty(); m_tasks.pop_front()) {
    try {
      co_await m_tasks.front()();
    } catch (...) {  // One failed job must not close the queue for good.
      EngineLog::Exception(std::current_exception());
    }
  }
}

Routine SceneLoader::Load(std::string name, std::optional<std::string> data, VelmorCallback<bool> callback) {
  Log::i(TAG, "load scene " + name);
  ForgetClosedScenes();
  if (name == ActiveName()) {
    co_await AwaitPicture();
    CallIfSet(callback, true);
    co_return Log::d(TAG, "LoadSceneRoutine(0) the scene is in front already");
  }
  if (!FindScene(name) && !Scenes::IsRegistered(BaseName(name))) {
    Log::e(TAG, "there is no scene " + name);
    co_return CallIfSet(callback, false);
  }

  GlobalQualityManager::GetInstance().ResetCurrentLevelSettings();
  Log::d(TAG, "LoadSceneRoutine(1) switching scenes");
  Vantor::MarkSceneFinish();
  Vantor::MarkSceneStart(name);

  if (FindScene(name)) {
    Log::d(TAG, "LoadSceneRoutine(2) showing an open scene");
    SetSceneObjectActive(FindScene(ActiveName()), false);
    Show(name);
    co_await AwaitPicture();
    MoveToTop(name);
    co_return CallIfSet(callback, true);
  }

  Log::d(TAG, "LoadSceneRoutine(3) loading a new scene");
  if (!co_await LoadFresh(name, std::move(data))) co_return CallIfSet(callback, false);
  co_await AwaitPicture();
  CallIfSet(callback, true);
  if (name == STATE_PLAZA_SCENE) Plaza().PrintDot(StatePlazaPrintDotType::load_stateplaza_scene, true);
  Vantor::MarkSceneLoaded();
}

Task<bool> SceneLoader::LoadFresh(std::string name, std::optional<std::string> data) {
  m_datas.erase(name);
  if (data) m_datas[name].text = std::move(*data);
  SetSceneObjectActive(FindScene(ActiveName()), false);

  m_loadingName = name;
  const auto request = Scenes::Load(BaseName(name));
  co_await request;
  m_loadingName.reset();

  if (!request->scene) {
    m_datas.erase(name);
    Show(ActiveName());
    Vantor::MarkSceneStart(ActiveName());
    co_return false;
  }
  m_scenes[name] = request->scene;
  Scenes::SetActive(*request->scene);
  MoveToTop(name);
  co_return true;
}

Routine SceneLoader::Unload(std::string name, VelmorCallback<bool> callback) {
  Log::d(TAG, "unload scene " + name);
  ForgetClosedScenes();
  const bool wasActive = name == ActiveName();
  // The engine's count alone is not enough: it includes scenes that were opened without the loader.
  if (Scenes::All().size() <= 1 || (wasActive && m_stack.size() == 1)) co_return CallIfSet(callback, false);

  const Ref<Scene> scene = FindScene(name);
  m_datas.erase(name);
  m_scenes.erase(name);
  if (!scene) co_return CallIfSet(callback, false);

  std::erase(m_stack, name);
  Vantor::MarkSceneFinish();
  if (wasActive) {
    Show(ActiveName());
    Vantor::MarkSceneStart(ActiveName());
  }
  co_await Scenes::Unload(scene);
  co_await AwaitPicture();
  CallIfSet(callback, true);
}

void SceneLoader::ForgetClosedScenes() {
  std::erase_if(m_stack, [this](const std::string& name) { return !FindScene(name); });
  std::erase_if(m_scenes, [](const auto& entry) { return !entry.second; });
  std::erase_if(m_datas, [this](const auto& entry) { return !FindScene(entry.first); });
  if (!m_stack.empty() || !Scenes::Active()) return;
  // Whatever replaced them is in front now.
  const Ref<Scene> active = Scenes::Active();
  m_scenes[active->Name()] = active;
  m_stack.push_back(active->Name());
}

Ref<Scene> SceneLoader::FindScene(const std::string& name) const {
  const auto entry = m_scenes.find(name);
  return entry == m_scenes.end() ? nullptr : entry->second;
}

SceneLoader::SceneData* SceneLoader::FindCurrentData() {
  const auto entry = m_datas.find(m_loadingName.value_or(ActiveName()));
  return entry == m_datas.end() ? nullptr : &entry->second;
}

void SceneLoader::LogUnreadable(const SceneData& data, const JsonError& error) const {
  Log::e(TAG, "the data {0} of {1} is not what the scene reads: {2}", data.text, m_loadingName.value_or(ActiveName()),
         error.what());
}

void SceneLoader::Show(const std::string& name) {
  const Ref<Scene> scene = FindScene(name);
  if (!scene) return;
  Scenes::SetActive(*scene);  // First, so that the hooks of its uncovering see it in front.
  SetSceneObjectActive(scene, true);
}

void SceneLoader::MoveToTop(const std::string& name) {
  std::erase(m_stack, name);
  m_stack.push_back(name);
}

}  // namespace Kivo
