/*
 * Posts to a real server on a loopback port and checks what comes back. Serve starts the server on
 * a thread of its own and returns its address without the scheme, so the caller puts http or https
 * in front. Post sends a request and waits until its callback has stored the reply. The server
 * runs until the fixture's destructor stops it and joins the thread, so a handler must be able to
 * return by then.
 */
#include <httplib.h>
#include <openssl/x509.h>

#include <future>

#include "engine/io/http.h"
#include "engine/io/sha1.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

class HttpTest : public SceneTest {
 protected:
  // Without a call to Serve there is no thread, and joining one that never started would throw.
  // stop() comes first because join() waits for the listening call to return.
  ~HttpTest() override {
    if (!_server) return;
    _server->stop();
    _thread.join();
  }

  std::string Serve(std::unique_ptr<httplib::Server> server, httplib::Server::Handler handler) {
    _server = std::move(server);
    _server->Post("/", std::move(handler));
    // Bound before the thread starts, so that the address is known at once. The system picks a
    // free port, so tests run side by side do not clash.
    const int port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
    return fmt::format("://127.0.0.1:{}/", port);
  }

  HttpReply Post(HttpRequest request) {
    std::optional<HttpReply> answer;
    // Outlives the wait below: a reply whose owner has gone is dropped, and the wait would then
    // get no answer.
    const Tracked owner;
    HttpPost(std::move(request), {owner, [&](const HttpReply& reply) { answer = reply; }});
    WaitUntil([&] { return answer.has_value(); });
    return *answer;
  }

 private:
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
};

TEST_F(HttpTest, PostsAFormWithItsHeadersAndDropsAReplyThatNobodyWaitsFor) {
  const std::string url =
      "http" + Serve(std::make_unique<httplib::Server>(), [](const auto& request, auto& response) {
        response.set_content(request.get_param_value("name") + request.get_header_value("token"),
                             "text/plain");
      });
  HttpRequest request = HttpRequest::Form(url, {{"name", "a&b=丧"}});
  request.headers.emplace_back("token", "!");
  // The temporary owner dies with this statement, so the callback must not run when the reply
  // arrives.
  HttpPost(request, {Tracked(), [] { ADD_FAILURE() << "The owner is gone"; }});
  EXPECT_EQ(Post(request).body, "a&b=丧!");
  WaitUntil(std::not_fn(IsHttpBusy));
}

TEST_F(HttpTest, ASlowServerTimesOut) {
  // The handler waits on this, so no reply can beat the 0.1 second limit. It must be set before
  // the test ends, or the destructor would wait for the handler without end. The future is shared
  // because a std::function needs a copyable lambda.
  std::promise<void> done;
  const std::string url =
      "http" + Serve(std::make_unique<httplib::Server>(),
                     [over = done.get_future().share()](const auto&, auto&) { over.wait(); });
  EXPECT_FALSE(Post({.url = url, .timeoutSeconds = 0.1f}).Succeeded());
  done.set_value();
}

TEST_F(HttpTest, ASelfSignedCertificateIsRefused) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from a minute ago for another hour, and named after the host it serves, so that its
  // issuer alone is at fault.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  // Signed last, because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const std::string url = "https" + Serve(std::make_unique<httplib::SSLServer>(certificate.get(), key.get()),
                                          [](const auto&, auto&) {});
  EXPECT_THAT(Post({.url = url}).error, testing::HasSubstr("certificate"));
}

TEST_F(HttpTest, ARequestForTlsGoesInThePlainOnlyToThisMachine) {
  const std::string local =
      "http" + Serve(std::make_unique<httplib::Server>(),
                     [](const auto&, auto& response) { response.set_content("here", "text/plain"); });
  EXPECT_EQ(Post({.url = local, .tlsOnly = true}).body, "here");
  // The scheme counts in either case, and a host name that merely begins with 127 is not this
  // machine.
  for (const char* url : {"http://example.invalid/", "HTTP://example.invalid/", "ftp://example.invalid/",
                          "http://127.example.invalid/"}) {
    EXPECT_THAT(Post({.url = url, .tlsOnly = true}).error, testing::HasSubstr("https address")) << url;
  }
}

TEST_F(HttpTest, Sha1GivesTheKnownDigest) {
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
}  // namespace velkaro
