// What every load of ResManager returns: one request for each resource, shared by all who ask for it. It owns the
// bundle, and only ResManager destroys it, which takes the bundle's meshes, materials and clips from whatever was
// built of them. So a holder retains it at once, and releases it when those are no longer used:
//
//   auto request = ResManager::Instance().LoadAvatarAsync(partId);
//   RetainedRequest hold(request);
//   co_await request;
//   if (request->getErrCode() == GResourceRequestBase::CODE_SUCCESS) request->asset()->Instantiate(parent);
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/routine.h"
#include "runtime/namespaces.h"

namespace Velmor {
class Bundle;
class BundleRequest;
}  // namespace Velmor

namespace Kivo {

class GResourceRequestBase {
public:
  static constexpr char TAG[] = "GResourceRequestBase";
  static constexpr int CODE_PENDING = 1;
  static constexpr int CODE_SUCCESS = 0;
  /// The download failed after all its retries, or at once for what cannot be read, or there is nothing to download,
  /// or the bundle cannot serve.
  static constexpr int CODE_NET_ERROR = -1;
  static constexpr int CODE_DESTROYED = -2;

  GResourceRequestBase() = default;
  GResourceRequestBase(const GResourceRequestBase&) = delete;

  int retainCount() const { return m_retainCount; }
  void retain() { ++m_retainCount; }
  /// Does nothing at 0.
  void release();

  bool keepWaiting() const { return m_code == CODE_PENDING; }
  bool IsDone() const { return !keepWaiting(); }
  int getErrCode() const { return m_code; }
  bool IsDestroy() const { return m_code == CODE_DESTROYED; }

  /// Of the current or the last attempt at the download.
  const std::string& getUrl() const { return m_url; }
  const std::shared_ptr<BundleRequest>& getWebRequest() const { return m_bundleLoadRequest; }

  const std::shared_ptr<Bundle>& GetAb() const { return m_ab; }
  /// The bundle's first asset or, for a room, the bundle itself.
  const std::shared_ptr<Asset>& GetAbObj() const { return m_abObj; }
  const std::vector<std::shared_ptr<Asset>>& assetsList() const { return m_abObjList; }
  /// The name of a room bundle's first scene; empty while there is none.
  std::string getSceneName() const;

  /// For a bundle that has loaded, but cannot serve as what it was loaded for: fails the request, so that the next
  /// sweep destroys it whoever holds it, and removes the bundle from the disk's cache, as a damaged one is removed.
  /// Logs what was asked for and why it cannot serve.
  void Refuse(std::string_view what, std::string_view why);

protected:
  void LogWrongType(const std::type_info& wanted) const;
  /// Refuses the request as `what` when it has loaded, because its first asset is no `wanted`.
  void RefuseUnlessFailed(std::string_view what, const std::type_info& wanted);

private:
  friend class ResManager;

  void setErrCode(int code);
  /// Ends the request with the bundle that its download has brought. False when it is to be unpacked and has no asset.
  bool TakeBundle(bool unpack);
  /// Abandons the download and unloads the bundle.
  void Destroy();

  RoutineHandle m_loadRoutine;
  std::shared_ptr<Asset> m_abObj;
  std::vector<std::shared_ptr<Asset>> m_abObjList;
  std::shared_ptr<Bundle> m_ab;
  int m_retainCount = 0;
  std::shared_ptr<BundleRequest> m_bundleLoadRequest;
  int m_code = CODE_PENDING;
  std::string m_url;
};

template <class T>
class GResourceRequest : public GResourceRequestBase {
public:
  /// Null until it is loaded and after it is destroyed. Also null, which is logged, when what was loaded is no T.
  std::shared_ptr<T> asset() const {
    auto typed = std::dynamic_pointer_cast<T>(GetAbObj());
    if (!typed && getErrCode() == CODE_SUCCESS) LogWrongType(typeid(T));
    return typed;
  }

  /// The asset, for one who needs it to be a T: when what was loaded is none, the request is refused as `what`, so
  /// that the bundle leaves the cache (Refuse), and null is returned. Null also when the load has failed.
  std::shared_ptr<T> AssetFor(std::string_view what) {
    auto typed = std::dynamic_pointer_cast<T>(GetAbObj());
    if (!typed) RefuseUnlessFailed(what, typeid(T));
    return typed;
  }
};

/// One retain of a request, released when this goes: also when the routine that has it as a local is stopped.
template <class T>
class RetainedRequest {
public:
  RetainedRequest() = default;
  RetainedRequest(std::shared_ptr<GResourceRequest<T>> request) : m_request(std::move(request)) {
    if (m_request) m_request->retain();
  }
  RetainedRequest(const RetainedRequest& other) : RetainedRequest(other.m_request) {}
  RetainedRequest(RetainedRequest&&) noexcept = default;
  RetainedRequest& operator=(RetainedRequest other) noexcept {
    std::swap(m_request, other.m_request);
    return *this;
  }
  ~RetainedRequest() {
    if (m_request) m_request->release();
  }

  explicit operator bool() const { return m_request != nullptr; }
  GResourceRequest<T>* operator->() const { return m_request.get(); }
  /// For awaiting without a further retain.
  const std::shared_ptr<GResourceRequest<T>>& Get() const { return m_request; }

private:
  std::shared_ptr<GResourceRequest<T>> m_request;
};

}  // namespace Kivo
