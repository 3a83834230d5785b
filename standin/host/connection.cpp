/*
 * Takes the module's requests through Java classes and answers them from the gateway. Receive only
 * queues a request; Forward later empties the queue, records the commands and posts one job for
 * each to the outbox. Such a job runs Answer, which hands the reply to the request's own callback.
 * Push goes straight to the subscribed callback, past both queue and outbox.
 */
#include "standin/host/connection.h"

#include <algorithm>

namespace Standin {
namespace {

Java::Object NewRequest() {
  return Java::LocalObject()
      .Field("command", nullptr)
      .Field("withoutLogin", false)
      .Field("timeout", int64_t{0})
      .Field("data", nullptr)
      .Setter("setData", "data");
}

Java::Object NewResponse(const Reply& reply) {
  return Java::LocalObject()
      .Field("success", reply.success)
      .Field("code", reply.code)
      .Field("message", reply.message)
      .Field("data", Java::Bytes{reply.body});
}

}  // namespace

Connection::Connection(Java::LocalRuntime& java, const Gateway& gateway, Faults& faults, Outbox& outbox)
    : m_gateway(gateway), m_faults(faults), m_outbox(outbox) {
  java.Class("cn.vexapp.ruvex.velmor.bridge.net.SSORequest").Method(Java::CONSTRUCTOR, NewRequest);
  java.Class("cn.vexapp.ruvex.velmor.bridge.net.SSONetwork")
      .Method("sendRequest", [this](Java::Object request, Java::Object callback) { Receive(request, callback); });
  java.Class("cn.vexapp.ruvex.velmor.bridge.push.Push").Method("setCallback", [this](Java::Object callback) {
    m_pushCallback = callback;
  });
}

void Connection::Receive(const Java::Object& request, Java::Object callback) {
  Command command{request.Get<std::string>("command"), request.Get<Java::Bytes>("data").data,
                  request.Get<bool>("withoutLogin"), request.Get<int64_t>("timeout")};
  const std::lock_guard lock(m_mutex);
  m_received.push_back({std::move(command), std::move(callback)});
}

void Connection::Forward() {
  std::vector<Request> requests;
  {
    // The lock covers only the swap, so Receive is not held up by the sorting and posting.
    // Whatever arrives meanwhile waits for the next Forward.
    const std::lock_guard lock(m_mutex);
    requests.swap(m_received);
  }
  // The requests of one frame race each other through the task pool. Sorting them makes runs repeat.
  std::ranges::stable_sort(requests, {},
                           [](const Request& request) { return std::tie(request.command.name, request.command.body); });
  for (const Request& request : requests) {
    m_commands.Add(request.command);
    // The request is captured by value because the vector ends with this call. The job also holds
    // `this`, so the connection must outlive it.
    m_outbox.Post(request.command.name, [this, request] { Answer(request); });
  }
}

void Connection::Answer(const Request& request) const {
  std::optional<Faults::Coded> coded;
  const Fault fault = m_faults.Take(request.command.name, coded);
  const Reply reply = m_gateway.Answer(request.command, fault, coded);
  request.callback.Call("onResult", NewResponse(reply));
}

void Connection::Push(int64_t type, int64_t subType, std::string body) const {
  const Java::Object push =
      Java::LocalObject().Field("type", type).Field("subType", subType).Field("body", Java::Bytes{std::move(body)});
  // The lambda refers to the local `push`, so OnHostThread has to be done with it before this
  // method returns.
  OnHostThread([&] { m_pushCallback.Call("onResult", push); });
}

}  // namespace Standin
