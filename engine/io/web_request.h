// Downloads and uploads over http, https (certificates verified) and file URLs. A request is sent when it is made,
// runs on the web thread and completes on the main thread, never inside the call that made it. It goes on when its
// last holder lets go, and ends at the latest when the engine stops. Main thread only.
//
//   auto request = WebRequest::GetImage(url);
//   co_await request;
//   if (request->Succeeded()) Show(request->GetImage());
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/io/image.h"

namespace Velmor {

struct WebTransfer;

/// The URL of a local file, whatever characters its name has.
std::string FileUrl(const std::filesystem::path& path);

/// How the requests made after it is set go about their transfers.
struct WebOptions {
  /// A PEM file of the certificate authorities that https trusts in place of the system's; empty for the system's.
  std::filesystem::path authorities;
  /// Until the server has accepted the connection and, for https, finished its handshake.
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
  /// A transfer that moves nothing for this long has failed, however long it may take as a whole.
  std::chrono::milliseconds stallTimeout = std::chrono::seconds(60);
};

class WebRequest {
public:
  using Completion = std::function<void(WebRequest&)>;

  /// What a transfer may keep of its reply, by what it fetches: a longer one fails its request, as one that breaks off
  /// does, and so a reply that never ends costs no more than that. Texts are tables and configuration.
  static constexpr uint64_t MAX_TEXT_BYTES = 16 << 20;
  /// An encoded picture, far beyond any that is shown.
  static constexpr uint64_t MAX_PICTURE_BYTES = 32 << 20;
  /// A bundle of the CDN's, some twenty times the largest there is.
  static constexpr uint64_t MAX_BUNDLE_BYTES = 64 << 20;
  /// What the transfers under way keep together: one that would take them beyond it fails.
  static constexpr uint64_t MAX_KEPT_BYTES = 160 << 20;

  static std::shared_ptr<WebRequest> Get(std::string url, Completion onDone = {}, uint64_t maxBytes = MAX_TEXT_BYTES);
  /// The file appears whole or not at all; missing folders are made.
  static std::shared_ptr<WebRequest> GetFile(std::string url, std::filesystem::path path, Completion onDone = {},
                                             uint64_t maxBytes = MAX_TEXT_BYTES);
  /// Decodes off the main thread. A body that is no picture fails the request.
  static std::shared_ptr<WebRequest> GetImage(std::string url, Completion onDone = {});
  /// Only to http and https. The reply may be a text.
  static std::shared_ptr<WebRequest> Put(std::string url, std::string body, Completion onDone = {});

  /// Those sent and not yet done.
  static size_t OpenCount();

  /// Holds until the engine stops, and for the requests that are sent after it.
  static void SetOptions(WebOptions options);

  /// Makes the request done at once, with the error "Request aborted". Its completion is not called.
  void Abort();

  const std::string& Url() const;
  bool IsDone() const { return m_done; }
  /// Done, with a status below 300 and no other failure.
  bool Succeeded() const { return m_done && m_error.empty(); }
  /// Empty unless the request has failed.
  const std::string& Error() const { return m_error; }
  /// The HTTP status once done; 0 when no server answered.
  int Status() const { return m_status; }

  /// From 0 to 1; stays 0 until done when the length is unknown.
  float Progress() const;
  uint64_t DownloadedBytes() const;

  /// The reply to a successful Get or Put. The caller may move it away.
  std::string& Body() { return m_body; }
  /// The picture of a successful GetImage. The caller may move it away.
  Image& GetImage() { return m_image; }

private:
  friend class WebClient;

  std::shared_ptr<WebTransfer> m_transfer;
  Completion m_onDone;
  bool m_done = false;
  int m_status = 0;
  std::string m_error;
  std::string m_body;
  Image m_image;
};

}  // namespace Velmor
