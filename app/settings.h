// What a host says when it starts the module.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "runtime/performance/performance_settings.h"

namespace Kivo {

struct Settings {
  struct DeviceFacts {
    std::string platform = "Android";
    std::string model;
    int memoryMb = 0;
    int processorMhz = 0;
    VELMOR_FIELDS(platform, model, memoryMb, processorMhz)
  };

  /// What the text leaves out keeps the value that the build gives it. Throws std::invalid_argument, saying what is
  /// wrong, for anything that the module could not run with.
  static Settings Parse(std::string_view json);

  /// The folder for files that outlive the process, as an absolute path. Required.
  std::string dataPath;
  int width = 750;
  int height = 1334;
  /// Scheme and host of the built-in resource table and of its configuration.
  std::string cdnUrl;
  DeviceFacts device;
  /// For a debug build's developer tools. None of it has a default.
  struct DeveloperFacts {
    /// Where the avatar test panel uploads, as "http://host:port"; empty for nowhere.
    std::string testServerUrl;
    /// The user whom it asks for as another; 0 for nobody.
    uint64_t testUin = 0;
    VELMOR_FIELDS(testServerUrl, testUin)
  };
  DeveloperFacts developer;
  /// With an empty appId there is no performance SDK.
  PerformanceSettings performance;
  VELMOR_FIELDS(dataPath, width, height, cdnUrl, device, developer, performance)
};

/// Throws std::invalid_argument for a view that is empty or larger than any screen.
void CheckViewSize(int width, int height);

}  // namespace Kivo
