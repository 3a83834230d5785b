/*
 * Runs WebRequest against real servers on the loopback address: plain HTTP, HTTPS with
 * certificates made on the spot, and a socket that never answers. A transfer runs in the
 * background and completes in a later World::Frame on the main thread, so most tests pass through
 * Finish, which waits for the one and then runs the other. Two latches hold a request in the
 * middle of its transfer for the tests that abort it.
 */
#include "engine/io/web_request.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <latch>

#include "engine/core/thread.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "standin/servers/temporary_folder.h"

namespace Velmor {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

/// Serves from a thread of its own for as long as it lives.
class Listener {
public:
  // The port is bound while m_port is initialised, before m_thread starts to listen, so the order
  // of the members matters. Waiting until the server runs keeps a quick destruction from calling
  // stop before listening has begun.
  explicit Listener(httplib::Server& server) : m_server(server), m_port(server.bind_to_any_port("127.0.0.1")) {
    while (!server.is_running()) std::this_thread::yield();
  }
  // Stopping makes listen_after_bind return; after that, destroying m_thread joins it.
  ~Listener() { m_server.stop(); }

  std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }

private:
  httplib::Server& m_server;
  int m_port;
  std::jthread m_thread{[this] { m_server.listen_after_bind(); }};
};

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// A certificate authority of the test's own, and the certificates that it signs for the loopback address.
class Authority {
public:
  // Signs itself: m_certificate does not exist yet while Sign runs, and Sign does not read it when
  // isAuthority is true. m_key must be declared first.
  Authority() : m_certificate(Sign(m_key.get(), "Test Authority", true)) {}

  /// For 127.0.0.1, with the key of `key`.
  Certificate SignServer(EVP_PKEY* key) const { return Sign(key, "127.0.0.1", false); }

  // Returns void because ASSERT_TRUE leaves the function with a bare return.
  void Write(const std::filesystem::path& path) const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(path.c_str(), "w"), BIO_free);
    ASSERT_TRUE(out && PEM_write_bio_X509(out.get(), m_certificate.get()));
  }

  static Key MakeKey() { return {EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free}; }

private:
  // Makes a certificate for `key`. An authority is its own issuer and signs with its own key; a
  // server certificate takes issuer name and key identifier from m_certificate and is signed with
  // m_key.
  Certificate Sign(EVP_PKEY* key, const char* name, bool isAuthority) const {
    Certificate certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), isAuthority ? 1 : 2);
    // Valid from a minute ago, for an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(made), -60);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_set_pubkey(made, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    X509_set_issuer_name(made, isAuthority ? X509_get_subject_name(made) : X509_get_subject_name(m_certificate.get()));
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The extensions below read issuer and subject from this context. The "hash" identifier is
    // computed from the public key, so the key must be set before.
    X509V3_set_ctx(&context, isAuthority ? made : m_certificate.get(), made, nullptr, nullptr, 0);
    const auto add = [&](int id, const char* value) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
      // X509_add_ext stores a copy, so the extension is still ours to free.
      X509_add_ext(made, extension, -1);
      X509_EXTENSION_free(extension);
    };
    add(NID_basic_constraints, isAuthority ? "critical,CA:TRUE" : "critical,CA:FALSE");
    add(NID_key_usage, isAuthority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature");
    add(NID_subject_key_identifier, "hash");
    if (!isAuthority) {
      add(NID_authority_key_identifier, "keyid");
      add(NID_ext_key_usage, "serverAuth");
      // Clients check an address against this IP entry.
      add(NID_subject_alt_name, "IP:127.0.0.1");
    }
    // Signing comes last because the signature covers everything set above.
    X509_sign(made, isAuthority ? key : m_key.get(), EVP_sha256());
    return certificate;
  }

  Key m_key = MakeKey();
  Certificate m_certificate;
};

/// Accepts connections on the loopback address, and never says a word.
class SilentServer {
public:
  SilentServer() {
    // Port 0 lets the system choose a free one; getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
    // Nothing calls accept. The kernel completes connections by itself and keeps them in the
    // backlog, so a client connects and then waits for bytes that never come.
    EXPECT_EQ(listen(m_socket, 4), 0);
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
  }
  ~SilentServer() { close(m_socket); }

  std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }

private:
  int m_socket = socket(AF_INET, SOCK_STREAM, 0);
  int m_port = 0;
};

