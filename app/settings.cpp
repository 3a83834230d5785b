#include "app/settings.h"

#include <filesystem>

#include "app/build_settings.h"
#include "engine/core/format.h"
#include "engine/io/json.h"

namespace Kivo {
namespace {

constexpr int MAX_VIEW_SIDE = 16384;

Settings ReadOverDefaults(std::string_view json) {
  Settings settings = FromJson<Settings>(BUILD_SETTINGS);
  try {
    const Json given = Json::Parse(json);
    // Reading would take the number 5 for the folder "5", which no host means.
    if (const Json* path = given.Find("dataPath"); path && (path->IsNumber() || path->IsBool())) {
      throw JsonError("dataPath: expected a string, found " + path->Text());
    }
    ReadJson(given, settings);
  } catch (const JsonError& error) {
    throw std::invalid_argument(Format("the settings cannot be read: {0}", error.what()));
  }
  return settings;
}

}  // namespace

Settings Settings::Parse(std::string_view json) {
  Settings settings = ReadOverDefaults(json);
  if (settings.dataPath.empty()) throw std::invalid_argument("the settings have no dataPath");
  // The folder would be made from the part before it, and then no file name would be taken.
  if (settings.dataPath.find('\0') != std::string::npos) {
    throw std::invalid_argument("dataPath must not hold a NUL character");
  }
  // A relative folder would move with whatever the process's working folder is.
  if (!std::filesystem::path(settings.dataPath).is_absolute()) {
    throw std::invalid_argument(Format("dataPath must be an absolute folder, not \"{0}\"", settings.dataPath));
  }
  CheckViewSize(settings.width, settings.height);

  std::string& url = settings.cdnUrl;
  while (url.ends_with('/')) url.pop_back();
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    throw std::invalid_argument(Format("cdnUrl must be an http or https address, not \"{0}\"", url));
  }
  return settings;
}

void CheckViewSize(int width, int height) {
  if (width < 1 || height < 1 || width > MAX_VIEW_SIDE || height > MAX_VIEW_SIDE) {
    throw std::invalid_argument(
        Format("width and height must be 1 to {0}, not {1} x {2}", MAX_VIEW_SIDE, width, height));
  }
}

}  // namespace Kivo
