// Fetches a bundle through a disk cache keyed by a hash of its URL, and opens it. Files are read,
// written and parsed off the main thread; the request is made, asked and completed on it. The cache keeps within the
// device's bundleCacheBytes: a bundle that is stored removes those that were used longest ago.
//
//   auto request = BundleRequest::Create(url);
//   request->Send();
//   co_await request;
//   if (request->Succeeded()) Use(request->GetBundle());
//
// A damaged bundle fails its request and is not kept in the cache; a damaged copy in the cache is downloaded afresh.
// Letting go of a request aborts it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bundle.h"

namespace Velmor {

class WebRequest;

class BundleRequest : public std::enable_shared_from_this<BundleRequest> {
public:
  static std::shared_ptr<BundleRequest> Create(std::string url);
  ~BundleRequest();

  /// Where the bundle of this URL is kept, below the device's data path.
  static std::filesystem::path CachePath(const std::string& url);
  /// Removes the cached copy, as that of a damaged bundle is removed: for one that opens but cannot serve its purpose.
  static void Forget(const std::string& url);
  /// Empties the cache at once. Bundles that are loaded stay loaded, and requests under way store what they fetch.
  /// False, with a warning in the log, when a file could not be removed.
  static bool ClearCache();

  /// Never completes inside this call. A second call does nothing.
  void Send();
  /// Makes a request that is not yet done fail at once, with the error "Request aborted".
  void Abort();

  const std::string& Url() const { return m_url; }
  bool IsDone() const { return m_done; }
  bool Succeeded() const { return m_bundle != nullptr; }
  /// Empty unless the request has failed.
  const std::string& Error() const { return m_error; }
  /// It failed because what the server sent cannot be read: another download would bring the same.
  bool IsDamaged() const { return m_damaged; }
  /// Of the download, from 0 to 1; 1 once the request is done.
  float Progress() const;
  /// 0 for a bundle that came from the cache.
  uint64_t DownloadedBytes() const;
  /// Null unless the request has succeeded.
  const std::shared_ptr<Bundle>& GetBundle() const { return m_bundle; }

private:
  /// With neither content nor an error, the cache did not have the file, or had a damaged one.
  struct Outcome {
    std::shared_ptr<BundleContent> content;
    std::string error;
    bool isCached = false;
  };

  explicit BundleRequest(std::string url);

  void Unpack(std::optional<std::string> downloaded);
  static Outcome UnpackNow(const std::filesystem::path& cachePath, const std::optional<std::string>& downloaded,
                           int64_t budget);
  void OnUnpacked(Outcome outcome);
  void Download();
  void Fail(std::string error, bool damaged = false);

  std::string m_url;
  std::filesystem::path m_cachePath;
  std::shared_ptr<WebRequest> m_download;
  std::shared_ptr<Bundle> m_bundle;
  std::string m_error;
  bool m_sent = false;
  bool m_done = false;
  bool m_damaged = false;
};

}  // namespace Velmor
