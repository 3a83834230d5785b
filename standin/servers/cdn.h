// The CDN: a real HTTP server on a free port of the loopback address. It serves a folder, and files
// published to it at run time, and obeys the fault list by path.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "standin/servers/faults.h"
#include "standin/servers/history.h"

namespace Standin {

struct Download {
  std::string name;  ///< The path, from its leading slash, without the query.
  int status = 0;
  std::string query;  ///< What followed the "?", as it was sent.
};

class Cdn {
public:
  /// Takes the port, so that URLs can be handed out, but starts no thread before Start.
  Cdn(std::filesystem::path folder, Faults& faults);
  /// Lets go of everything held back, and stops.
  ~Cdn();

  void Start();

  /// "http://127.0.0.1:PORT", followed by `path`.
  std::string Url(const std::string& path = "") const;
  /// What it serves under a path, faults aside.
  std::optional<std::string> Find(const std::string& path) const;

  /// Serves `content` under `path`, in place of the folder's file if there is one. Returns its URL, or the empty text
  /// when its file cannot be written (a full disk), and then serves what it served before.
  std::string Publish(const std::string& path, std::string_view content);

  /// Every request so far, noted when it arrives.
  const History<Download>& Downloads() const;
  History<Download>& Downloads();

  /// The transfers that are being held back and whose client is still waiting.
  int HeldTransfers() const;

private:
  struct Server;
  std::unique_ptr<Server> m_server;
};

}  // namespace Standin
