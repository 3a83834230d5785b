/*
 * Forwards performance events to an SDK by two roads: methods of a Java agent object, and
 * functions looked up by name in a native library. Both go through one Sdk service, which holds
 * the settings, the agent, the functions found so far and a work queue for the asynchronous query.
 * Configure must come before InitContext, which opens the gate that SendAs and SendNative check.
 * InitContext also makes the component that then reports each frame.
 */
#include "runtime/performance/cadrel_agent.h"

#include <dlfcn.h>

#include <map>

#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/core/node.h"
#include "engine/core/thread.h"
#include "engine/core/time.h"
#include "engine/core/to_integer.h"
#include "engine/core/world.h"
#include "engine/java/java.h"
#include "engine/render/graphics.h"

namespace Kivo {
namespace {

std::string OrNotAvailable(const std::string& text) { return text.empty() ? "NA" : text; }

const Device& IdentifiedDevice() {
  Graphics::Identify();
  return Device::Current();
}

class Sdk {
public:
  PerformanceSettings settings;
  bool isInitialized = false;

  void Write(LogKind kind, const std::string& text) const {
    EngineLog::Write(kind, Format("[{0}]:{1}", settings.tag, text));
  }

  /// Null when the call fails, which is logged under `label`.
  Java::Value CallJava(std::string_view label, std::string_view method, const auto&... arguments) {
    // Without an application id a Java call is silently skipped. isInitialized is not looked at
    // here, which is what lets SetUserId, EnableDebugMode and CheckDeviceClass work before
    // InitContext.
    if (settings.appId.empty()) return {};
    try {
      return Agent().Call<Java::Value>(method, arguments...);
    } catch (const std::exception& error) {
      Write(LogKind::Error, Format("invoke {0} failed : {1}", label, error.what()));
      return {};
    }
  }

  /// Null when it is missing, which is logged the first time.
  void* EntryPoint(std::string_view name) {
    // The null entry goes in before the search, so a missing function is searched for and logged
    // once and stays null from then on. The library must therefore be set before a name is first
    // asked for.
    const auto [entry, isNew] = m_entryPoints.try_emplace(name);
    if (!isNew || settings.library.empty()) return entry->second;
    // Never closed: the SDK may run threads of its own.
    if (void* library = dlopen(LibraryFile().c_str(), RTLD_NOW)) entry->second = dlsym(library, name.data());
    if (!entry->second) Write(LogKind::Error, Format("invoke {0} failed : {1}", name, dlerror()));
    return entry->second;
  }

  WorkQueue& QueryThread() { return m_queryThread ? *m_queryThread : m_queryThread.emplace("DeviceClass"); }

private:
  Java::Object Agent() {
    // The main thread and the query thread may both be the first to need the agent. If New throws,
    // m_agent stays empty and the next call tries again.
    const std::lock_guard lock(m_agentMutex);
    if (!m_agent) m_agent = Java::New(settings.agentClass);
    return m_agent;
  }

  std::string LibraryFile() const {
    const bool isBareName = settings.library.find_first_of("/.") == std::string::npos;
    return isBareName ? "lib" + settings.library + ".so" : settings.library;
  }

  std::mutex m_agentMutex;
  Java::Object m_agent;
  // Has no lock, because it is reached only through SendNative on the main thread; the query
  // thread keeps to CallJava.
  std::map<std::string_view, void*> m_entryPoints;  // The names are literals.
  std::optional<WorkQueue> m_queryThread;           // Last, so that it ends before what it uses.
};

Sdk& GetSdk() { return World::Service<Sdk>(); }

// Null, which a failed call gives, and a value that is not an int32_t both count as 0, so the
// caller cannot tell a failure from a real 0.
int IntegerOrZero(const Java::Value& value) { return value.Is<int32_t>() ? value.As<int32_t>() : 0; }

void SendAs(std::string_view label, std::string_view method, const auto&... arguments) {
  if (GetSdk().isInitialized) GetSdk().CallJava(label, method, arguments...);
}

void Send(std::string_view method, const auto&... arguments) { SendAs(method, method, arguments...); }

// The argument types at the call site become the signature that the entry is cast to: PostValueF
// with two numbers calls it as void(const char*, const char*, float, float). Nothing checks them,
// so they must match the native function.
template <class... Args>
void SendNative(const char* name, Args... arguments) {
  if (!GetSdk().isInitialized) return;
  if (void* entry = GetSdk().EntryPoint(name)) reinterpret_cast<void (*)(Args...)>(entry)(arguments...);
}

}  // namespace
}  // namespace Kivo

namespace Zantrel {

/// Reports every frame's duration, in hundredths of a second.
class ZantrelFrameProcessor : public Velmor::Component {
  void OnFrame() override {
    // A frame of 0.25 seconds is sent as 25.
    Kivo::SendNative("zantrelNativePostFrame", Velmor::ToInteger<int>(Velmor::Time::Delta() * 100));
  }
};

}  // namespace Zantrel

