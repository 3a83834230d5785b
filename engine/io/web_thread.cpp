/*
 * Runs the transfers on a single thread with a libcurl multi handle. Start and Abort, called from
 * outside, only queue a job or set a flag and wake the loop. Run then turns waiting jobs into
 * running ones, lets libcurl work, and ends those that have finished, been aborted or stalled.
 * Receive and NoteProgress are called by libcurl on the same thread, so m_running and
 * m_keptTogether need no lock; the destructor touches them only after joining.
 */
#include "engine/io/web_thread.h"

#include <pthread.h>

#include <cstdlib>
#include <utility>

#include "engine/core/format.h"

namespace Velmor {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr long MAX_REDIRECTS = 10;
// The longest sleep when no transfer has a nearer deadline; a wake-up ends it early.
constexpr milliseconds IDLE_POLL{60'000};

/// The hosts that no proxy is asked for: the loopback addresses, and those that the environment names.
std::string DirectHosts() {
  // Setting CURLOPT_NOPROXY keeps libcurl from reading these variables, so they are read here.
  const char* configured = std::getenv("no_proxy");
  if (!configured) configured = std::getenv("NO_PROXY");
  const std::string others = configured ? configured : "";
  return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

/// File names and hand-written addresses hold blanks, which libcurl refuses.
std::string EscapeBlanks(std::string_view url) {
  std::string escaped;
  // The reference matters: the view points at the character within url. Other characters pass as
  // they are, so an existing "%20" is not escaped twice.
  for (const char& c : url) escaped += c == ' ' ? "%20" : std::string_view(&c, 1);
  return escaped;
}

// libcurl calls this for each piece of a reply; the unnamed size is always 1. Both limits are
// checked before anything is kept: with maxBytes 10 and 8 bytes held, 2 more fit and 3 fail. The
// error text set here is kept by EndFinishedJobs in place of libcurl's general one.
size_t Receive(char* data, size_t, size_t size, void* context) {
  auto& transfer = *static_cast<WebTransfer*>(context);
  if (transfer.body.size() + size > transfer.maxBytes) {
    transfer.error = Format("The reply is longer than the {0} bytes that it may be", transfer.maxBytes);
    return CURL_WRITEFUNC_ERROR;
  }
  if (*transfer.keptTogether + size > WebRequest::MAX_KEPT_BYTES) {
    transfer.error = Format("The replies under way would keep more than {0} bytes", WebRequest::MAX_KEPT_BYTES);
    return CURL_WRITEFUNC_ERROR;
  }
  transfer.body.append(data, size);
  // Remembers this transfer's share of the common sum, which Remove takes off again.
  transfer.kept += size;
  *transfer.keptTogether += size;
  transfer.downloadedBytes = transfer.body.size();
  return size;
}

int NoteProgress(void* context, curl_off_t downTotal, curl_off_t down, curl_off_t upTotal, curl_off_t up) {
  auto& transfer = *static_cast<WebTransfer*>(context);
  const auto [done, total] = transfer.upload ? std::pair(up, upTotal) : std::pair(down, downTotal);
  if (total > 0) transfer.progress = float(done) / float(total);
  // libcurl also calls when nothing has moved, so only a higher count renews lastMoved, from which
  // EndStalledJobs measures.
  if (down + up > transfer.moved) {
    transfer.moved = down + up;
    transfer.lastMoved = steady_clock::now();
  }
  // Anything but zero makes libcurl break off the transfer.
  return transfer.aborted;
}

void Configure(CURL* handle, WebTransfer& transfer) {
  curl_easy_setopt(handle, CURLOPT_URL, EscapeBlanks(transfer.url).c_str());
  // An upload to a file URL would write to the local disk, so uploads leave that scheme out.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, transfer.upload ? "http,https" : "http,https,file");
  // Without file here, a server cannot redirect a request to a local file.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  // A status of 400 or more fails the transfer, so an error page is not delivered as the body.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");

  const WebOptions& options = transfer.options;
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
  if (!options.authorities.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, options.authorities.c_str());
  // Signals belong to the host's process, and a slow name look-up must not hold up an abort.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);

  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, NoteProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  // The progress callback is off by default. Without it lastMoved would not be renewed, and long
  // transfers would end as stalled.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

void ConfigureUpload(CURL* handle, const std::string& body) {
  static char contentType[] = "Content-Type: application/octet-stream";
  // libcurl keeps the pointer to the list and makes no copy, so the list must outlive the handles
  // that use it.
  static curl_slist headers{contentType, nullptr};
  curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, &headers);
  // The body is not copied either; the job's transfer holds it until Remove. Its size is given
  // because it may contain zero bytes.
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
  // Otherwise a redirect would repeat the PUT without its body.
  curl_easy_setopt(handle, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
}

}  // namespace

WebThread::WebThread() : m_directHosts(DirectHosts()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  m_multi = curl_multi_init();
  // Started last, since Run uses m_multi at once.
  m_thread = std::thread(&WebThread::Run, this);
}

WebThread::~WebThread() {
  // The flag is set before the wake-up, or the loop could go back to sleep. Jobs still running
  // after the join are removed without calling onEnd, and before the multi handle that they belong
  // to.
  m_stopping = true;
  curl_multi_wakeup(m_multi);
  m_thread.join();
  while (!m_running.empty()) Remove(m_running.begin()->first);
  curl_multi_cleanup(m_multi);
  curl_global_cleanup();
}

void WebThread::Start(std::shared_ptr<WebTransfer> transfer, std::function<void()> onEnd) {
  const std::lock_guard lock(m_mutex);
  m_waiting.push_back({std::move(transfer), std::move(onEnd)});
  // One of the few multi calls that libcurl allows from another thread.
  curl_multi_wakeup(m_multi);
}

// Only sets the flag; the web thread removes the job, and its onEnd is not called.
void WebThread::Abort(WebTransfer& transfer) {
  transfer.aborted = true;
  curl_multi_wakeup(m_multi);
}

void WebThread::Run() {
  pthread_setname_np(pthread_self(), "VelmorWeb");
  while (!m_stopping) {
    BeginWaitingJobs();
    int active = 0;
    curl_multi_perform(m_multi, &active);
    EndFinishedJobs();
    // libcurl wakes sooner for time-outs of its own.
    curl_multi_poll(m_multi, nullptr, 0, int(EndStalledJobs().count()), nullptr);
  }
}

void WebThread::BeginWaitingJobs() {
  const std::lock_guard lock(m_mutex);
  for (Job& waiting : std::exchange(m_waiting, {})) {
    CURL* handle = curl_easy_init();
    // The job takes its place in m_running first, because libcurl is given the address of its
    // errorText.
    Job& job = m_running[handle] = std::move(waiting);
    Configure(handle, *job.transfer);
    // Counts from here, so time spent waiting in the queue is no stall.
    job.transfer->lastMoved = steady_clock::now();
    job.transfer->keptTogether = &m_keptTogether;
    if (job.transfer->upload) ConfigureUpload(handle, *job.transfer->upload);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, m_directHosts.c_str());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, job.errorText);
    curl_multi_add_handle(m_multi, handle);
  }
}

void WebThread::EndFinishedJobs() {
  int remaining = 0;
  while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
    CURL* handle = message->easy_handle;
    Job& job = m_running.at(handle);
    WebTransfer& transfer = *job.transfer;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    transfer.status = int(status);
    // Text that Receive has set says more than libcurl's write error, so it is kept.
    if (message->data.result != CURLE_OK && transfer.error.empty()) {
      transfer.error = job.errorText[0] ? job.errorText : curl_easy_strerror(message->data.result);
    } else if (status / 100 == 3 && transfer.error.empty()) {
      // libcurl follows redirects itself, so a final status of 3xx came without a target.
      transfer.error = "The redirect leads nowhere";
    }
    // Removing the handle invalidates the message, so everything is read from it before.
    End(handle, job);
  }
  for (auto next = m_running.begin(); next != m_running.end();) {
    // Advances before Remove erases the entry and invalidates its iterator.
    const auto& [handle, job] = *next++;
    if (job.transfer->aborted) Remove(handle);
  }
}

