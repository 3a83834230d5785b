/*
 * Sends requests and brings their results back to the main thread. WebRequest's static methods go
 * to the WebClient service, whose Send pairs a request with a WebTransfer. The web thread fills
 * the transfer, a background task runs the digest on it, and Complete moves the results into the
 * request. m_open, keyed by the transfer's address, keeps each request alive until it completes or
 * is aborted; a transfer no longer found there has nobody to report to.
 */
#include "engine/io/web_request.h"

#include <cstring>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/thread.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/web_thread.h"

namespace Velmor {

/// Carries a request from the web thread, over the task pool, back to the main thread. The requests themselves stay
/// here, so that what their completions have captured is never destroyed on another thread.
class WebClient {
public:
  /// What a pooled task does with a body that has arrived whole. Throwing fails the request.
  using Digest = std::function<void(WebTransfer&)>;

  std::shared_ptr<WebRequest> Send(std::string url, std::optional<std::string> upload, Digest digest,
                                   WebRequest::Completion onDone, uint64_t maxBytes) {
    const auto transfer = std::make_shared<WebTransfer>();
    transfer->url = std::move(url);
    transfer->upload = std::move(upload);
    transfer->options = options;
    transfer->maxBytes = maxBytes;

    const auto request = std::make_shared<WebRequest>();
    request->m_transfer = transfer;
    request->m_onDone = std::move(onDone);
    m_open[transfer.get()] = request;

    // Captures the transfer and not the request, since these functions run and are destroyed on
    // other threads.
    m_thread.Start(transfer, [this, transfer, digest = std::move(digest), work = BackgroundWork()] {
      RunInBackground([this, transfer, digest] {
        // A failed or aborted transfer skips the digest, so GetFile does not write a broken reply
        // to its path.
        if (digest && transfer->error.empty() && !transfer->aborted) RunDigest(digest, *transfer);
        PostToMain([this, transfer] { Complete(*transfer); });
      });
    });
    return request;
  }

  /// An open request and a completion that has captured it would keep each other alive.
  ~WebClient() {
    // Abort erases from m_open, so the map is emptied before the loop walks its entries.
    for (const auto& [transfer, request] : std::exchange(m_open, {})) request->Abort();
  }

  size_t OpenCount() const { return m_open.size(); }

  WebOptions options;

  void Abort(WebTransfer& transfer) {
    m_thread.Abort(transfer);
    m_open.erase(&transfer);
  }

private:
  // Runs on a pooled task. What the digest throws becomes the transfer's error, and through
  // Complete the request's.
  static void RunDigest(const Digest& digest, WebTransfer& transfer) {
    try {
      digest(transfer);
    } catch (const std::exception& error) {
      transfer.error = error.what();
    }
    // Swapping gives the memory back at once, where clear() could keep it. A request with a digest
    // therefore ends with an empty Body().
    std::string().swap(transfer.body);
  }

  void Complete(WebTransfer& transfer) {
    // An aborted request is no longer in the map and ends here. Otherwise the extracted node keeps
    // the request alive through its completion, even if nobody else holds it.
    const auto entry = m_open.extract(&transfer);
    if (!entry) return;
    WebRequest& request = *entry.mapped();
    request.m_done = true;
    request.m_status = transfer.status;
    request.m_error = std::move(transfer.error);
    request.m_body = std::move(transfer.body);
    request.m_image = std::move(transfer.image);
    // Taking the completion out of the request frees its captures after the call, and with them
    // any reference back to the request.
    CallIfSet(std::exchange(request.m_onDone, nullptr), request);
  }

  std::map<const WebTransfer*, std::shared_ptr<WebRequest>> m_open;
  WebThread m_thread;
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Completion onDone, uint64_t maxBytes) {
  return World::Service<WebClient>().Send(std::move(url), std::nullopt, nullptr, std::move(onDone), maxBytes);
}

std::shared_ptr<WebRequest> WebRequest::GetFile(std::string url, std::filesystem::path path, Completion onDone,
                                                uint64_t maxBytes) {
  const auto write = [path = std::move(path)](WebTransfer& transfer) { WriteFile(path, transfer.body); };
  return World::Service<WebClient>().Send(std::move(url), std::nullopt, write, std::move(onDone), maxBytes);
}

std::shared_ptr<WebRequest> WebRequest::GetImage(std::string url, Completion onDone) {
  const auto decode = [](WebTransfer& transfer) { transfer.image = DecodeImage(transfer.body); };
  return World::Service<WebClient>().Send(std::move(url), std::nullopt, decode, std::move(onDone), MAX_PICTURE_BYTES);
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, Completion onDone) {
  return World::Service<WebClient>().Send(std::move(url), std::move(body), nullptr, std::move(onDone), MAX_TEXT_BYTES);
}

size_t WebRequest::OpenCount() {
  const auto* client = World::FindService<WebClient>();
  // Without a client no request can be open.
  return client ? client->OpenCount() : 0;
}

void WebRequest::SetOptions(WebOptions options) { World::Service<WebClient>().options = std::move(options); }

void WebRequest::Abort() {
  // A request that is done keeps its result; a later Abort changes nothing.
  if (m_done) return;
  m_done = true;
  m_error = "Request aborted";
  // The completion may hold the last reference to this request.
  const Completion dropped = std::exchange(m_onDone, nullptr);
  // Comes last because it drops the client's reference, which may be the final one; no member may
  // be used after it.
  if (auto* client = World::FindService<WebClient>()) client->Abort(*m_transfer);
}

const std::string& WebRequest::Url() const { return m_transfer->url; }
float WebRequest::Progress() const { return m_done ? 1 : m_transfer->progress.load(); }
uint64_t WebRequest::DownloadedBytes() const { return m_transfer->downloadedBytes; }

std::string FileUrl(const std::filesystem::path& path) {
  std::string url = "file://";
  for (const char byte : std::filesystem::absolute(path).string()) {
    const auto code = static_cast<unsigned char>(byte);
    // Works byte by byte, so a character beyond ASCII becomes several escapes. "%", "?" and "#"
    // would read as an escape, a query and a fragment; "#" becomes "%23".
    url += code > ' ' && code < 0x7f && !std::strchr("%?#", byte) ? std::string(1, byte) : Format("%{0:x2}", int{code});
  }
  return url;
}

}  // namespace Velmor
