// The developers' test server: a real HTTP server on a free port of the loopback address that keeps each file that
// is PUT under "/upload/NAME", in memory, and answers 200. It obeys the fault list by path.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "standin/servers/faults.h"
#include "standin/servers/history.h"

namespace Standin {

struct Upload {
  std::string name;  ///< The path, from its leading slash.
  std::string body;
};

class TestServer {
public:
  /// Takes the port, but starts no thread before Start.
  explicit TestServer(Faults& faults);
  ~TestServer();

  void Start();

  /// "http://127.0.0.1:PORT".
  std::string Url() const;

  /// Every upload so far, the failed ones too.
  const History<Upload>& Uploads() const;

private:
  struct Server;
  std::unique_ptr<Server> m_server;
};

}  // namespace Standin
