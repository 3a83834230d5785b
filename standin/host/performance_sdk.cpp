/*
 * Plays both halves of a performance SDK and notes what is called on either. The constructor
 * registers the agent's Java methods through Define, then makes itself the listener of the native
 * recorder. Both routes append to m_calls, so Java and native calls share one history in order of
 * arrival. Settings gives out the same class and initialiser names that the constructor registers.
 */
#include "standin/host/performance_sdk.h"

#include "standin/plugins/performance_recorder.h"

namespace Standin {
namespace {

constexpr char AGENT_CLASS[] = "standin.PerformanceAgent";
constexpr char INITIALISER[] = "initialise";
constexpr int READY = 1;
constexpr int DEVICE_CLASS = 2;

}  // namespace

template <class... Params>
void PerformanceSdk::Define(const std::string& method, Java::Value result) {
  // The call is noted before the fault is looked up, so one that is told to fail still shows in
  // Calls().
  m_agent.Method(method, [this, method, result](Params... arguments) {
    m_calls.Add({method, {AsJson(arguments)...}});
    if (m_faults.Take("PerformanceSdk." + method) == Fault::Fail) throw ToldToFail(method);
    return result;
  });
}

PerformanceSdk::PerformanceSdk(Java::LocalRuntime& java, Faults& faults)
    : m_faults(faults), m_agent(java.Class(AGENT_CLASS)) {
  using std::string;
  // Java lets static methods be called through an instance, so the class can stand for its instances.
  m_agent.Method(Java::CONSTRUCTOR, [&java] { return java.FindClass(AGENT_CLASS); });
  // The template arguments are the Java parameter types: the initialiser takes four strings and
  // answers 1.
  Define<string, string, string, string>(INITIALISER, READY);
  Define<string, string, string>("checkDCLSByKalvo", DEVICE_CLASS);
  Define<string, string, string>("checkDCLSByKalvoSync", DEVICE_CLASS);
  Define<string, int>("markLevelLoad");
  Define<int, string>("postNTL");
  Define<int, string>("postEvent");
  for (const char* method : {"setUserId", "beginTag", "setVersionIden"}) Define<string>(method);
  for (const char* method : {"setGlobalQuality", "setTargetFramerate", "setDefinedDeviceClass"}) Define<int>(method);
  for (const char* method :
       {"enableDebugMode", "markLevelLoadCompleted", "markLevelFin", "endTag", "beignExclude", "endExclude"}) {
    Define<>(method);
  }

  PerformanceRecorder::Listen([this](const string& entryPoint, const PerformanceRecorder::Arguments& arguments) {
    HostCall call{entryPoint};
    for (const auto& argument : arguments) {
      // An argument is a variant, so visiting it picks the Json constructor that fits the type it
      // holds.
      std::visit([&](const auto& value) { call.arguments.emplace_back(value); }, argument);
    }
    m_calls.Add(std::move(call));
  });
}

// The listener captures this object, so it must be gone before the object is.
PerformanceSdk::~PerformanceSdk() { PerformanceRecorder::Listen(nullptr); }

Json PerformanceSdk::Settings() {
  return Json::Object{{"agentClass", AGENT_CLASS},
                      {"initialiser", INITIALISER},
                      {"library", KIVO_PERFORMANCE_RECORDER},
                      {"tag", "Recorder"},
                      {"appId", "standin"}};
}

}  // namespace Standin
