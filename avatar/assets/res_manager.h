// Loads every downloadable asset by its id, as a bundle from the address that GConfigManager gives. It keeps one
// request for each resource, so all who need a bundle share one download and one loaded copy; a load hands back the
// cached request in whatever state it is. A download is tried 20 times, 3 s apart. Every 10 s a sweep destroys the
// parts and animations that have failed or that nobody retains; faces stay for good, and icons and rooms until their
// clean. A kept-alive singleton, for the main thread. Source tags only label log lines.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "avatar/assets/resource_request.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/bundle.h"
#include "engine/core/ordered_map.h"
#include "engine/core/resources.h"
#include "runtime/objects/singleton.h"

namespace Velmor {
class SpriteAtlas;
}  // namespace Velmor

namespace Kivo {

class GConfigManager;

template <class T>
using ResourceRequestPtr = std::shared_ptr<GResourceRequest<T>>;

class ResManager : public Singleton<ResManager> {
public:
  static constexpr char TAG[] = "ResManager";

  /// A developer's setting: above 0, a part is replaced by its test twin, whose id begins with 30, if there is one.
  int USE_TEST_RES = 0;

  // These two first wait for the configuration update and for the shared bundle. A request that has waited and then
  // cannot be downloaded is destroyed at once, so that the next load starts afresh.
  ResourceRequestPtr<Template> LoadAvatarAsync(int64_t avatarId, const std::string& sourceTag = "");
  ResourceRequestPtr<Template> LoadFaceAsync(int faceId, const std::string& sourceTag = "");

  ResourceRequestPtr<AnimationClip> LoadAnimationAsync(int animationId);
  ResourceRequestPtr<SpriteAtlas> LoadMallIconAsync(int mallIconId);

  // A room has no asset: it is opened with GetAb()->LoadScene(getSceneName()).
  // The id includes its variant's offset (RoomUtils).
  ResourceRequestPtr<Template> LoadRoomAsync(int roomId, const std::string& sourceTag = "");
  /// The chat window keeps its rooms apart, so that closing one view does not take them from the other.
  ResourceRequestPtr<Template> LoadAioRoomAsync(int roomId, const std::string& sourceTag = "");

  /// Starts a download into a new request of the caller's. With `unpack` the request's object is the bundle's first
  /// asset, and otherwise the bundle. `onDone` may be empty; `bundleId` is for the log.
  void LoadAbObjectAsyncByUrl(const std::string& url, const std::shared_ptr<GResourceRequestBase>& request,
                              const std::string& sourceTag, int64_t bundleId, std::function<void(bool success)> onDone,
                              bool unpack);

  /// A built-in resource, behind a request of its own that is done already.
  template <class T>
  ResourceRequestPtr<T> LoadResAsync(const std::string& path) {
    auto request = std::make_shared<GResourceRequest<T>>();
    request->m_abObj = Resources::Load<T>(path);
    request->setErrCode(request->m_abObj ? request->CODE_SUCCESS : request->CODE_NET_ERROR);
    return request;
  }

  /// The shared bundle, which holds the default clips. Null until the first part or face has made it load.
  std::shared_ptr<Bundle> CommonBundle() const;

  // Each destroys every request of one kind, whoever holds it.
  void cleanAvatarResource();
  void CleanAnimationResource();
  void CleanMallIconResource();
  void cleanRoomResource();
  void CleanAioRoomResource();

  // Each sweeps one kind now.
  void GCAvatarRes();
  void GCAnimationRes();
  void GCFaceRes();

  /// Sweeps parts and animations, and destroys the icons.
  static void Clean();

  /// The requests filed in all caches, whatever their state, and the shared bundle's.
  size_t RequestCount() const;
  /// The retains of all requests together. It goes back to what it was when their holders have gone.
  int RetainTotal() const;

protected:
  void OnStart() override;

private:
  using Request = std::shared_ptr<GResourceRequestBase>;
  using Cache = OrderedMap<int64_t, Request>;

  /// One resource that is to be loaded.
  struct Load {
    Cache& cache;
    int64_t id;
    /// May throw Error.
    std::function<std::string(const GConfigManager&)> url;
    std::string sourceTag;
    bool unpack = true;
  };

  /// The cached request or else a new one, which is filed and then given to `begin`.
  template <class T>
  static ResourceRequestPtr<T> FindOrBegin(const Load& load, const std::function<void(const Request&)>& begin);

  ResourceRequestPtr<Template> LoadRoom(Cache& cache, int roomId, const std::string& sourceTag, const char* logText);
  void Begin(const Load& load, const Request& request, std::function<void(bool success)> onDone = {});
  Routine BeginAfterCommon(Load load, Request request);
  Task<bool> WaitForCommon();
  Routine LoadCommon(Request request);

  static Routine LoadBundle(Request request, std::string url, std::string sourceTag, int64_t bundleId,
                            std::function<void(bool success)> onDone, bool unpack);
  static Task<bool> Download(Request request, std::string url, std::string sourceTag, int64_t bundleId);

  Routine SweepForever();
  static void Sweep(Cache& cache, const char* kind);
  static void DestroyAll(Cache& cache, const char* logText);
  std::array<const Cache*, 6> Caches() const;

  Cache m_roomeReqDic;
  Cache m_aioRoomReqDic;
  Cache m_avatarReqDic;
  Cache m_faceReqDic;
  Cache m_animationReqDic;
  Cache m_mallIconReqDic;
  /// In no cache, and so never swept. Empty until it is first needed, and again after a failure.
  Request m_commomReq;
};

}  // namespace Kivo
