#include "avatar/assets/res_manager.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "avatar/assets/config_manager.h"
#include "avatar/assets/role_utils.h"
#include "engine/assets/bundle_request.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/render/sprite.h"

namespace Kivo {
namespace {

using RoleUtils::ElapsedMs;

constexpr int MAX_ATTEMPTS = 20;
constexpr float RETRY_SECONDS = 3;
constexpr float SWEEP_SECONDS = 10;
constexpr int CODE_SUCCESS = GResourceRequestBase::CODE_SUCCESS;
constexpr int CODE_NET_ERROR = GResourceRequestBase::CODE_NET_ERROR;

void Note(const std::string& message, const std::string& sourceTag = "") {
  RoleUtils::Log(ResManager::TAG, sourceTag, message);
}

/// A line of the sweep, which runs amid steady frames: its text is kept from line to line. Main thread only.
void NoteSweep(std::string_view format, const char* kind, size_t size) {
  static std::string line;
  line.clear();
  FormatTo(line, format, kind, size);
  RoleUtils::Log(ResManager::TAG, line);
}

/// The part itself when it has no twin.
int64_t TestTwinOf(int64_t partId, const std::string& sourceTag) {
  const int64_t twin = std::strtoll(Format("30{0}", partId).c_str(), nullptr, 10);
  if (!GConfigManager::Instance().ContainAvatarId(twin)) return partId;
  Note(Format("use test avatar sourceid:{0} targetid:{1}", partId, twin), sourceTag);
  return twin;
}

/// Nothing when the lookup throws, which is logged.
std::optional<std::string> LookUp(const std::function<std::string(const GConfigManager&)>& url) {
  std::optional<std::string> found;
  Contain([&] { found = url(GConfigManager::Instance()); });
  return found;
}

}  // namespace

template <class T>
ResourceRequestPtr<T> ResManager::FindOrBegin(const Load& load, const std::function<void(const Request&)>& begin) {
  if (const Request cached = load.cache.value_or(load.id)) return std::static_pointer_cast<GResourceRequest<T>>(cached);
  const auto request = std::make_shared<GResourceRequest<T>>();
  load.cache[load.id] = request;
  begin(request);
  return request;
}

ResourceRequestPtr<Template> ResManager::LoadAvatarAsync(int64_t avatarId, const std::string& sourceTag) {
  const int64_t id = USE_TEST_RES > 0 ? TestTwinOf(avatarId, sourceTag) : avatarId;
  const Load load{m_avatarReqDic, id, [id](const auto& tables) { return tables.GetAvatarUrl(id); }, sourceTag};
  return FindOrBegin<Template>(load, [&](const Request& request) {
    if (CommonBundle()) {
      Note(Format("avatar have common!! avatarId：{0}", id), sourceTag);
      Begin(load, request);
    } else {
      Note(Format("no avatar common!! avatarId：{0}", id), sourceTag);
      StartRoutine(BeginAfterCommon(load, request));
    }
  });
}

ResourceRequestPtr<Template> ResManager::LoadFaceAsync(int faceId, const std::string& sourceTag) {
  const Load load{m_faceReqDic, faceId, [faceId](const auto& tables) { return tables.GetFaceUrl(faceId); }, sourceTag};
  return FindOrBegin<Template>(load, [&](const Request& request) {
    Note(Format("no avatar common!! faceId：{0}", faceId), sourceTag);
    StartRoutine(BeginAfterCommon(load, request));
  });
}

ResourceRequestPtr<AnimationClip> ResManager::LoadAnimationAsync(int animationId) {
  const auto url = [=](const auto& tables) { return tables.GetAnimationUrl(std::to_string(animationId)); };
  const Load load{m_animationReqDic, animationId, url};
  return FindOrBegin<AnimationClip>(load, [&](const Request& request) { Begin(load, request); });
}

ResourceRequestPtr<SpriteAtlas> ResManager::LoadMallIconAsync(int mallIconId) {
  const auto url = [=](const auto& tables) { return tables.GetMallIconUrl(std::to_string(mallIconId)); };
  const Load load{m_mallIconReqDic, mallIconId, url};
  return FindOrBegin<SpriteAtlas>(load, [&](const Request& request) { Begin(load, request); });
}

ResourceRequestPtr<Template> ResManager::LoadRoomAsync(int roomId, const std::string& sourceTag) {
  return LoadRoom(m_roomeReqDic, roomId, sourceTag, "start load room!! roomId：{0}");
}

ResourceRequestPtr<Template> ResManager::LoadAioRoomAsync(int roomId, const std::string& sourceTag) {
  return LoadRoom(m_aioRoomReqDic, roomId, sourceTag, "start load aio room!! roomId：{0}");
}

ResourceRequestPtr<Template> ResManager::LoadRoom(Cache& cache, int roomId, const std::string& sourceTag,
                                                  const char* logText) {
  const auto url = [roomId](const auto& tables) { return tables.GetRoomUrl(roomId); };
  const Load load{.cache = cache, .id = roomId, .url = url, .sourceTag = sourceTag, .unpack = false};
  return FindOrBegin<Template>(load, [&](const Request& request) {
    Note(Format(logText, roomId), sourceTag);
    Begin(load, request);
  });
}

void ResManager::Begin(const Load& load, const Request& request, std::function<void(bool)> onDone) {
  if (const auto url = LookUp(load.url)) {
    LoadAbObjectAsyncByUrl(*url, request, load.sourceTag, load.id, std::move(onDone), load.unpack);
  } else {
    load.cache.erase(load.id);  // An update may yet bring the id.
    request->setErrCode(CODE_NET_ERROR);
  }
}

Routine ResManager::BeginAfterCommon(Load load, Request request) {
  const bool hasCommon = co_await WaitForCommon();
  if (request->IsDestroy()) co_return;
  const auto dropIfFailed = [load, request](bool success) {
    if (success) return;
    load.cache.erase(load.id);
    // One whose bundle came, but empty, keeps its code.
    if (!request->GetAb()) request->Destroy();
  };
  if (hasCommon) {
    Begin(load, request, dropIfFailed);
  } else {
    dropIfFailed(false);
  }
}

std::shared_ptr<Bundle> ResManager::CommonBundle() const { return m_commomReq ? m_commomReq->GetAb() : nullptr; }

Task<bool> ResManager::WaitForCommon() {
  co_await Until{[] { return GConfigManager::Instance().GetIsUpdateDone(); }};
  const int64_t start = ElapsedMs();
  // Judged by this very request: by the time of waking, the member may be a fresh attempt that is still pending.
  Request common = m_commomReq;
  if (!common) {
    common = m_commomReq = std::make_shared<GResourceRequestBase>();
    StartRoutine(LoadCommon(common));
  }
  co_await common;
  if (common->getErrCode() != CODE_SUCCESS) co_return false;
  Note(Format("avatar common done cost time{0}!!", ElapsedMs() - start));
  co_return true;
}

Routine ResManager::LoadCommon(Request request) {
  if (const auto url = LookUp(&GConfigManager::GetAvatarCommonUrl)) {
    Note("avatar common start url:" + *url);
    if (co_await Download(request, *url, "commom", GConfigManager::COMMON_RESOURCE_ID) && request->TakeBundle(true)) {
      request->GetAb()->Share();
      co_return Note("avatar common download done!!");
    }
    Note(Format("avatar common error:{0}\n{1}", *url, request->getWebRequest()->Error()));
  } else {
    request->setErrCode(CODE_NET_ERROR);
  }
  m_commomReq.reset();
}

void ResManager::LoadAbObjectAsyncByUrl(const std::string& url, const Request& request, const std::string& sourceTag,
                                        int64_t bundleId, std::function<void(bool)> onDone, bool unpack) {
  request->m_loadRoutine = StartRoutine(LoadBundle(request, url, sourceTag, bundleId, std::move(onDone), unpack));
}

Routine ResManager::LoadBundle(Request request, std::string url, std::string sourceTag, int64_t bundleId,
                               std::function<void(bool)> onDone, bool unpack) {
  const int64_t start = ElapsedMs();
  const bool success = co_await Download(request, url, sourceTag, bundleId) && request->TakeBundle(unpack);
  CallIfSet(onDone, success);
  Note(Format("loadavatar {0} ab {1} cost time:{2}", bundleId, success ? "success" : "failed", ElapsedMs() - start),
       sourceTag);
}

Task<bool> ResManager::Download(Request request, std::string url, std::string sourceTag, int64_t bundleId) {
  const int64_t start = ElapsedMs();
  request->m_url = url;
  for (int attempt = 1; attempt <= MAX_ATTEMPTS; ++attempt) {
    const auto download = request->m_bundleLoadRequest = BundleRequest::Create(url);
    download->Send();
    co_await download;
    if (download->Succeeded()) {
      Note(Format("loadavatar {0} success url:{1} url cost time:{2} size:{3}", bundleId, url, ElapsedMs() - start,
                  download->DownloadedBytes()),
           sourceTag);
      co_return true;
    }
    if (download->IsDamaged()) {
      // The server would send the same again: only a transfer is worth another try.
      RoleUtils::ErrorLog(TAG, sourceTag, Format("loadavatar damaged url:{0}\nerror:{1}", url, download->Error()));
      request->setErrCode(CODE_NET_ERROR);
      co_return false;
    }
    const std::string failure = "loadavatar network error url:{0}\nerror:{1} recount:{2}";
    RoleUtils::ErrorLog(TAG, sourceTag, Format(failure, url, download->Error(), attempt));
    co_await Seconds{RETRY_SECONDS};
    if (attempt < MAX_ATTEMPTS) Note(Format("loadavatar network error retry count:{0}", attempt), sourceTag);
  }
  request->setErrCode(CODE_NET_ERROR);
  Note(Format("loadavatar network error url:{0} retry timeout!!", url), sourceTag);
  co_return false;
}

void ResManager::OnStart() { StartRoutine(SweepForever()); }

Routine ResManager::SweepForever() {
  while (true) {
    co_await EndOfFrame{};
    GCAvatarRes();
    GCAnimationRes();
    co_await Seconds{SWEEP_SECONDS};
  }
}

void ResManager::Sweep(Cache& cache, const char* kind) {
  const auto isNeeded = [](const Cache::value_type& entry) {
    const Request& request = entry.second;
    return request->keepWaiting() || (request->getErrCode() == CODE_SUCCESS && request->retainCount() > 0);
  };
  NoteSweep("gc {0} size:{1}", kind, cache.size());
  // The copy that lets a request go while the cache is walked is made only when one is to go.
  if (!std::ranges::all_of(cache, isNeeded)) {
    const Cache before = cache;
    for (const auto& entry : before | std::views::reverse) {
      if (isNeeded(entry)) continue;
      entry.second->Destroy();
      cache.erase(entry.first);
    }
  }
  NoteSweep("gc {0} after size:{1}", kind, cache.size());
}

void ResManager::DestroyAll(Cache& cache, const char* logText) {
  Note(logText + std::to_string(cache.size()));
  for (const auto& [id, request] : cache | std::views::reverse) request->Destroy();
  cache.clear();
}

void ResManager::GCAvatarRes() { Sweep(m_avatarReqDic, "avatar"); }
void ResManager::GCAnimationRes() { Sweep(m_animationReqDic, "animation"); }
void ResManager::GCFaceRes() { Sweep(m_faceReqDic, "face"); }

void ResManager::cleanAvatarResource() { DestroyAll(m_avatarReqDic, "cleanAvatarResource size:"); }
void ResManager::CleanAnimationResource() { DestroyAll(m_animationReqDic, "cleanAnimationResource size:"); }
void ResManager::CleanMallIconResource() { DestroyAll(m_mallIconReqDic, "cleanMallIconResource size:"); }
void ResManager::cleanRoomResource() { DestroyAll(m_roomeReqDic, "cleanRoomResource:"); }
void ResManager::CleanAioRoomResource() { DestroyAll(m_aioRoomReqDic, "CleanAioRoomResource:"); }

void ResManager::Clean() {
  Note("run avatar clean");
  ResManager& manager = Instance();
  manager.GCAvatarRes();
  manager.GCAnimationRes();
  manager.CleanMallIconResource();
}

std::array<const ResManager::Cache*, 6> ResManager::Caches() const {
  return {&m_roomeReqDic, &m_aioRoomReqDic, &m_avatarReqDic, &m_faceReqDic, &m_animationReqDic, &m_mallIconReqDic};
}

size_t ResManager::RequestCount() const {
  size_t count = m_commomReq ? 1 : 0;
  for (const Cache* cache : Caches()) count += cache->size();
  return count;
}

int ResManager::RetainTotal() const {
  int total = 0;
  for (const Cache* cache : Caches()) {
    for (const auto& [id, request] : *cache) total += request->retainCount();
  }
  return total;
}

}  // namespace Kivo