class Web : public testing::Test {
protected:
  void SetUp() override {
    // A proxy that nobody runs: the loopback address must not be sent through it.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    server.Get("/text", [](auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
    server.Get("/picture", [](auto&, auto& reply) { reply.set_content(EncodePng({1, 1, {1, 2, 3, 4}}), "image/png"); });
    // Redirects to whatever the query names, so that a test can pick the target; without "to" the
    // target is empty.
    server.Get("/away", [](auto& request, auto& reply) { reply.set_redirect(request.get_param_value("to")); });
    server.Get("/loop", [](auto&, auto& reply) { reply.set_redirect("/loop"); });
    server.Put("/echo", [](auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
    // Reports that the request has arrived, then keeps its reply back until TearDown.
    server.Get("/held", [this](auto&, auto&) {
      arrived.count_down();
      released.wait();
    });
    listener.emplace(server);
  }

  // The world goes first, while /held is still blocked, so ending it may not depend on a reply.
  // Releasing the latch then lets the handler return; otherwise the listener could not stop and
  // join.
  void TearDown() override {
    world.reset();
    released.count_down();
  }

  std::string Url(const std::string& path) const { return "http://" + listener->Address() + path; }

  // Brings a request to its end: waits for the background work, then runs the one frame in which
  // it completes. An aborted request passes through here as well.
  std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> request) {
    BackgroundWork::WaitUntilIdle();
    world->Frame(0);
    EXPECT_TRUE(request->IsDone());
    return request;
  }

  // Members are destroyed in reverse, so the listener stops before the server and the latches that
  // its handlers use are gone.
  Standin::TemporaryFolder folder;
  std::latch arrived{1};
  std::latch released{1};
  httplib::Server server;
  std::optional<Listener> listener;
  std::optional<World> world{std::in_place};
};

TEST_F(Web, CompletesInAFrameOnTheMainThreadEvenWhenNobodyHoldsIt) {
  std::string body;
  // The returned pointer is dropped, so the request must keep itself alive until its callback has
  // run.
  WebRequest::Get(Url("/away?to=/text"), [&](WebRequest& request) {
    EXPECT_TRUE(IsMainThread());
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.DownloadedBytes(), 5U);
    EXPECT_EQ(request.Progress(), 1);
    body = request.Body();
  });
  BackgroundWork::WaitUntilIdle();
  // The transfer is over, but the callback must wait for a frame.
  EXPECT_EQ(body, "");
  world->Frame(0);
  EXPECT_EQ(body, "hello");
}

