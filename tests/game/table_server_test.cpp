/*
 * Runs an HTTP server on its own thread inside the test and points the game at it through a
 * settings file written just before boot. Most tests choose the answer first, with Serve, with
 * Hang or by stopping the server, and then boot; the handler hands that answer out on the server's
 * thread. A good start is judged by the loaded tables, the log and the diagnostic file, a failed
 * one by the text of the fatal error screen. The last test needs no request: it hands replies
 * straight to ApiClient::Respone.
 */
#include <httplib.h>

#include <future>
#include <thread>

#include "app/api_client.h"
#include "app/diagnostics.h"
#include "engine/app/screen.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace velkaro {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// A debug build, and its table server on the loopback interface.
class TableServerTest : public GameTest {
 protected:
  TableServerTest() {
    server.Post("/tables", [this](const httplib::Request& request, httplib::Response& response) {
      // The wait comes before the lock, so a hanging request does not hold the mutex. It ends when
      // the destructor fulfils the promise.
      if (_hangs) return _testOver.wait();
      const std::scoped_lock lock(_mutex);
      // The server decodes the header.
      response.status = request.get_header_value("ses-token") == "a/secret" ? _status : 403;
      response.set_content(_body, "application/json");
    });
    // The port is bound before the thread starts, so its number is known to the test's thread at
    // once. The loop below then holds the constructor until the server is listening.
    _port = server.bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~TableServerTest() override {
    // The promise has to be fulfilled before the server stops: a handler that still waits on it
    // would keep the server's thread from ending, and the join of that thread would hang.
    _endTest.set_value();
    server.stop();
  }

  void Serve(int status, std::string body) {
    const std::scoped_lock lock(_mutex);
    _status = status;
    _body = std::move(body);
  }
  void Hang() { _hangs = true; }

  static Json ShippedTables() {
    Json data;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("GenerateDatas/json"))) {
      // Each table is kept as the text of its file, a JSON string and not a parsed value, which is
      // why tests can edit one with ReplaceAll or damage it with a stray bracket.
      data[file.path().stem().string()] = ReadFile(file.path());
    }
    return data;
  }
  static std::string Success(const Json& data) {
    return Json(Json::Object{{"ok", true}, {"data", data}}).Dump();
  }

  // By default the server on this machine.
  void BootDebugBuild(double timeout = 20, std::string server = {}) {
    if (server.empty()) server = fmt::format("http://127.0.0.1:{}", _port);
    // The token is stored with a percent escape, %2F for a slash. The handler compares the decoded
    // form, while the log is searched for the escaped one.
    const Json settings = Json::Object{{"debugBuild", true},
                                       {"tableServer", server},
                                       {"tablePath", "/tables"},
                                       {"sesToken", "a%2Fsecret"},
                                       {"requestTimeoutSeconds", timeout}};
    WriteFileAtomically(DataFolder() / "settings.json", settings.Dump());
    Boot();
  }

  // What the player is told.
  std::string FailToStart(double timeout = 20, std::string server = {}) {
    BootDebugBuild(timeout, std::move(server));
    // A test may call this repeatedly. One error is expected each time, so TakeErrors must leave
    // none behind for the next call.
    EXPECT_THROW(SkipToTitle(), Error);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    return Screen().FatalError();
  }

  static std::string DiagnosticFile() {
    // A file that does not exist reads as empty, so "" also stands for nothing written.
    return TryReadFile(DataFolder() / "Debug/Log/2026-05-28.txt").value_or("");
  }

  httplib::Server server;

 private:
  std::mutex _mutex;
  int _status = 200;
  std::string _body;
  // Atomic because the handler reads it without taking the mutex.
  std::atomic<bool> _hangs = false;
  std::promise<void> _endTest;
  std::shared_future<void> _testOver = _endTest.get_future();
  int _port = 0;
  // Declared last so that it is destroyed, and thereby joined, first, while the mutex, the future
  // and the server that it uses still exist.
  std::jthread _thread;
};

