#include "standin/servers/cdn.h"

#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <list>
#include <map>
#include <sstream>
#include <thread>

#include "standin/servers/temporary_folder.h"

namespace Standin {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
constexpr char CONTENT_TYPE[] = "application/octet-stream";
/// What a body that never ends sends at a time.
constexpr size_t ENDLESS_BLOCK = 1 << 20;

/// A held transfer keeps its thread, so a pool of any fixed size could run dry.
class ThreadPerConnection : public httplib::TaskQueue {
public:
  void enqueue(std::function<void()> serve) override {
    m_running.remove_if(
        [](const auto& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    m_running.push_back(std::async(std::launch::async, std::move(serve)));
  }

  void shutdown() override { m_running.clear(); }

private:
  std::list<std::future<void>> m_running;
};

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(content).str();
}

}  // namespace

struct Cdn::Server {
  struct HeldTransfer {
    std::string path;
    httplib::DataSink* sink;
  };

  std::optional<std::string> Find(const std::string& path);
  void Serve(const std::string& path, const std::string& query, httplib::Response& response);
  void HoldBack(const std::string& path, httplib::DataSink& sink);

  std::filesystem::path folder;
  Faults& faults;
  History<Download> downloads;
  httplib::Server http;
  int port = 0;
  std::thread listener;

  /// What is published is kept on disk, as a CDN does, so that a day of uploads does not grow the memory of the
  /// process that the module shares. Files are numbered: a published path never becomes a path here.
  TemporaryFolder publishedFiles;

  std::mutex mutex;  // Guards the three below.
  std::map<std::string, std::filesystem::path> published;
  int publishedCount = 0;
  std::list<HeldTransfer> held;
};

std::optional<std::string> Cdn::Server::Find(const std::string& path) {
  {
    const std::lock_guard lock(mutex);
    if (const auto file = published.find(path); file != published.end()) return ReadWhole(file->second);
  }
  // Normalising an absolute path removes every "..", so the result cannot leave the folder.
  return ReadWhole(folder / std::filesystem::path("/" + path).lexically_normal().relative_path());
}

void Cdn::Server::Serve(const std::string& path, const std::string& query, httplib::Response& response) {
  const Fault fault = faults.Take(path);
  std::optional<std::string> content = Find(path);
  response.status = fault == Fault::Fail ? 503 : content ? 200 : 404;
  downloads.Add({path, response.status, query});
  if (response.status != 200) return;

  if (fault == Fault::Corrupt) content->resize(content->size() / 2);
  if (fault == Fault::Endless) {
    std::string block = content->empty() ? std::string(1, '\0') : std::move(*content);
    while (block.size() < ENDLESS_BLOCK) block += block;
    return response.set_chunked_content_provider(
        CONTENT_TYPE,
        [block = std::move(block)](size_t, httplib::DataSink& sink) { return sink.write(block.data(), block.size()); });
  }
  if (fault != Fault::Hold) return response.set_content(*content, CONTENT_TYPE);
  const size_t size = content->size();
  response.set_content_provider(
      size, CONTENT_TYPE,
      [this, path, body = std::move(*content)](size_t offset, size_t length, httplib::DataSink& sink) {
        HoldBack(path, sink);
        return sink.write(body.data() + offset, length);
      });
}

void Cdn::Server::HoldBack(const std::string& path, httplib::DataSink& sink) {
  std::unique_lock lock(mutex);
  const auto transfer = held.insert(held.end(), {path, &sink});
  lock.unlock();
  faults.WaitWhileHeld(path);
  lock.lock();
  held.erase(transfer);
}

Cdn::Cdn(std::filesystem::path folder, Faults& faults) : m_server(new Server{std::move(folder), faults}) {
  httplib::Server& http = m_server->http;
  http.new_task_queue = [] { return new ThreadPerConnection; };
  http.set_keep_alive_max_count(1);
  http.set_tcp_nodelay(true);
  http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    const size_t mark = request.target.find('?');
    m_server->Serve(request.path, mark == std::string::npos ? "" : request.target.substr(mark + 1), response);
  });

  int listening = -1;
  http.set_socket_options([&](int socket) { listening = socket; });
  m_server->port = http.bind_to_any_port(LOOPBACK);
  http.set_socket_options(nullptr);
  if (m_server->port < 0) throw std::runtime_error("the CDN found no free port on the loopback address");
  // The library's backlog of five would make a burst of downloads wait for TCP's one-second retry.
  listen(listening, SOMAXCONN);
}

Cdn::~Cdn() {
  if (!m_server->listener.joinable()) return;
  m_server->faults.Restore();
  m_server->http.stop();
  m_server->listener.join();
}

void Cdn::Start() {
  m_server->listener = std::thread([this] { m_server->http.listen_after_bind(); });
  // A server that is not yet running would ignore a stop.
  while (!m_server->http.is_running()) std::this_thread::yield();
}

std::string Cdn::Url(const std::string& path) const {
  return std::string("http://") + LOOPBACK + ":" + std::to_string(m_server->port) + path;
}

std::optional<std::string> Cdn::Find(const std::string& path) const { return m_server->Find(path); }

std::string Cdn::Publish(const std::string& path, std::string_view content) {
  const std::lock_guard lock(m_server->mutex);
  // A file of its own each time, whole before it is served. Its name has the process's id, since a test's earlier run
  // is a child process that shares the folder, and what it publishes is not its parent's.
  const std::filesystem::path file =
      m_server->publishedFiles.Path() / (std::to_string(getpid()) + "-" + std::to_string(m_server->publishedCount++));
  std::ofstream out(file, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return {};
  }
  m_server->published[path] = file;
  return Url(path);
}

const History<Download>& Cdn::Downloads() const { return m_server->downloads; }
History<Download>& Cdn::Downloads() { return m_server->downloads; }

int Cdn::HeldTransfers() const {
  const std::lock_guard lock(m_server->mutex);
  return static_cast<int>(std::ranges::count_if(m_server->held, [&](const Server::HeldTransfer& transfer) {
    return m_server->faults.Holds(transfer.path) && transfer.sink->is_writable();
  }));
}

}  // namespace Standin