TEST_F(Web, DeliversFilesPicturesAndUploads) {
  // The folder does not exist yet, so GetFile has to create it. Its space goes into the file URL
  // below as it is.
  const auto path = folder.Path() / "new folder/file";
  EXPECT_TRUE(Finish(WebRequest::GetFile(Url("/text"), path))->Succeeded());
  EXPECT_EQ(Finish(WebRequest::Get("file://" + path.string()))->Body(), "hello");
  EXPECT_THAT(Finish(WebRequest::GetImage(Url("/picture")))->GetImage().pixels, testing::ElementsAre(1, 2, 3, 4));
  const std::string bytes(50'000, '\0');
  EXPECT_EQ(Finish(WebRequest::Put(Url("/echo"), bytes))->Body(), bytes);
}

TEST_F(Web, FailuresCarryAnErrorAndLeaveNoFile) {
  const auto secret = folder.Path() / "secret";
  const auto target = folder.Path() / "target";
  WriteFile(secret, "secret");
  // Besides a 404 these are a redirect to a local file, one without a target, an endless one, a
  // scheme that is not served, a file that does not exist and an empty URL. The secret exists and
  // is readable, so only a refusal of the redirect keeps it out of the target.
  for (const std::string& url : {Url("/missing"), Url("/away?to=file://" + secret.string()), Url("/away"), Url("/loop"),
                                 "dict://" + listener->Address(), "file://" + target.string(), std::string()}) {
    EXPECT_NE(Finish(WebRequest::GetFile(url, target))->Error(), "") << url;
    EXPECT_FALSE(exists(target)) << url;
  }
  EXPECT_EQ(Finish(WebRequest::Get(Url("/missing")))->Status(), 404);
  EXPECT_THAT(Finish(WebRequest::GetImage(Url("/text")))->Error(), HasSubstr("Not a PNG"));
  // The target is an existing folder, which cannot be replaced by a file.
  EXPECT_THAT(Finish(WebRequest::GetFile(Url("/text"), folder.Path()))->Error(), HasSubstr("Cannot write"));
  EXPECT_FALSE(Finish(WebRequest::Put("file://" + secret.string(), "overwritten"))->Succeeded());
}

TEST_F(Web, TrustsTheAuthoritiesThatItIsGivenAndNoOthers) {
  const Authority trusted;
  const Authority stranger;
  const auto authorities = folder.Path() / "authorities.pem";
  trusted.Write(authorities);
  // The file must have been written by now, as the options carry only its path.
  WebRequest::SetOptions({.authorities = authorities});

  const Key key = Authority::MakeKey();
  // Both authorities bear the same name, so only their keys tell them apart. The server key is the
  // same in both rounds; what changes is the signer.
  for (const Authority* signer : {&trusted, &stranger}) {
    const Certificate certificate = signer->SignServer(key.get());
    httplib::SSLServer secure(certificate.get(), key.get());
    ASSERT_TRUE(secure.is_valid());
    secure.set_keep_alive_max_count(1);  // so that stopping need not wait for the kept connection
    secure.Get("/text", [](auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
    const Listener listening(secure);
    const auto request = Finish(WebRequest::Get("https://" + listening.Address() + "/text"));
    if (signer == &trusted) {
      EXPECT_TRUE(request->Succeeded()) << request->Error();
      EXPECT_EQ(request->Body(), "hello");
    } else {
      EXPECT_THAT(request->Error(), HasSubstr("certificate problem"));
    }
  }
}

TEST_F(Web, GivesUpOnAServerThatAcceptsAndStaysSilent) {
  using std::chrono::milliseconds;
  const SilentServer silent;
  // Over https the handshake is part of connecting; over http the server's silence is a stall.
  WebRequest::SetOptions({.connectTimeout = milliseconds(40), .stallTimeout = milliseconds(60'000)});
  EXPECT_THAT(Finish(WebRequest::Get("https://" + silent.Address()))->Error(),
              AnyOf(HasSubstr("timeout"), HasSubstr("timed out")));
  // The limits are swapped. The kernel accepts the TCP connection at once, so only the stall limit
  // of 40 ms can end this request, and the status stays 0 because no reply ever began.
  WebRequest::SetOptions({.connectTimeout = milliseconds(60'000), .stallTimeout = milliseconds(40)});
  const auto stalled = Finish(WebRequest::Get("http://" + silent.Address()));
  EXPECT_EQ(stalled->Error(), "Nothing moved for 40 ms");
  EXPECT_EQ(stalled->Status(), 0);
}

TEST_F(Web, RefusesASelfSignedCertificate) {
  const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
  const Certificate certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Ed25519 hashes the message itself, so the digest must be null. The certificate is signed with
  // the very key it contains.
  X509_sign(certificate.get(), key.get(), nullptr);
  httplib::SSLServer impostor(certificate.get(), key.get());
  ASSERT_TRUE(impostor.is_valid());
  const Listener secure(impostor);
  EXPECT_THAT(Finish(WebRequest::Get("https://" + secure.Address()))->Error(), HasSubstr("certificate problem"));
}

TEST_F(Web, AbortingNeitherWaitsForTheServerNorCompletes) {
  const auto request = WebRequest::Get(Url("/held"), [](WebRequest&) { ADD_FAILURE(); });
  // Without this wait the abort could come before the transfer had started.
  arrived.wait();
  request->Abort();
  // The server still holds its reply, so this would hang if aborting waited for it. The callback
  // must not run in the frame either.
  EXPECT_EQ(Finish(request)->Error(), "Request aborted");
}

TEST_F(Web, StoppingTheEngineAbortsWhatIsUnderWay) {
  const auto request = WebRequest::Get(Url("/held"), [](WebRequest&) { ADD_FAILURE(); });
  arrived.wait();
  world.reset();
  // The request outlives the world through the pointer held here and has its error as soon as the
  // world is gone, without another frame.
  EXPECT_EQ(request->Error(), "Request aborted");
  // The server has still not replied, so the background work must end by the abort alone.
  BackgroundWork::WaitUntilIdle();
}

}  // namespace
}  // namespace Velmor
