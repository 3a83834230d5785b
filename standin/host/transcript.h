// Follows what passes between a host, its servers and the module, and tells it as JSON objects whose first key says
// what happened: "call", "command", "download", "answer" or "log".
#pragma once

#include "standin/host/host.h"

namespace Standin {

class Transcript {
public:
  enum class Logs { Errors, All };

  Transcript(const Host& host, Logs logs) : m_host(host), m_logs(logs) {}

  /// What has happened since the last time.
  std::vector<Json> ReadOn();

private:
  const Host& m_host;
  const Logs m_logs;
  size_t m_lines = 0;
  size_t m_calls = 0;
  size_t m_commands = 0;
  size_t m_downloads = 0;
  size_t m_uploads = 0;
  size_t m_answers = 0;
};

}  // namespace Standin
