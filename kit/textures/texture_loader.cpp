/*
 * Turns a URL or a path into a shared, counted texture, trying memory first, then a file, then the
 * network. Serve picks the step on the main thread, Join lets requests for one key wait on a
 * running operation, and Complete answers them together. A download is written under a temporary
 * name, renamed off the main thread, and loaded back on it. The tables of operations belong to the
 * main thread, while the cache and the counts share one lock.
 */
#include "kit/textures/texture_loader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/thread.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr std::string_view TAG = "TextureLoader";
constexpr const char* TEMP_SUFFIX = "_temp";

using TexturePtr = std::shared_ptr<Texture>;

struct Request {
  Ref<Component> owner;
  TextureLoader::Callback callback;

  /// Hands over one reference to the texture, if there is one.
  void Deliver(const TexturePtr& texture) const {
    // The owner went away while the picture was on its way, so nobody is left to give this
    // reference back later.
    if (!owner) return TextureLoader::Release(texture);
    Contain([&] { callback(texture); });
  }
};

/// The requests that wait for each running operation, by key.
using Operations = std::unordered_map<std::string, std::vector<Request>>;

struct LoaderState {
  // For the main thread.
  std::string cachePath;
  Operations downloadOperations;
  Operations loadOperations;

  /// For any thread. The lock is held across calls of Retain.
  std::recursive_mutex mutex;
  // An entry here is not counted itself. It goes when the last reference that was handed out is
  // released.
  std::unordered_map<std::string, TexturePtr> cache;
  std::unordered_map<TexturePtr, int> counter;
};

// Built once, on first use, even when two threads get here together.
LoaderState& State() {
  static LoaderState state;
  return state;
}

void Init() {
  std::string& cachePath = State().cachePath;
  // A path that is filled in marks the work as done, so later requests skip the folder.
  if (!cachePath.empty()) return;
  cachePath = Device::Current().dataPath + "/Temp/Textures/";
  std::error_code ignored;  // The downloads will say so.
  std::filesystem::create_directories(cachePath, ignored);
  Log::d(TAG, "init cache path: {0}", cachePath);
}

// Finding and retaining share one lock. Otherwise another thread's last Release could drop the
// texture between the two. A cached texture that is not loaded counts as a miss.
TexturePtr RetainFromMemory(const std::string& key) {
  const std::lock_guard lock(State().mutex);
  const auto cached = State().cache.find(key);
  if (cached == State().cache.end() || !cached->second->IsLoaded()) return nullptr;
  Log::i(TAG, "memory cache hit, key: {0}", key);
  TextureLoader::Retain(cached->second);
  return cached->second;
}

void RetainAndCache(const std::string& key, const TexturePtr& texture) {
  const std::lock_guard lock(State().mutex);
  TextureLoader::Retain(texture);
  // An entry already under the key stays. The newer texture is then counted but not cached, and is
  // unloaded when its own receivers let go of it.
  State().cache.try_emplace(key, texture);
}

// Ends an operation for everyone who waited on it; a null texture tells them that it failed. The
// key has to be in `operations`, which holds as long as each operation completes once.
void Complete(Operations& operations, const std::string& key, const TexturePtr& texture) {
  // Taken out first, so that a callback that asks again starts afresh and is answered.
  const std::vector<Request> waiting = std::move(operations.extract(key).mapped());
  // The operation's own reference: no receiver's release may take the texture from those after it.
  if (texture) RetainAndCache(key, texture);
  for (const Request& request : waiting) {
    TextureLoader::Retain(texture);
    request.Deliver(texture);
  }
  // Two receivers that keep the texture bring the count from 1 to 3, and this leaves their 2. If
  // every owner is gone, or the callbacks have already released theirs, the count falls to 0 here
  // and the texture is unloaded.
  TextureLoader::Release(texture);
}

/// The first request for a key has to start the operation, and gets what that is to call. Later ones get nothing.
TextureLoader::Callback Join(Operations& operations, const std::string& key, const Request& request) {
  std::vector<Request>& waiting = operations[key];
  waiting.push_back(request);
  if (waiting.size() > 1) return nullptr;
  // The table is captured by reference, which outlives any operation because both tables sit in
  // the static state.
  return [&operations, key](const TexturePtr& texture) { Complete(operations, key, texture); };
}

struct LoadOperation {
  TextureLoader::Callback completed;
  /// What a file of the cache holds. One that does not load is removed, and fetched again unless it just was.
  std::string url;
  // Ends the retry. An old file that does not load is removed and downloaded; if the new one does
  // not load either, it is removed and the answer is null.
  bool fetched = false;

  void Load(const std::string& path) const {
    // The operation is copied into the callback, since the caller's local may be gone when the
    // answer comes.
    WebRequest::GetImage(FileUrl(path), [*this, path](WebRequest& request) {
      if (request.Succeeded()) {
        Log::i(TAG, "load successfully, path: {0}", path);
        return completed(std::make_shared<Texture>(request.GetImage()));
      }
      Log::i(TAG, "load failed, path: {0} error: {1}", path, request.Error());
      // An empty `url` marks a local file of the caller's, which is neither removed nor fetched.
      if (url.empty()) return completed(nullptr);
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
      if (fetched) return completed(nullptr);
      Download(path);
    });
  }

