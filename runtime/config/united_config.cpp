#include "runtime/config/united_config.h"

#include <map>

#include "engine/core/device.h"
#include "engine/core/thread.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/dispatch/native_handler.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

using Caller = UnitedConfig::Caller;
/// Null when there is nothing usable.
using Content = std::shared_ptr<const Json>;

constexpr std::string_view TAG = "UnitedConfig";

std::filesystem::path s_dataPath;

/// The host's description of a group's file.
struct Config {
  std::string url;
  std::string md5;
  int version = 0;
  VELMOR_FIELDS(url, md5, version)
};

/// Those who wait for one download, in the order in which they joined.
struct DownloadConfigOperation {
  std::vector<Caller> completed;
};

/// By URL. Only the main thread uses it, so nobody can join a download that has been answered.
using Operations = std::map<std::string, DownloadConfigOperation>;

std::optional<Config> AskHost(const std::string& group) {
  try {
    const auto config = UnitedConfig::Load<std::optional<Config>>(group, std::nullopt);
    if (config && IsPlainFileName(config->md5)) return config;
  } catch (const std::exception& error) {
    Log::e(TAG, "no description of group {0}: {1}", group, error.what());
  }
  return std::nullopt;
}

/// A file that is not JSON is deleted: its name would otherwise vouch for it for ever.
Content ReadCache(const std::string& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return nullptr;
  try {
    return std::make_shared<Json>(Json::Parse(*text));
  } catch (const JsonError& error) {
    Log::e(TAG, "deleting {0}: {1}", path, error.what());
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return nullptr;
  }
}

void Answer(const Caller& caller, const Content& content) {
  Caller::Answer answer = caller.fallBack;
  try {
    if (content) answer = caller.read(*content);
  } catch (const JsonError& error) {
    Log::e(TAG, "the content does not fit: {0}", error.what());
  }
  MainHandler::Post(std::move(answer));
}

void FinishOperation(const std::string& url, Content content) {
  auto callers = std::move(World::Service<Operations>().extract(url).mapped().completed);
  RunInBackground([callers = std::move(callers), content = std::move(content)] {
    for (const Caller& caller : callers) Answer(caller, content);
  });
}

Content MoveIntoCache(const std::string& temporaryPath, const std::string& path) {
  std::error_code error;
  std::filesystem::rename(temporaryPath, path, error);
  // Two groups with the same content have two URLs but one file, which the other download may have moved already.
  if (std::error_code unreachable; !error || std::filesystem::is_regular_file(path, unreachable))
    return ReadCache(path);
  Log::e(TAG, "cannot move the download to {0}: {1}", path, error.message());
  return nullptr;
}

void JoinDownload(const std::string& url, const std::string& path, Caller caller) {
  Log::d(TAG, "download, url: {0}, path: {1}", url, path);
  const auto [operation, isNew] = World::Service<Operations>().try_emplace(url);
  operation->second.completed.push_back(std::move(caller));
  if (!isNew) return;

  const std::string temporaryPath = path + "_temp";
  WebRequest::GetFile(url, temporaryPath, [=](WebRequest& request) {
    Log::d(TAG, "download {0}, url: {1}, path: {2}", request.Succeeded() ? "successfully" : "failed", url, path);
    if (!request.Succeeded()) return FinishOperation(url, nullptr);
    RunInBackground([=] {
      const Content content = MoveIntoCache(temporaryPath, path);
      MainHandler::Post([=] { FinishOperation(url, content); });
    });
  });
}

}  // namespace

void UnitedConfig::Init() {
  s_dataPath = Device::Current().dataPath;
  Log::d(TAG, "data path: " + s_dataPath.string());
}

std::string UnitedConfig::LoadText(const std::string& group) {
  return NativeBridge::Call<std::string>("UnitedConfig", "load", group);
}

void UnitedConfig::Download(const std::string& group, Caller caller) {
  Log::d(TAG, "load config, group: " + group);
  NativeHandler::Post([group, caller = std::move(caller)] {
    const std::optional<Config> config = AskHost(group);
    if (!config) return caller.fallBack();

    const std::string path = s_dataPath / "config" / config->md5;
    if (std::error_code unreachable; std::filesystem::is_regular_file(path, unreachable)) {
      RunInBackground([caller, path] { Answer(caller, ReadCache(path)); });
    } else {
      MainHandler::Post([url = config->url, path, caller] { JoinDownload(url, path, caller); });
    }
  });
}

}  // namespace Kivo