namespace Kivo {

void CadrelAgent::Configure(PerformanceSettings settings) { GetSdk().settings = std::move(settings); }

// CallJava tests settings.appId and not this argument, so Configure must have stored an id for the
// call to reach the SDK.
int CadrelAgent::InitContext(const std::string& appId) {
  Sdk& sdk = GetSdk();
  if (appId.empty()) return -1;
  // Set before the SDK is called and left set if that fails, so there is one attempt and a single
  // frame node. An empty id has returned above and does not use up the attempt.
  if (std::exchange(sdk.isInitialized, true)) {
    sdk.Write(LogKind::Error, "InitContext cannot be invoked more than once");
    return -1;
  }

  sdk.Write(LogKind::Info, "current version is: 5.0.1");
  const Device& device = IdentifiedDevice();
  const int flag =
      IntegerOrZero(sdk.CallJava("initContext", sdk.settings.initialiser, appId, OrNotAvailable(device.graphicsVendor),
                                 OrNotAvailable(device.graphicsName), OrNotAvailable(device.graphicsVersion)));
  sdk.Write(LogKind::Info, Format("end zantrel init flag : {0}", flag));

  const Ref<Node> node = Node::Create("ZantrelFrameProcessor");
  node->KeepAlive();
  node->AddComponent<Zantrel::ZantrelFrameProcessor>();
  return flag;
}

void CadrelAgent::SetUserId(const std::string& userId) {
  if (!userId.empty()) GetSdk().CallJava("setUserId", "setUserId", userId);
}

void CadrelAgent::EnableDebugMode() { GetSdk().CallJava("enableDebugMode", "enableDebugMode"); }

int CadrelAgent::CheckDeviceClass(const std::string& configName) {
  const Device& device = IdentifiedDevice();
  return IntegerOrZero(GetSdk().CallJava("checkDCLSByKalvo", "checkDCLSByKalvo", configName, device.graphicsVendor,
                                         device.graphicsName));
}

void CadrelAgent::CheckDeviceClassAsync(const std::string& configureDomainName, std::function<void(int)> handler) {
  Sdk& sdk = GetSdk();
  if (!sdk.isInitialized) return;
  // The device is identified and copied here, on the caller's thread, and not inside the task. The
  // task can refer to sdk because the queue is a member of it.
  sdk.QueryThread().Post([&sdk, configureDomainName, handler = std::move(handler), device = IdentifiedDevice()] {
    const Java::Value deviceClass = sdk.CallJava("checkDCLSByKalvoSync", "checkDCLSByKalvoSync", configureDomainName,
                                                 device.graphicsVendor, device.graphicsName);
    // A failed call gives null, and then the handler does not run; an answer that is not an
    // int32_t still reaches it as 0.
    if (!deviceClass.IsNull()) CallIfSet(handler, IntegerOrZero(deviceClass));
  });
}

void CadrelAgent::MarkLoadlevel(const std::string& scene_name, int /*quality*/) {
  Send("markLevelLoad", scene_name, 0);
}
void CadrelAgent::MarkLoadlevelCompleted() { Send("markLevelLoadCompleted"); }
void CadrelAgent::MarkLevelFin() { Send("markLevelFin"); }
void CadrelAgent::BeginExclude() { Send("beignExclude"); }  // The SDK spells it so.
void CadrelAgent::EndExclude() { Send("endExclude"); }

void CadrelAgent::BeginTag(const std::string& tagName) {
  if (!tagName.empty()) Send("beginTag", tagName);
}

void CadrelAgent::EndTag() { Send("endTag"); }
void CadrelAgent::UpdateNetLatency(int latency, const std::string& ipAddress) { Send("postNTL", latency, ipAddress); }
void CadrelAgent::SetQuality(int quality) { Send("setGlobalQuality", quality); }
void CadrelAgent::SetTargetFrameRate(int target) { Send("setTargetFramerate", target); }
void CadrelAgent::PostEvent(int key, const std::string& value) { SendAs("PostEvent", "postEvent", key, value); }
void CadrelAgent::SetVersionIden(const std::string& version) { SendAs("SetVersionIden", "setVersionIden", version); }
void CadrelAgent::SetCustomizedDeviceClass(int deviceclass) { Send("setDefinedDeviceClass", deviceclass); }

void CadrelAgent::PostValueF(const std::string& catgory, const std::string& key, float a) {
  SendNative("zantrelNativePostV1F", catgory.c_str(), key.c_str(), a);
}

void CadrelAgent::PostValueF(const std::string& catgory, const std::string& key, float a, float b) {
  SendNative("zantrelNativePostV2F", catgory.c_str(), key.c_str(), a, b);
}

void CadrelAgent::PostValueF(const std::string& catgory, const std::string& key, float a, float b, float c) {
  SendNative("zantrelNativePostV3F", catgory.c_str(), key.c_str(), a, b, c);
}

void CadrelAgent::PostValueI(const std::string& catgory, const std::string& key, int a) {
  SendNative("zantrelNativePostV1I", catgory.c_str(), key.c_str(), a);
}

void CadrelAgent::PostValueI(const std::string& catgory, const std::string& key, int a, int b) {
  SendNative("zantrelNativePostV2I", catgory.c_str(), key.c_str(), a, b);
}

void CadrelAgent::PostValueI(const std::string& catgory, const std::string& key, int a, int b, int c) {
  SendNative("zantrelNativePostV3I", catgory.c_str(), key.c_str(), a, b, c);
}

// The native side gets pointers into the caller's strings, which are sure to last only for the
// call.
void CadrelAgent::PostValueS(const std::string& catgory, const std::string& key, const std::string& value) {
  SendNative("zantrelNativePostV1S", catgory.c_str(), key.c_str(), value.c_str());
}

void CadrelAgent::BeginTupleWrap(const std::string& tupleName) {
  SendNative("zantrelNativeBeginTupleWrap", tupleName.c_str());
}

void CadrelAgent::EndTupleWrap() { SendNative("zantrelNativeEndTupleWrap"); }

}  // namespace Kivo