milliseconds WebThread::EndStalledJobs() {
  const auto now = steady_clock::now();
  milliseconds untilNext = IDLE_POLL;
  for (auto next = m_running.begin(); next != m_running.end();) {
    auto& [handle, job] = *next++;
    WebTransfer& transfer = *job.transfer;
    // Rounding up keeps a remaining 0.4 ms from becoming 0, which would end the transfer early.
    // With a limit of 60 s and the last movement 59.5 s ago, 500 ms are left.
    const auto left = std::chrono::ceil<milliseconds>(transfer.lastMoved + transfer.options.stallTimeout - now);
    if (left > milliseconds(0)) {
      untilNext = std::min(untilNext, left);
      continue;
    }
    transfer.error = Format("Nothing moved for {0} ms", transfer.options.stallTimeout.count());
    End(handle, job);
  }
  return untilNext;
}

void WebThread::End(CURL* handle, Job& job) {
  // Runs before Remove, which destroys the job.
  if (!job.transfer->aborted) job.onEnd();
  Remove(handle);
}

void WebThread::Remove(CURL* handle) {
  // The share is read while the job still exists. libcurl wants a handle taken out of the multi
  // handle before it is cleaned up.
  m_keptTogether -= m_running.at(handle).transfer->kept;
  curl_multi_remove_handle(m_multi, handle);
  curl_easy_cleanup(handle);
  m_running.erase(handle);
}

}  // namespace Velmor
