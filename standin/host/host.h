// The messenger app around the module. It provides the Java classes and modules that the module calls, through the
// in-process Java back end, and connects it to the stand-in servers. Whoever owns it runs the frames: the window does
// so by the real clock, and SteppedHost as fast as it can. The module starts once in a process, so there is one host.
#pragma once

#include <map>

#include "standin/host/connection.h"
#include "standin/host/host_modules.h"
#include "standin/host/performance_sdk.h"
#include "standin/servers/servers.h"
#include "standin/servers/temporary_folder.h"

namespace Standin {

/// The phone and the app's build. Read when the module starts.
struct Options {
  int width = 750;
  int height = 1334;
  std::string platform = "Android";
  int memoryMb = 8192;
  bool debug = false;
  bool powerSaving = false;
  bool performanceSdk = true;
  VELMOR_FIELDS(width, height, platform, memoryMb, debug, powerSaving, performanceSdk)
};

/// What the module sent through a callback.
struct Answer {
  std::string name;  ///< The call that was given the callback.
  int id = 0;
  int typeCode = 0;
  std::string text;
};

struct LogLine {
  std::string name;  ///< The tag: "Velmor-SceneLoader".
  char level = 'd';  ///< One of d, i, w and e.
  std::string message;
};

using Arguments = std::vector<Java::Value>;

class Host {
public:
  /// Starts no thread, so that the process can still fork.
  Host();
  ~Host();

  /// Starts the CDN and the module. Start-up itself runs in the first frame.
  void Launch();
  /// Stops the module, if it runs.
  void Stop();
  bool IsRunning() const { return m_running; }
  /// Whether the module has said that it is ready for calls.
  bool IsReady() const { return m_ready; }

  /// Between frames: takes the module's requests to the servers, and gives it every answer that is not held back.
  void Exchange();

  /// `Invoke("Account.OnChanged", {"20002"})`. False when the module refuses the call.
  bool Invoke(const std::string& name, const Arguments& arguments = {});
  /// An id to pass where the call of that name takes a callback.
  int NewCallback(const std::string& name);
  std::string CallbackName(int id);

  Options options;
  TemporaryFolder dataFolder;
  Faults faults;
  Servers servers{faults};
  const std::shared_ptr<Java::LocalRuntime> java = std::make_shared<Java::LocalRuntime>();
  Outbox outbox{faults};
  HostModules modules{*java, faults, outbox};
  Connection connection{*java, servers.gateway, faults, outbox};
  PerformanceSdk performanceSdk{*java, faults};
  History<Answer> answers;
  History<LogLine> log;
  /// Told of each call that the module has accepted.
  std::function<void(const std::string& name, const Arguments&)> onInvoked;

private:
  void DefinePlayerClasses();
  void DefineLogClass();
  std::string SettingsText() const;

  bool m_running = false;
  bool m_ready = false;
  Java::Object m_invocationHandler;
  std::mutex m_mutex;
  std::map<int, std::string> m_callbackNames;
};

}  // namespace Standin