  /// Fetches the file again, and loads that.
  void Download(const std::string& path) const;
};

struct DownloadOperation {
  TextureLoader::Callback completed;

  void Download(const std::string& url, const std::string& path) const {
    const auto downloaded = [*this, url, path](WebRequest& request) {
      if (!request.Succeeded()) {
        Log::i(TAG, "download failed, url: {0}, path: {1}", url, path);
        return completed(nullptr);
      }
      Log::i(TAG, "download successfully, url: {0}, path: {1}", url, path);
      TextureLoader::ExecuteIOTask([*this, url, path] { MoveAndLoad(url, path); });
    };
    // Serve takes any regular file under the final name as a hit, so an unfinished download must
    // not appear there.
    WebRequest::GetFile(url, path + TEMP_SUFFIX, downloaded, WebRequest::MAX_PICTURE_BYTES);
  }

  void MoveAndLoad(const std::string& url, const std::string& path) const {
    std::error_code error;
    std::filesystem::rename(path + TEMP_SUFFIX, path, error);
    // Back to the main thread, because completing the operation changes a table that has no lock.
    TextureLoader::ExecuteUITask([*this, url, path, error] {
      if (!error) return LoadOperation{completed, url, true}.Load(path);
      Log::i(TAG, "move failed, path: {0} error: {1}", path, error.message());
      completed(nullptr);
    });
  }
};

void LoadOperation::Download(const std::string& path) const { DownloadOperation{completed}.Download(url, path); }

void LoadFile(const std::string& key, const std::string& url, const std::string& path, const Request& request) {
  Log::i(TAG, "file cache hit, path: {0}", path);
  const LoadOperation operation{Join(State().loadOperations, key, request), url};
  // An empty function means that the request has joined a running load and will be answered with
  // it.
  if (!operation.completed) return Log::i(TAG, "loading, path: {0}", path);
  Log::i(TAG, "start to load, path: {0}", path);
  operation.Load(path);
}

void DownloadFile(const std::string& key, const std::string& url, const std::string& path, const Request& request) {
  const DownloadOperation operation{Join(State().downloadOperations, key, request)};
  if (!operation.completed) return Log::i(TAG, "downloading, url: {0}, path: {1}", url, path);
  Log::i(TAG, "start to download, url: {0}, path: {1}", url, path);
  operation.Download(url, path);
}

void Serve(const std::string& url, const Request& request) {
  Init();
  Log::i(TAG, "load texture, url: {0}", url);
  const std::string key = TextureLoader::GenerateMD5(url);
  // The reference taken by the lookup is the one that the receiver gets, so nothing more is
  // retained here.
  if (const TexturePtr texture = RetainFromMemory(key)) return request.Deliver(texture);

  const bool remote = url.starts_with("http");
  const std::string path = remote ? State().cachePath + key : url;
  // With an error code the check does not throw for a path it cannot examine; that counts as no
  // file.
  if (std::error_code error; std::filesystem::is_regular_file(path, error))
    return LoadFile(key, remote ? url : "", path, request);
  if (remote) return DownloadFile(key, url, path, request);
  Log::i(TAG, "no such file, path: {0}", path);
  request.Deliver(nullptr);
}

}  // namespace

void TextureLoader::LoadTexture(Ref<Component> behaviour, std::string url, Callback callback) {
  ExecuteUITask(
      [url = std::move(url), request = Request{std::move(behaviour), std::move(callback)}] { Serve(url, request); });
}

// The texture comes without a counted reference, so Release does nothing to it unless Retain was
// called first.
bool TextureLoader::LoadTexture(const std::string& path, TexturePtr& texture) {
  try {
    texture = std::make_shared<Texture>(DecodeImage(ReadFile(path).value_or("")));
    return true;
  } catch (const ImageError&) {
    return false;
  }
}

void TextureLoader::Retain(const TexturePtr& texture) {
  if (!texture) return;
  const std::lock_guard lock(State().mutex);
  Log::i(TAG, "Retain");
  ++State().counter[texture];
}

void TextureLoader::Release(const TexturePtr& texture) {
  const std::lock_guard lock(State().mutex);
  const auto count = State().counter.find(texture);
  // Null and textures that were never retained end here, which lets callers release without
  // checking.
  if (count == State().counter.end()) return;
  Log::i(TAG, "Release");
  if (--count->second > 0) return;
  State().counter.erase(count);
  std::erase_if(State().cache, [&](const auto& entry) { return entry.second == texture; });
  // Release may come from any thread, but the unloading belongs on the main one. The captured
  // pointer keeps the texture alive until then.
  ExecuteUITask([texture] { texture->Unload(); });
  Log::i(TAG, "Destroy");
}

void TextureLoader::ExecuteUITask(std::function<void()> task) { MainHandler::Post(std::move(task)); }

void TextureLoader::ExecuteIOTask(std::function<void()> task) {
  if (IsMainThread()) return RunInBackground(std::move(task));
  task();
}

std::string TextureLoader::GenerateMD5(std::string_view content) {
  std::string digits = Md5Hex(content);
  // These digits also name the files on disk, so a change of case would miss the existing ones
  // where file names are case-sensitive.
  std::ranges::transform(digits, digits.begin(), [](char digit) { return static_cast<char>(std::toupper(digit)); });
  return digits;
}

}  // namespace Kivo
