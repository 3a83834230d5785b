/*
 * Fetches a bundle by trying the disk cache first and the network second. Send starts Unpack
 * without a body, UnpackNow does the file work in the background, and its Outcome is posted back
 * to OnUnpacked on the main thread. An Outcome without content or error leads to Download, whose
 * completion calls Unpack again, this time with the body. m_done closes the request: once it is
 * set, late outcomes are dropped and Abort does nothing.
 */
#include "engine/assets/bundle_request.h"

#include <algorithm>
#include <vector>

#include "engine/assets/bundle_content.h"
#include "engine/assets/format/bundle_reader.h"
#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/thread.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"

namespace Velmor {
namespace {

/// The bundle is good whether or not it can be kept.
bool Store(const std::filesystem::path& cachePath, std::string_view file) try {
  WriteFile(cachePath, file);
  return true;
} catch (const std::system_error& error) {
  EngineLog::Warning(std::string("A bundle could not be cached: ") + error.what());
  return false;
}

void Evict(const std::filesystem::path& cachePath) {
  std::error_code ignored;
  std::filesystem::remove(cachePath, ignored);
}

/// Marks a cached bundle as used, so that it is among the last to make room.
void Touch(const std::filesystem::path& cachePath) {
  std::error_code ignored;
  std::filesystem::last_write_time(cachePath, std::filesystem::file_time_type::clock::now(), ignored);
}

/// Removes the bundles that were used longest ago, all but `kept`, until the cache takes at most `budget` bytes. Files
/// that other threads write, read or remove meanwhile are no harm: a bundle that has gone is downloaded again.
void MakeRoom(const std::filesystem::path& kept, int64_t budget) try {
  // For a budget of 100 and files of 40 (the oldest), 50 and 30 (`kept`), the total starts at 120.
  // Evicting the 40 brings it to 80, and the loop stops. `kept` counts towards the total but is no
  // candidate, so it stays even when it alone exceeds the budget.
  struct Entry {
    std::filesystem::file_time_type used;
    uintmax_t size;
    std::filesystem::path path;
  };
  std::vector<Entry> entries;
  uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(kept.parent_path())) {
    std::error_code sizeError;
    std::error_code timeError;
    const uintmax_t size = file.file_size(sizeError);
    const auto used = file.last_write_time(timeError);
    // A file that another thread removes during the scan gives an error here and is skipped
    // instead of ending the trim.
    if (sizeError || timeError || file.path().extension() != ".glb") continue;
    total += size;
    if (file.path() != kept) entries.push_back({used, size, file.path()});
  }
  std::ranges::sort(entries, {}, &Entry::used);
  for (const Entry& entry : entries) {
    // A negative budget counts as 0; cast directly to the unsigned type, it would become a huge
    // limit and nothing would be evicted.
    if (total <= static_cast<uintmax_t>(std::max<int64_t>(budget, 0))) break;
    Evict(entry.path);
    total -= entry.size;
  }
} catch (const std::filesystem::filesystem_error& error) {
  EngineLog::Warning(std::string("The bundle cache could not be trimmed: ") + error.what());
}

std::string Damaged(const std::exception& error) { return std::string("Damaged bundle: ") + error.what(); }

}  // namespace

std::shared_ptr<BundleRequest> BundleRequest::Create(std::string url) {
  return std::shared_ptr<BundleRequest>(new BundleRequest(std::move(url)));
}

BundleRequest::BundleRequest(std::string url) : m_url(std::move(url)), m_cachePath(CachePath(m_url)) {}

BundleRequest::~BundleRequest() { Abort(); }

std::filesystem::path BundleRequest::CachePath(const std::string& url) {
  return std::filesystem::path(Device::Current().dataPath) / "bundles" / (Md5Hex(url) + ".glb");
}

void BundleRequest::Forget(const std::string& url) { Evict(CachePath(url)); }

