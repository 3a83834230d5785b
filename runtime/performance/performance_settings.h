// Where the performance SDK is to be found. It belongs to the host app, so the build or the host's settings say.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct PerformanceSettings {
  std::string agentClass;   ///< The SDK's Java agent class.
  std::string initialiser;  ///< That class's initialisation method.
  std::string library;      ///< The native library: a path, a file name, or "name" for libname.so.
  std::string tag;          ///< Begins the agent's lines in the engine's log.
  std::string appId;        ///< Empty when there is no SDK.
  VELMOR_FIELDS(agentClass, initialiser, library, tag, appId)
};

}  // namespace Kivo