TEST_F(TableServerTest, ADebugBuildPlaysByTheServersTablesAndLogsNoSecret) {
  Json data = ShippedTables();
  // The edited width shows below that the game plays by the server's copy and not by the shipped
  // one.
  data["common_tbresolution"] = ReplaceAll(data["common_tbresolution"].AsString(), "1600", "1234");
  Serve(200, Success(data));
  std::vector<std::string> log;
  // Listens from before the boot, so that the messages about the request are caught too.
  const LogListener listener([&](const LogRecord& record) { log.push_back(record.message); });

  BootDebugBuild();
  SkipToTitle();
  EXPECT_EQ(Tables().TbResolution[3].Width, 1234);
  EXPECT_THAT(log, Contains("send api /tables,"));
  EXPECT_THAT(log, Each(AllOf(Not(HasSubstr("a%2Fsecret")), Not(HasSubstr("127.0.0.1")))));
  LogRoll("trade", 12, 30);
  EXPECT_EQ(DiagnosticFile(), "request API start\n\nrequest API finish:True\n\ntrade rv:12 prob:30\n\n");
}

TEST_F(TableServerTest, AnOrdinaryBuildKeepsNoDiagnostics) {
  BootToTitle();
  LogRoll("trade", 12, 30);
  EXPECT_EQ(DiagnosticFile(), "");
}

TEST_F(TableServerTest, ABadAnswerStopsTheStartWithItsReason) {
  Json incomplete = ShippedTables();
  // The key stays, but with an empty value, and that must be reported like a table that was not
  // sent.
  incomplete["common_tbzombie"] = {};
  Json damaged = ShippedTables();
  damaged["common_tbprop"] = "[{";
  // The 503 comes with a body that would otherwise succeed, so the status must outweigh it. The
  // "yes" is a string where a boolean is due, which makes the reply unreadable and not a refusal.
  const std::tuple<int, std::string, std::string> cases[] = {
      {200, R"({"ok": false, "error": "come back tomorrow", "code": 7})", "come back tomorrow"},
      {200, R"({"ok": false})", "Server error"},
      {503, Success(ShippedTables()), "Server error (HTTP status 503)"},
      {200, "<html>", "unreadable reply"},
      {200, R"({"ok": "yes"})", "unreadable reply"},
      {200, Success(incomplete), "sent no common_tbzombie"},
      {200, Success(damaged), "common_tbprop"}};
  for (const auto& [status, body, reason] : cases) {
    Serve(status, body);
    EXPECT_THAT(FailToStart(), HasSubstr(reason));
  }
  EXPECT_THAT(DiagnosticFile(), HasSubstr("request API finish:False"));
}

TEST_F(TableServerTest, ASilentServerTimesOut) {
  Hang();
  EXPECT_THAT(FailToStart(0.2), HasSubstr("Timeout"));
}

TEST_F(TableServerTest, ARefusedConnectionIsReported) {
  server.stop();
  EXPECT_THAT(FailToStart(), HasSubstr("connect"));
}

TEST_F(TableServerTest, AServerElsewhereIsReachedOnlyOverTls) {
  // The request carries the token, so it goes in the plain only to this machine.
  EXPECT_THAT(FailToStart(20, "http://example.invalid"), HasSubstr("https address"));
}

TEST_F(TableServerTest, OnAScreenAFailureShowsATipUnlessItIsExpected) {
  BootToTitle();
  // The code 10001 is the expected failure and stays silent although it brings a text; code 5
  // brings none and shows the general one. Both get the same wait, so the second check shows that
  // 0.3 is long enough for a tip to appear.
  ApiClient::Respone({.status = 200, .body = R"({"ok": false, "error": "old news", "code": 10001})"});
  Wait(0.3f);
  EXPECT_THAT(Tree(), Not(HasSubstr("old news")));
  ApiClient::Respone({.status = 200, .body = R"({"ok": false, "code": 5})"});
  Wait(0.3f);
  EXPECT_THAT(Tree(), HasSubstr("Server error"));
}

}  // namespace
}  // namespace velkaro
