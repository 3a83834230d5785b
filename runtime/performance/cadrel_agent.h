// The operations of the performance SDK, each a call of its Java agent or of its native library. Nothing here throws:
// a failed call becomes an engine error. Calls before InitContext are dropped, except where a comment says otherwise,
// and without an application id all of them are. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "runtime/performance/performance_settings.h"

namespace Kivo {

class CadrelAgent {
public:
  static void Configure(PerformanceSettings settings);

  /// The SDK's own flag, 0 when it failed, or -1 for an empty id or a second call. Starts the frame reports.
  static int InitContext(const std::string& appId);

  // These three need no InitContext.
  static void SetUserId(const std::string& userId);
  static void EnableDebugMode();
  static int CheckDeviceClass(const std::string& configName);

  static void MarkLoadlevel(const std::string& scene_name, int quality);
  static void MarkLoadlevelCompleted();
  static void MarkLevelFin();
  static void BeginExclude();
  static void EndExclude();
  static void BeginTag(const std::string& tagName);
  static void EndTag();

  static void UpdateNetLatency(int latency, const std::string& ipAddress);
  static void SetQuality(int quality);
  static void SetTargetFrameRate(int target);
  static void PostEvent(int key, const std::string& value);
  static void SetVersionIden(const std::string& version);
  static void SetCustomizedDeviceClass(int deviceclass);
  /// The handler runs on the thread that made the query.
  static void CheckDeviceClassAsync(const std::string& configureDomainName, std::function<void(int)> handler);

  static void PostValueF(const std::string& catgory, const std::string& key, float a);
  static void PostValueF(const std::string& catgory, const std::string& key, float a, float b);
  static void PostValueF(const std::string& catgory, const std::string& key, float a, float b, float c);
  static void PostValueI(const std::string& catgory, const std::string& key, int a);
  static void PostValueI(const std::string& catgory, const std::string& key, int a, int b);
  static void PostValueI(const std::string& catgory, const std::string& key, int a, int b, int c);
  static void PostValueS(const std::string& catgory, const std::string& key, const std::string& value);
  static void BeginTupleWrap(const std::string& tupleName);
  static void EndTupleWrap();
};

/// The face that the SDK shows to the rest of the module.
class VantorAgent : public CadrelAgent {
public:
  /// The SDK has no options to disable.
  static void DisableOpts(int /*opts*/) {}
  static void PostNetworkLatency(int latency, const std::string& ipAddress) { UpdateNetLatency(latency, ipAddress); }
};

}  // namespace Kivo
