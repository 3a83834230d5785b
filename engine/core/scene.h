// Scenes own root nodes. Any number are open at once, also under the same name, and the active one receives new
// nodes. Loads and unloads take effect as the next frame begins.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace Velmor {

class Scene final : public Object {
public:
  const std::string& Name() const { return m_name; }

  /// A snapshot, in order.
  std::vector<Ref<Node>> Roots() const;

  /// Makes `node` a root of this scene, where it stands.
  void Adopt(Node& node) { node.MoveTo(nullptr, *this, Keep::World); }

  /// A scene is covered while another is shown over it. Its nodes are then inactive, and their components are
  /// disabled, but their own switches stay as they are, and nothing of their work is lost: routines that were
  /// running are held where they wait, routines started meanwhile are held before their first step, and timed calls,
  /// replies and downloads come as usual. When the cover goes, the held routines go on, in the order in which they
  /// were held, unless their node has been switched off or destroyed meanwhile.
  ///
  /// The scenes that its code opened (its own room, say) are covered and shown with it, so that the cover has one
  /// owner. One of them that was the active scene when the cover came is the active one again when it goes, if this
  /// scene is the active one then.
  void SetCovered(bool covered);
  bool IsCovered() const { return m_covered; }

  /// Runs `work` now if the scene is not covered, or else once the cover goes, after the OnEnable hooks and in the
  /// order given; work that the scene covers again meanwhile waits again. Work still kept when the scene closes runs
  /// as the next frame begins, without it.
  void WhenShown(std::function<void()> work);

private:
  friend class Node;
  friend class Scenes;

  explicit Scene(std::string name) : m_name(std::move(name)) {}
  void Open();
  void Close();

  void RunShownWork();

  std::string m_name;
  Node::List m_roots;
  bool m_open = false;  // Its nodes are inactive while it is being built and while it closes.
  bool m_covered = false;
  /// The scene whose code opened this one, and whose cover this one follows.
  Ref<Scene> m_opener;
  /// Of the scenes that it opened, the one that was active when the cover came.
  Ref<Scene> m_activeWhenCovered;
  std::vector<std::function<void()>> m_shownWork;
};

/// Fills a new scene. Nodes created without a parent meanwhile are its roots, and no hook runs until it returns.
using SceneBuilder = std::function<void(Scene&)>;

/// A load or an unload under way, for a routine to await.
struct SceneRequest {
  bool done = false;
  Ref<Scene> scene;  // What a load has opened; empty when it failed, which is logged.

  bool IsDone() const { return done; }
};

class Scenes {
public:
  static void Register(std::string name, SceneBuilder builder);
  static bool IsRegistered(const std::string& name);

  /// Opens the scene beside those that are open, without making it the active one. One opened for a scene that is
  /// covered then (by the code of its components) opens covered as well: work for a covered scene stays behind its
  /// cover.
  static std::shared_ptr<const SceneRequest> Load(const std::string& name);
  static std::shared_ptr<const SceneRequest> Load(std::string name, SceneBuilder builder);

  /// Opens the scene in place of all that are open, and makes it the active one. The others close once it is built;
  /// if it cannot be, they stay. Kept-alive nodes are not touched.
  static std::shared_ptr<const SceneRequest> LoadAlone(const std::string& name);

  /// The last open scene stays. When the active one goes, the one opened most recently takes over.
  static std::shared_ptr<const SceneRequest> Unload(Ref<Scene> scene);

  static Ref<Scene> Active();
  static void SetActive(Scene& scene);

  /// In the order in which they were opened.
  static std::vector<Ref<Scene>> All();

  /// The roots of every open scene, and then the nodes that are kept alive.
  static std::vector<Ref<Node>> AllRoots();

  /// The first active node of that name anywhere. It may be followed by a path, as in "Stage/Light".
  static Ref<Node> FindNode(std::string_view path);

  /// The first T on an active node anywhere.
  template <class T>
  static Ref<T> FindComponent() {
    for (const Ref<Node>& root : AllRoots()) {
      if (!root->IsActive()) continue;
      if (Ref<T> found = root->FindComponent<T>()) return found;
    }
    return nullptr;
  }

private:
  friend class Node;
  friend class World;
  struct State;

  static SceneBuilder BuilderOf(const std::string& name);
  static void OpenFirst(std::string name);
  static Ref<Scene> OpenNow(std::string name, const SceneBuilder& builder, Handle requester);
  static void CloseNow(Scene& scene);
  static void CloseAll();
  static Scene& Receiving();
  static Scene& KeptAlive();
};

}  // namespace Velmor
