/*
 * Plays the app around the engine: it offers the Java classes that the module calls, starts and
 * stops the engine, and carries calls both ways. The constructor defines the classes, and Launch
 * makes them available and starts the engine. Invoke needs the handler that the module hands over
 * through setInvocationHandler. Results come back through invokeCallback and are noted in
 * `answers` under the name given to NewCallback. Network replies move on only when Exchange is
 * called.
 */
#include "standin/host/host.h"

#include "app/engine.h"
#include "standin/host/modules/modules.h"

namespace Standin {

Host::Host() {
  DefinePlayerClasses();
  DefineLogClass();
  DefineModules(*this);
}

Host::~Host() { Stop(); }

void Host::DefinePlayerClasses() {
  const Java::Object player = Java::LocalObject().Method("onVelmorInitialized", [this] { m_ready = true; });
  java->Class("com.velmor3d.player.VelmorPlayer").Method("getInstance", [player] { return player; });
  java->Class("com.velmor3d.player.VelmorBridge")
      .Method("setInvocationHandler", [this](Java::Object handler) { m_invocationHandler = handler; })
      .Method("invokeCallback", [this](int id, int typeCode, std::string text) {
        answers.Add({CallbackName(id), id, typeCode, std::move(text)});
      });
}

void Host::DefineLogClass() {
  Java::LocalObject logClass = java->Class("cn.vexapp.ruvex.velmor.bridge.log.Log");
  for (const char level : {'d', 'i', 'w', 'e'}) {
    logClass.Method(std::string(1, level), [this, level](std::string tag, std::string message) {
      log.Add({std::move(tag), level, std::move(message)});
    });
  }
}

std::string Host::SettingsText() const {
  const Json device = Json::Object{
      {"platform", options.platform}, {"model", "Stand-in"}, {"memoryMb", options.memoryMb}, {"processorMhz", 2800}};
  const Json settings =
      Json::Object{{"dataPath", dataFolder.Path().string()},
                   {"width", options.width},
                   {"height", options.height},
                   {"cdnUrl", servers.cdn.Url()},
                   {"device", device},
                   {"developer", Json::Object{{"testServerUrl", servers.testServer.Url()}, {"testUin", 20002}}},
                   {"performance", options.performanceSdk ? PerformanceSdk::Settings() : Json::Object{{"appId", ""}}}};
  return settings.Text();
}

void Host::Launch() {
  // The classes have to be installed before the engine starts and can look for them. The running
  // flag is set only after Start has returned, so a start that throws is not followed by
  // Engine::Stop.
  Java::Install(java);
  Kivo::Engine::Start(SettingsText());
  m_running = true;
  servers.cdn.Start();
  servers.testServer.Start();
}

void Host::Stop() {
  // The flag is cleared as it is read, so the destructor does nothing more after an explicit Stop.
  if (std::exchange(m_running, false)) Kivo::Engine::Stop();
}

void Host::Exchange() {
  // Forwarding comes first, so that replies to requests already received can leave in the same
  // exchange.
  connection.Forward();
  outbox.Flush();
}

bool Host::Invoke(const std::string& name, const Arguments& arguments) {
  if (!m_invocationHandler) throw std::logic_error("the module is not ready for " + name);
  const auto [module, method] = SplitName(name);
  // An empty result counts as a refusal, just like false.
  const bool accepted =
      m_invocationHandler.Call<std::optional<bool>>("invoke", module, method, Java::LocalList(arguments)) == true;
  if (accepted && onInvoked) onInvoked(name, arguments);
  return accepted;
}

int Host::NewCallback(const std::string& name) {
  const std::lock_guard lock(m_mutex);
  // Ids run 1, 2, 3 because the map only grows; erasing an entry would make an id come up twice.
  const int id = static_cast<int>(m_callbackNames.size()) + 1;
  m_callbackNames[id] = name;
  return id;
}

std::string Host::CallbackName(int id) {
  const std::lock_guard lock(m_mutex);
  const auto name = m_callbackNames.find(id);
  return name == m_callbackNames.end() ? "" : name->second;
}

}  // namespace Standin