bool BundleRequest::ClearCache() {
  // Any URL would do here, since only the folder is kept.
  const std::filesystem::path folder = CachePath("").parent_path();
  std::error_code error;
  // The paths are collected before anything is removed, so that the folder does not change while
  // it is being iterated.
  std::vector<std::filesystem::path> bundles;
  for (auto file = std::filesystem::directory_iterator(folder, error); !error && file != end(file);
       file.increment(error)) {
    if (file->path().extension() == ".glb") bundles.push_back(file->path());
  }
  // A folder that does not exist is an empty cache, not a failure.
  bool cleared = !error || error == std::errc::no_such_file_or_directory;
  for (const std::filesystem::path& bundle : bundles) {
    std::error_code removal;
    // remove returns false without an error for a file that is already gone, which counts as
    // cleared.
    cleared &= std::filesystem::remove(bundle, removal) || !removal;
  }
  if (!cleared) EngineLog::Warning("The bundle cache could not be cleared in full: " + folder.string());
  return cleared;
}

void BundleRequest::Send() {
  // The exchange lets only the first call through. A request aborted before it was sent is done
  // already and never starts.
  if (!m_done && !std::exchange(m_sent, true)) Unpack(std::nullopt);
}

void BundleRequest::Abort() {
  // A finished request keeps its result. The destructor relies on this too, as it calls Abort in
  // every case.
  if (m_done) return;
  if (m_download && !m_download->IsDone()) m_download->Abort();
  Fail("Request aborted");
}

float BundleRequest::Progress() const {
  if (m_done) return 1;
  return m_download ? m_download->Progress() : 0;
}

uint64_t BundleRequest::DownloadedBytes() const { return m_download ? m_download->DownloadedBytes() : 0; }

void BundleRequest::Unpack(std::optional<std::string> downloaded) {
  const int64_t budget = Device::Current().bundleCacheBytes;
  // The task holds only a weak pointer and copies of what it needs, so background work does not
  // keep a dropped request alive.
  RunInBackground([weak = weak_from_this(), cachePath = m_cachePath, downloaded = std::move(downloaded), budget] {
    PostToMain([weak, outcome = UnpackNow(cachePath, downloaded, budget)] {
      // The request may have been aborted while the work ran; its error then stands and the
      // outcome is discarded.
      if (const auto request = weak.lock(); request && !request->m_done) request->OnUnpacked(outcome);
    });
  });
}

BundleRequest::Outcome BundleRequest::UnpackNow(const std::filesystem::path& cachePath,
                                                const std::optional<std::string>& downloaded, int64_t budget) try {
  if (!downloaded) {
    const std::optional<std::string> cached = ReadFile(cachePath);
    if (!cached) return {};
    // This inner try turns a damaged cached copy into an empty Outcome, which leads to a download.
    // The outer handler would report an error and so fail the request.
    try {
      auto content = std::make_shared<BundleContent>(ReadBundle(*cached));
      Touch(cachePath);
      return {.content = std::move(content), .isCached = true};
    } catch (const std::exception&) {
      Evict(cachePath);  // Damaged on the disk: the server's copy may be sound.
      return {};
    }
  }
  auto content = std::make_shared<BundleContent>(ReadBundle(*downloaded));
  // Storing comes first, so that the new file is part of the total that MakeRoom measures.
  if (Store(cachePath, *downloaded)) MakeRoom(cachePath, budget);
  return {.content = std::move(content)};
} catch (const std::exception& error) {
  Evict(cachePath);
  return {.error = Damaged(error)};
}

void BundleRequest::OnUnpacked(Outcome outcome) {
  if (!outcome.error.empty()) return Fail(std::move(outcome.error), true);
  if (!outcome.content) return Download();
  try {
    m_bundle = std::make_shared<Bundle>(std::move(outcome.content));
    m_bundle->name = m_url;
    m_done = true;
  } catch (const std::exception& error) {
    // The content could be read, but the bundle could not be made from it. A cached copy is given
    // up for a download; the outcome of that download has isCached false, so a second failure ends
    // the request instead of looping.
    Evict(m_cachePath);
    if (outcome.isCached) return Download();
    Fail(Damaged(error), true);
  }
}

void BundleRequest::Download() {
  // `this` is safe: the destructor aborts the download, whose completion is then not called.
  m_download = WebRequest::Get(
      m_url,
      [this](WebRequest& download) {
        // A failed transfer says nothing about the file, so it is not marked as damaged.
        if (!download.Succeeded()) return Fail(download.Error());
        Unpack(std::move(download.Body()));
      },
      WebRequest::MAX_BUNDLE_BYTES);
}

void BundleRequest::Fail(std::string error, bool damaged) {
  m_error = std::move(error);
  m_damaged = damaged;
  m_done = true;
}

}  // namespace Velmor
