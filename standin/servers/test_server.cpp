/*
 * Runs an HTTP server that stores uploads and answers as the fault list says. The constructor
 * already binds the port, so Url is valid before Start, which listens on a thread of its own until
 * the destructor stops and joins it.
 */
#include "standin/servers/test_server.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

namespace Standin {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";

}  // namespace

struct TestServer::Server {
  Faults& faults;
  History<Upload> uploads;
  httplib::Server http;
  int port = 0;
  std::thread listener;
};

TestServer::TestServer(Faults& faults) : m_server(new Server{faults}) {
  httplib::Server& http = m_server->http;
  http.Put("/upload/.+", [this](const httplib::Request& request, httplib::Response& response) {
    m_server->uploads.Add({request.path, request.body});
    response.status = m_server->faults.Take(request.path) == Fault::Fail ? 503 : 200;
  });
  m_server->port = http.bind_to_any_port(LOOPBACK);
  if (m_server->port < 0) throw std::runtime_error("the test server found no free port on the loopback address");
}

TestServer::~TestServer() {
  if (!m_server->listener.joinable()) return;
  m_server->http.stop();
  m_server->listener.join();
}

void TestServer::Start() {
  // Call it once: assigning to a running thread ends the program. The wait below lets callers
  // connect at once and keeps the destructor's stop from coming before the server runs.
  m_server->listener = std::thread([this] { m_server->http.listen_after_bind(); });
  while (!m_server->http.is_running()) std::this_thread::yield();
}

std::string TestServer::Url() const { return std::string("http://") + LOOPBACK + ":" + std::to_string(m_server->port); }

const History<Upload>& TestServer::Uploads() const { return m_server->uploads; }

}  // namespace Standin
