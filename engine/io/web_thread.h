// The thread on which libcurl runs every transfer. Private to web_request.cpp.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/image.h"
#include "engine/io/web_request.h"

namespace Velmor {

/// What a request and the web thread share.
struct WebTransfer {
  // Fixed before the transfer starts.
  std::string url;
  std::optional<std::string> upload;
  WebOptions options;
  uint64_t maxBytes = 0;

  std::atomic<bool> aborted = false;
  std::atomic<uint64_t> downloadedBytes = 0;
  std::atomic<float> progress = 0;

  // The web thread's alone: bytes that have gone either way, and when their count last grew.
  curl_off_t moved = 0;
  std::chrono::steady_clock::time_point lastMoved;
  /// What all the transfers under way keep, and this one's share of it.
  uint64_t* keptTogether = nullptr;
  uint64_t kept = 0;

  // The result, which passes from thread to thread and is never shared.
  int status = 0;
  std::string error;
  std::string body;
  Image image;
};

class WebThread {
public:
  WebThread();
  /// Drops the transfers that are under way without waiting for their servers.
  ~WebThread();

  /// `onEnd` runs on the web thread; for an aborted transfer it is only destroyed.
  void Start(std::shared_ptr<WebTransfer> transfer, std::function<void()> onEnd);
  void Abort(WebTransfer& transfer);

private:
  struct Job {
    std::shared_ptr<WebTransfer> transfer;
    std::function<void()> onEnd;
    char errorText[CURL_ERROR_SIZE] = {};
  };

  void Run();
  void BeginWaitingJobs();
  void EndFinishedJobs();
  /// Ends the transfers that have stalled, and says how long until the next may.
  std::chrono::milliseconds EndStalledJobs();
  void End(CURL* handle, Job& job);
  void Remove(CURL* handle);

  CURLM* m_multi = nullptr;
  std::string m_directHosts;
  std::mutex m_mutex;
  std::vector<Job> m_waiting;
  std::map<CURL*, Job> m_running;
  uint64_t m_keptTogether = 0;
  std::atomic<bool> m_stopping = false;
  std::thread m_thread;
};

}  // namespace Velmor
