// The host's connection to its servers: the Java classes through which the module sends requests and gets pushes.
#pragma once

#include <mutex>
#include <vector>

#include "engine/java/local_runtime.h"
#include "standin/host/outbox.h"
#include "standin/servers/gateway.h"
#include "standin/servers/history.h"

namespace Standin {

using namespace Velmor;

class Connection {
public:
  /// Defines the Java classes SSORequest, SSONetwork and Push.
  Connection(Java::LocalRuntime& java, const Gateway& gateway, Faults& faults, Outbox& outbox);

  /// Notes the requests that have come in, and puts their replies in the outbox.
  void Forward();

  /// Delivers a push at once, from a host thread, whether or not the module has subscribed to it.
  void Push(int64_t type, int64_t subType, std::string body) const;

  const History<Command>& Commands() const { return m_commands; }
  History<Command>& Commands() { return m_commands; }

private:
  struct Request {
    Command command;
    Java::Object callback;
  };

  void Receive(const Java::Object& request, Java::Object callback);
  void Answer(const Request& request) const;

  const Gateway& m_gateway;
  Faults& m_faults;
  Outbox& m_outbox;
  History<Command> m_commands;
  Java::Object m_pushCallback;
  std::mutex m_mutex;
  std::vector<Request> m_received;
};

}  // namespace Standin
