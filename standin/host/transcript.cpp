/*
 * Merges six histories of the host into one list of JSON events. Each history has its own
 * position, which moves on as it is read, so an event is told once per transcript. Within one
 * batch events are grouped by source, not sorted by time: log lines come first and answers last.
 */
#include "standin/host/transcript.h"

namespace Standin {

std::vector<Json> Transcript::ReadOn() {
  std::vector<Json> events;
  const auto tell = [&](Json::Object event) { events.emplace_back(std::move(event)); };
  for (const LogLine& line : m_host.log.ReadOn(m_lines)) {
    // A line left out here has still been read past, and does not come up again.
    if (m_logs == Logs::Errors && line.level != 'e') continue;
    tell({{"log", line.name}, {"level", std::string(1, line.level)}, {"message", line.message}});
  }
  for (const HostCall& call : m_host.modules.Calls().ReadOn(m_calls)) {
    tell({{"call", call.name}, {"args", call.arguments}});
  }
  for (const Command& command : m_host.connection.Commands().ReadOn(m_commands)) {
    // Only the size of the body is told, not its content.
    tell({{"command", command.name}, {"bytes", command.body.size()}});
  }
  for (const Download& download : m_host.servers.cdn.Downloads().ReadOn(m_downloads)) {
    Json::Object event{{"download", download.name}, {"status", download.status}};
    if (!download.query.empty()) event.push_back({"query", download.query});
    tell(std::move(event));
  }
  for (const Upload& upload : m_host.servers.testServer.Uploads().ReadOn(m_uploads)) {
    tell({{"upload", upload.name}, {"body", upload.body}});
  }
  for (const Answer& answer : m_host.answers.ReadOn(m_answers)) {
    tell({{"answer", answer.name}, {"id", answer.id}, {"type", answer.typeCode}, {"text", answer.text}});
  }
  return events;
}

}  // namespace Standin
