// The host module "SceneLoader". Open scenes form a stack: opening one hides the scene that was in front, and closing
// the one in front shows the one below again. Loads and unloads share a queue and run one at a time, in call order.
// "Room#1" opens a further instance of the scene "Room" under that full name.
//
// The loader lives on the kept-alive object. Main thread only.
#pragma once

#include <any>
#include <deque>
#include <map>
#include <optional>

#include "engine/core/scene.h"
#include "engine/io/json.h"
#include "runtime/bridge/velmor_bridge.h"

namespace Kivo {

class SceneLoader : public Component {
public:
  /// Throws when the registry has no plaza service.
  static void Init();
  static SceneLoader& Instance() { return *s_instance; }
  static void Expose(HostMethods<SceneLoader>& methods);

  /// Answers true once the scene is shown, and false when there is no such scene or it cannot be built. A scene that
  /// is open already comes to the front and keeps the data that it was first opened with.
  void LoadScene(std::string name, std::optional<std::string> data = {}, VelmorCallback<bool> callback = {});
  /// Answers false when no scene is open under that name, or when it is the only one.
  void UnloadScene(std::string name, VelmorCallback<bool> callback = {});

  /// The data of the scene in front, or of the one that is being built: a record read from JSON, a number, a flag or
  /// the text itself. It is read once, and every call returns the same object. Null when the scene has no data, and
  /// when the host's data is not a T, which is logged.
  template <class T>
  static std::shared_ptr<T> GetSceneData();

  /// Covers the scene, if that is still open, or shows it again: its roots go inactive and come back as they were,
  /// and the work that comes for it meanwhile is kept (Scene::SetCovered).
  static void SetSceneObjectActive(const Ref<Scene>& scene, bool active);

private:
  struct SceneData {
    std::string text;
    std::any record;
  };

  void OnCreate() override;
  void OnPause(bool paused) override;

  void Enqueue(std::function<Routine()> job);
  Routine RunJobs();
  Routine Load(std::string name, std::optional<std::string> data, VelmorCallback<bool> callback);
  Task<bool> LoadFresh(std::string name, std::optional<std::string> data);
  Routine Unload(std::string name, VelmorCallback<bool> callback);

  const std::string& ActiveName() const { return m_stack.back(); }
  /// Lets go of scenes that were closed without the loader, as a load that replaces every scene closes them.
  void ForgetClosedScenes();
  Ref<Scene> FindScene(const std::string& name) const;
  SceneData* FindCurrentData();
  void LogUnreadable(const SceneData& data, const JsonError& error) const;
  void Show(const std::string& name);
  void MoveToTop(const std::string& name);

  static inline Ref<SceneLoader> s_instance;

  /// The first is the one that is running.
  std::deque<std::function<Routine()>> m_tasks;
  /// Full names, each at most once and the active one last. Never empty.
  std::vector<std::string> m_stack;
  std::optional<std::string> m_loadingName;
  std::map<std::string, Ref<Scene>> m_scenes;
  std::map<std::string, SceneData> m_datas;
};

template <class T>
std::shared_ptr<T> SceneLoader::GetSceneData() {
  SceneData* data = Instance().FindCurrentData();
  if (!data) return nullptr;
  if (const auto* known = std::any_cast<std::shared_ptr<T>>(&data->record)) return *known;

  std::shared_ptr<T> record;
  try {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
      ReadJson(Json(data->text), record);
    } else if (!data->text.empty()) {
      ReadJson(Json::Parse(data->text), record);
    }
  } catch (const JsonError& error) {
    record = nullptr;
    Instance().LogUnreadable(*data, error);
  }
  data->record = record;
  return record;
}

}  // namespace Kivo
