#include "engine/io/web_request.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <latch>

#include "engine/core/thread.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "standin/servers/temporary_folder.h"

namespace Velmor {
namespace {

using testing::HasSubstr;

/// Serves from a thread of its own for as long as it lives.
class Listener {
public:
  explicit Listener(httplib::Server& server) : m_server(server), m_port(server.bind_to_any_port("127.0.0.1")) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Listener() { m_server.stop(); }

  std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }

private:
  httplib::Server& m_server;
  int m_port;
  std::jthread m_thread{[this] { m_server.listen_after_bind(); }};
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
    server.Get("/away", [](auto& request, auto& reply) { reply.set_redirect(request.get_param_value("to")); });
    server.Get("/loop", [](auto&, auto& reply) { reply.set_redirect("/loop"); });
    server.Put("/echo", [](auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
    server.Get("/held", [this](auto&, auto&) {
      arrived.count_down();
      released.wait();
    });
    listener.emplace(server);
  }

  void TearDown() override {
    world.reset();
    released.count_down();
  }

  std::string Url(const std::string& path) const { return "http://" + listener->Address() + path; }

  std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> request) {
    BackgroundWork::WaitUntilIdle();
    world->Frame(0);
    EXPECT_TRUE(request->IsDone());
    return request;
  }

  Standin::TemporaryFolder folder;
  std::latch arrived{1};
  std::latch released{1};
  httplib::Server server;
  std::optional<Listener> listener;
  std::optional<World> world{std::in_place};
};

TEST_F(Web, CompletesInAFrameOnTheMainThreadEvenWhenNobodyHoldsIt) {
  std::string body;
  WebRequest::Get(Url("/away?to=/text"), [&](WebRequest& request) {
    EXPECT_TRUE(IsMainThread());
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.DownloadedBytes(), 5U);
    EXPECT_EQ(request.Progress(), 1);
    body = request.Body();
  });
  BackgroundWork::WaitUntilIdle();
  EXPECT_EQ(body, "");
  world->Frame(0);
  EXPECT_EQ(body, "hello");
}

TEST_F(Web, DeliversFilesPicturesAndUploads) {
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
  for (const std::string& url : {Url("/missing"), Url("/away?to=file://" + secret.string()), Url("/away"), Url("/loop"),
                                 "dict://" + listener->Address(), "file://" + target.string(), std::string()}) {
    EXPECT_NE(Finish(WebRequest::GetFile(url, target))->Error(), "") << url;
    EXPECT_FALSE(exists(target)) << url;
  }
  EXPECT_EQ(Finish(WebRequest::Get(Url("/missing")))->Status(), 404);
  EXPECT_THAT(Finish(WebRequest::GetImage(Url("/text")))->Error(), HasSubstr("Not a PNG"));
  EXPECT_THAT(Finish(WebRequest::GetFile(Url("/text"), folder.Path()))->Error(), HasSubstr("Cannot write"));
  EXPECT_FALSE(Finish(WebRequest::Put("file://" + secret.string(), "overwritten"))->Succeeded());
}

TEST_F(Web, RefusesASelfSignedCertificate) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), nullptr);
  httplib::SSLServer impostor(certificate.get(), key.get());
  ASSERT_TRUE(impostor.is_valid());
  const Listener secure(impostor);
  EXPECT_THAT(Finish(WebRequest::Get("https://" + secure.Address()))->Error(), HasSubstr("certificate problem"));
}

TEST_F(Web, AbortingNeitherWaitsForTheServerNorCompletes) {
  const auto request = WebRequest::Get(Url("/held"), [](WebRequest&) { ADD_FAILURE(); });
  arrived.wait();
  request->Abort();
  EXPECT_EQ(Finish(request)->Error(), "Request aborted");
}

TEST_F(Web, StoppingTheEngineAbortsWhatIsUnderWay) {
  const auto request = WebRequest::Get(Url("/held"), [](WebRequest&) { ADD_FAILURE(); });
  arrived.wait();
  world.reset();
  EXPECT_EQ(request->Error(), "Request aborted");
  BackgroundWork::WaitUntilIdle();
}

}  // namespace
}  // namespace Velmor
