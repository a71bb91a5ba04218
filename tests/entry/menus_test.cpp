/*
 * The tests here tap through the title screen as a player would and read the result from the
 * object tree by path. The later ones add an HTTP server on its own thread: the game learns its
 * address from a settings file written before the boot, a redeemed code travels there as a signed
 * request, and the reply ends up in the toast and the lifetime stats. A request runs beside the
 * frames, so a test must wait for the reply before it checks anything. What the server's handlers
 * share with the test body is held under a mutex, apart from one atomic flag.
 */
#include <httplib.h>

#include <future>
#include <set>
#include <thread>

#include "app/event_center.h"
#include "app/persistent_data.h"
#include "app/platform_login_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/save_checks.h"
#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/io/sha1.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "entry/menus/leaderboard_net_modal.h"
#include "entry/menus/li_bao_modal.h"
#include "platform/settings.h"
#include "support/game_test.h"
#include "support/sounds.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TitleMenusTest : public GameTest {
 protected:
  // Places count from 0, but the rows are named from 1: place 0 with "Value" reads
  // ".../Content/1/Value".
  std::string Row(int place, std::string_view part) const {
    return Text(fmt::format("LeaderboardModal/Content/List/Viewport/Content/{}/{}", place + 1, part));
  }
  // Rows without a record stay in the list and show their "Empty" child, so the filled places are
  // found by counting those that are not filled.
  int EmptyRows() const {
    int count = 0;
    for (const Ref<Object>& row : At("LeaderboardModal/Content/List/Viewport/Content").Children()) {
      count += row->Child("Empty").IsActiveSelf() ? 1 : 0;
    }
    return count;
  }
};

TEST_F(TitleMenusTest, EachRecordOpensItsBoard) {
  BootToTitle();
  StatData& stats = Stats();
  const auto score = [](int value, int difficulty) {
    LeaderboardData row(value);
    row.difficultId = difficulty;
    return row;
  };
  // The lower score goes in first, so a board that merely kept the order of insertion would show
  // 5200 on top and fail below.
  StatData::AddLeaderboard(stats.lbScores, score(5200, 1), false);
  StatData::AddLeaderboard(stats.lbScores, score(9100, 3), false);
  StatData::AddLeaderboard(stats.lbDays, LeaderboardData(31), false);
  StatData::AddLeaderboard(stats.lbDays, LeaderboardData(12, /*finished=*/false), false);

  Tap("EnterPanel/SmallScreen/Text0Label");
  EXPECT_EQ(Text("LeaderboardModal/Content/Title"), "Best score");
  EXPECT_THAT(Row(0, "Value"), HasSubstr("9100 pts"));
  EXPECT_THAT(Row(1, "Value"), HasSubstr("5200 pts"));
  // The board has five places, so two records leave three empty.
  EXPECT_EQ(EmptyRows(), 3);
  Tap("LeaderboardModal/Content/Close");
  // The next board opens under the same name, so the old one must be gone before its paths can be
  // read again.
  WaitUntil([&] { return !Find("LeaderboardModal"); });

  Tap("EnterPanel/SmallScreen/Text1Label");
  EXPECT_EQ(Row(0, "Value"), "Day 31");
  // The pattern has to match the whole text: a date with slashes, something in between, and a time
  // to the minute.
  EXPECT_THAT(Row(0, "Time"), testing::MatchesRegex("[0-9]{4}/[0-9]{2}/[0-9]{2}.+[0-9]{2}:[0-9]{2}"));
  EXPECT_EQ(Row(1, "Value"), "Day 12");
  EXPECT_EQ(Row(1, "Time"), "Still going");
  Tap("LeaderboardModal/Content/Close");
  WaitUntil([&] { return !Find("LeaderboardModal"); });

  Tap("EnterPanel/SmallScreen/Text3Label");
  EXPECT_EQ(Text("LeaderboardModal/Content/Title"), "Best cure");
  // No cure was recorded above, so all five places are empty.
  EXPECT_EQ(EmptyRows(), 5);
}

TEST_F(TitleMenusTest, TheSmallPagesOpenAndClose) {
  BootToTitle();
  // The wish and gift buttons open their pages without a sound of their own.
  for (const char* button : {"XinYuanBtn", "LiBaoBtn"}) {
    Tap(fmt::format("EnterPanel/{}", button));
    EXPECT_FALSE(IsPlaying(AudioId{"468"})) << button;
    Key("escape");
    Frames(2);
  }
  Tap("EnterPanel/Screen/Info");
  Tap("AboutPanel/Content/BackBtn");
  WaitUntil([&] { return !Find("AboutPanel"); });

  // The long-night page takes the place of the title panel. OK leaves it standing here, and Back
  // swaps the two again.
  Tap("EnterPanel/LongNightBtn");
  EXPECT_FALSE(IsShown("EnterPanel"));
  EXPECT_THAT(Text("LongNightPanel/Text4"), HasSubstr("60 days"));
  Tap("LongNightPanel/OkBtn");
  EXPECT_TRUE(IsShown("LongNightPanel"));
  Tap("LongNightPanel/BackBtn");
  EXPECT_TRUE(IsShown("EnterPanel"));
  EXPECT_FALSE(IsShown("LongNightPanel"));

  Tap("EnterPanel/XinYuanBtn");
  // Nothing has been typed, and OK then keeps the page open.
  Tap("XinYuanModal/Content/OkBtn");
  EXPECT_TRUE(IsShown("XinYuanModal"));
  Tap("XinYuanModal/Content/Close");
  WaitUntil([&] { return !Find("XinYuanModal"); });
}

TEST_F(TitleMenusTest, TheAgreementCountsDownBeforeItCanBeAccepted) {
  BootToTitle();
  // The panel is built straight from its template and renamed, so that the paths below can find it
  // under a short name.
  Instantiate("Prefabs/Enter/AgreenmentPanel", Canvas()).SetName("Agreement");
  Frames(2);
  const auto yes = [&] { return Text("Agreement/Content/YesBtn/Text"); };
  EXPECT_EQ(yes(), "I agree (5)");
  // A tap during the countdown must store nothing, not even a zero, hence the check for the key
  // itself.
  Tap("Agreement/Content/YesBtn");
  EXPECT_FALSE(PersistentData::HasKey(kAgreementKey));
  // From 5 to 1 takes four seconds. The extra 0.05 puts the check just past the tick, and one more
  // second ends the count.
  Wait(4.05f);
  EXPECT_EQ(yes(), "I agree (1)");
  Wait(1);
  EXPECT_EQ(yes(), "I agree");
  Tap("Agreement/Content/YesBtn");
  EXPECT_EQ(PersistentData::GetInt(kAgreementKey), 1);
}

TEST_F(TitleMenusTest, TheOnlineBoardLoadsAPageAtATimeAsItIsScrolled) {
  BootToTitle();
  std::vector<std::pair<int, int>> asked;
  // The handler writes to the list above through a reference. The listener is declared after that
  // list and is therefore destroyed before it.
  const Tracked listener;
  Events().LoadLeaderboard.Connect(
      listener, [&](const std::string& board, int offset, int count, const EventCenter::ScoresReply& reply) {
        EXPECT_EQ(board, "Day3");
        asked.emplace_back(offset, count);
        std::vector<LeaderboardScore> page;
        // The first page is full, with ranks 1 to 10, and the next has just 3 of the 10 rows asked
        // for, ranks 11 to 13. Rank 1 gets 100 - 1, which is the "Day 99" read below.
        const int rows = offset == 0 ? count : 3;
        for (int rank = offset + 1; rank <= offset + rows; ++rank) page.push_back({rank, 100 - rank, 0});
        reply(page);
      });
  Canvas().Get<CanvasUi>().ShowModal(LeaderboardNetModal::kTemplate);
  Frames(2);
  const std::string rows = "LeaderboardNetModal/Content/List/Viewport/Content";
  EXPECT_EQ(At(rows).Children().size(), 10);
  EXPECT_EQ(Text(rows + "/#0/Value"), "Day 99");
  EXPECT_FALSE(IsShown("LeaderboardNetModal/Content/List/Empty"));
  auto& view = At("LeaderboardNetModal/Content/List").Get<ScrollView>();
  view.SetNormalizedPosition({0, 0});
  Frames(2);
  // Scrolling to the end once more must not ask again, because a page shorter than what was asked
  // for is the last. So there are two requests and 10 + 3 rows.
  view.SetNormalizedPosition({0, 0});
  Frames(2);
  EXPECT_THAT(asked, ElementsAre(std::pair(0, 10), std::pair(10, 10)));
  EXPECT_EQ(At(rows).Children().size(), 13);
}

// The gift-code service, on the loopback interface. It takes a code once, and only with a good signature.
class GiftCodeTest : public TitleMenusTest {
 protected:
  // The game gets these two values through the settings, and the server signs with the same ones,
  // so a request matches only if the game used both.
  static constexpr std::string_view kClientId = "k3v9x0a1b2c3d4e5f6";
  static constexpr std::string_view kNonce = "Q7ZP2";

  GiftCodeTest() {
    _server.Post("/api/v1.0/cdk/game/submit-simple",
                 [this](const httplib::Request& request, httplib::Response& response) {
                   // This wait comes before the lock. A hanging request that held the mutex would
                   // also block Bodies() and Reply() in the test body.
                   if (_hangs) return _testOver.wait();
                   const std::scoped_lock lock(_mutex);
                   _bodies.push_back(request.body);
                   Answer(request, response);
                 });
    // The system picks a free port. Binding before the thread starts makes the number known in
    // time for the settings file.
    _port = _server.bind_to_any_port("127.0.0.1");
    // The loop after this keeps the constructor from returning until the server listens, so no
    // test can send a request too early.
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  // The order matters: hanging handlers are let go first, then the server is stopped. A handler
  // still waiting would keep the server's thread from ending, and the join that follows in the
  // destruction of the members would never return.
  ~GiftCodeTest() override {
    _endTest.set_value();
    _server.stop();
  }

  // The file has to be on disk before the boot, which reads it. It leaves the gift dialog open, as
  // Redeem() needs it.
  void BootWithService(double timeout = 20) {
    const Json settings = Json::Object{{"clientId", kClientId},
                                       {"giftCodeServer", fmt::format("http://127.0.0.1:{}", _port)},
                                       {"giftCodeNonce", kNonce},
                                       {"requestTimeoutSeconds", timeout}};
    WriteFileAtomically(DataFolder() / "settings.json", settings.Dump());
    BootToTitle();
    Tap("EnterPanel/LiBaoBtn");
  }
  // This returns without waiting for the service. Call AwaitReply() before checking a toast or the
  // stats.
  void Redeem(std::string_view code) {
    At("LiBaoModal/Content/Input").Get<TextField>().SetText(code);
    Tap("LiBaoModal/Content/OkBtn");
  }
  void AwaitReply() {
    // The end of the request is not yet the end of its handling, so two more frames let the result
    // reach the screen.
    WaitUntil([&] { return !IsHttpBusy(); });
    Frames(2);
  }
  std::string Toast() const { return Text("UiTip"); }
  // From here on every request gets this text with status 200, with neither signature nor code
  // checked, until another text replaces it. An empty one brings back the computed answers.
  void Reply(std::string reply) {
    const std::scoped_lock lock(_mutex);
    _forced = std::move(reply);
  }
  void Hang() { _hangs = true; }
  // The list is copied under the lock, since the server's thread may be adding to it.
  std::vector<std::string> Bodies() {
    const std::scoped_lock lock(_mutex);
    return _bodies;
  }

 private:
  // The handler calls this with the mutex held, so it may read the forced reply and change the
  // used codes without locking again.
  void Answer(const httplib::Request& request, httplib::Response& response) {
    if (!_forced.empty()) return response.set_content(_forced, "application/json");
    const Json body = Json::Parse(request.body);
    // The signed text is the timestamp, the nonce and the client id with nothing between them.
    const std::string expected =
        Sha1Hex(fmt::format("{}{}{}", body.At("timestamp").AsInt64(), kNonce, kClientId));
    const std::string code = body.At("gift_code").AsString();
    if (body.At("sign").AsString() != expected || body.At("nonce_str").AsString() != kNonce) {
      response.status = 401;
      return response.set_content(R"({"error": 3, "message": "bad <color=#FF0000>sign</color>"})",
                                  "application/json");
    }
    // A used code and an unknown one get the same refusal.
    if (_used.contains(code) || code != "CAMPFIRE") {
      response.status = 400;
      return response.set_content(R"({"error": 7, "message": "This code has been used"})",
                                  "application/json");
    }
    _used.insert(code);
    // The grant is split over two entries, so the game has to add them up: 3 + 2 makes the 5
    // tickets the tests expect.
    response.set_content(
        R"({"success": true, "content_obj": [{"name": "a", "number": 3}, {"name": "b", "number": 2}]})",
        "application/json");
  }

  httplib::Server _server;
  std::mutex _mutex;
  std::vector<std::string> _bodies;
  std::set<std::string> _used;
  std::string _forced;
  std::atomic<bool> _hangs = false;
  std::promise<void> _endTest;
  // It is made from the promise and so must be declared after it. Being shared, it can release
  // several waiting handlers at once.
  std::shared_future<void> _testOver = _endTest.get_future();
  int _port = 0;
  // This stays the last member: it is destroyed first, and its join ends the handlers while the
  // server, the mutex and the lists still exist.
  std::jthread _thread;
};

TEST_F(GiftCodeTest, ASignedCodeIsRedeemedOnceAndBooked) {
  BootWithService();
  Redeem("CAMPFIRE");
  AwaitReply();
  EXPECT_EQ(Toast(), "Redeemed: ad-skip tickets x5");
  EXPECT_EQ(Stats().SkipAdCount, 5);
  EXPECT_THAT(Stats().UsedGiftCodes, ElementsAre("CAMPFIRE"));

  const Json body = Json::Parse(Bodies().front());
  std::vector<std::string> members;
  for (const auto& [name, value] : body.AsObject()) members.push_back(name);
  // The order of the members is checked too, with the signature last.
  EXPECT_THAT(members,
              ElementsAre("client_id", "gift_code", "character_id", "nonce_str", "timestamp", "sign"));
  EXPECT_EQ(body.At("character_id").AsString(), PlatformLoginManager::UnionId());
  EXPECT_EQ(body.At("timestamp").AsInt64(), Clock().UnixSeconds());
  EXPECT_THAT(Bodies().front(), Not(HasSubstr(" ")));

  // The second try does reach the service, and its refusal must neither add tickets nor book the
  // code twice.
  Redeem("CAMPFIRE");
  AwaitReply();
  EXPECT_EQ(Toast(), "This code has been used");
  EXPECT_EQ(Stats().SkipAdCount, 5);
  EXPECT_EQ(Stats().UsedGiftCodes.size(), 1);

  // The lifetime record on disk has it too.
  BootToTitle();
  EXPECT_EQ(Stats().SkipAdCount, 5);
}

TEST_F(GiftCodeTest, ACodeIsSentEscapedAndSigned) {
  BootWithService();
  // Put into the body unescaped, the quote would end the string early and the backslash would
  // change what follows. The server refuses this code, but only the request matters here.
  Redeem(R"(a"b\c)");
  AwaitReply();
  EXPECT_EQ(Json::Parse(Bodies().front()).At("gift_code").AsString(), R"(a"b\c)");
  // Fixed inputs pin the signed text apart from what the server computes. SHA-1 in hex has 40
  // digits, whatever the length of the input.
  EXPECT_EQ(LiBaoModal::GetSign(1700000000, "Q7ZP2", "k3v9x0a1b2c3d4e5f6"),
            Sha1Hex("1700000000Q7ZP2k3v9x0a1b2c3d4e5f6"));
  EXPECT_EQ(LiBaoModal::GetSign(1, "A", "b").size(), 40);
}

TEST_F(GiftCodeTest, WhatTheServiceDoesNotGrantStoresNothing) {
  // All three arrive with status 200: a text that is no JSON, a refusal that still names a number,
  // and a list that is a string.
  const std::pair<std::string, std::string> cases[] = {
      {"<html>", "Request failed"},
      {R"({"success": false, "content_obj": [{"number": 9}]})", "Request failed"},
      {R"({"content_obj": "many"})", "Request failed"},
  };
  BootWithService();
  for (const auto& [reply, toast] : cases) {
    Reply(reply);
    Redeem("CAMPFIRE");
    AwaitReply();
    EXPECT_EQ(Toast(), toast) << reply;
  }
  EXPECT_EQ(Stats().SkipAdCount, 0);
  EXPECT_THAT(Stats().UsedGiftCodes, IsEmpty());
  // A bad reply is an answer to be handled, not an error to be logged.
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A grant beyond what the lifetime record keeps stops there, so that the record is not set aside at the next
// start with the codes and unlocks in it.
TEST_F(GiftCodeTest, NegativeAndHugeGrantsCannotTakeAwayOrOverflow) {
  BootWithService();
  // Together the two large numbers make 4294967294, more than a 32-bit int holds, so they cannot
  // simply be added as ints.
  Reply(R"({"content_obj": [{"number": -40}, {"number": 2147483647}, {"number": 2147483647}]})");
  Redeem("CAMPFIRE");
  AwaitReply();
  EXPECT_EQ(Stats().SkipAdCount, kLargestStoredAmount);
  // The forced reply skips the server's check, so a code it does not know succeeds here. A grant
  // of nothing still books the code.
  Reply(R"({"content_obj": []})");
  Redeem("EMBERS");
  AwaitReply();
  EXPECT_EQ(Stats().SkipAdCount, kLargestStoredAmount);
  EXPECT_EQ(Toast(), "Redeemed: ad-skip tickets x0");

  BootToTitle();
  EXPECT_EQ(Stats().SkipAdCount, kLargestStoredAmount);
  EXPECT_THAT(Stats().UsedGiftCodes, ElementsAre("CAMPFIRE", "EMBERS"));
}

// Near the largest count, the toast tells what the record took of the grant, and when it took nothing, why.
TEST_F(GiftCodeTest, TheToastTellsWhatWasReallyGiven) {
  BootWithService();
  // There is room for three more: of 10 tickets 3 are taken, and of the next 5 none. An empty
  // grant lost nothing to the limit, so it gets the plain text with x0.
  Stats().SkipAdCount = kLargestStoredAmount - 3;
  const std::pair<std::string, std::string> cases[] = {
      {R"({"content_obj": [{"number": 10}]})", "Redeemed: ad-skip tickets x3"},
      {R"({"content_obj": [{"number": 5}]})",
       "Redeemed, but you already hold the most ad-skip tickets allowed"},
      {R"({"content_obj": []})", "Redeemed: ad-skip tickets x0"},
  };
  for (const auto& [reply, toast] : cases) {
    Reply(reply);
    // The same code can go out three times, because the forced reply passes over the used codes
    // and the dialog does not hold back one that is already booked.
    Redeem("CAMPFIRE");
    AwaitReply();
    EXPECT_EQ(Toast(), toast) << reply;
  }
  EXPECT_EQ(Stats().SkipAdCount, kLargestStoredAmount);
}

TEST_F(GiftCodeTest, TheServicesWordsAreShownAsTheyStand) {
  BootWithService();
  // Changed after the boot, the id gives a signature the server does not expect, which brings the
  // 401 with markup in its message.
  Settings().clientId = "someone-else";
  Redeem("CAMPFIRE");
  AwaitReply();
  // An invisible word joiner after each "<" breaks the tags, so the label shows them as text
  // instead of colouring the word.
  EXPECT_EQ(Toast(), "bad <\u2060color=#FF0000>sign<\u2060/color>");
  EXPECT_EQ(Stats().SkipAdCount, 0);
}

TEST_F(GiftCodeTest, AReplyIsBookedAfterTheDialogHasClosed) {
  BootWithService();
  Redeem("CAMPFIRE");
  // Redeem() has not waited, so the dialog closes without a wait for the reply, and the booking
  // must not depend on the dialog still being there.
  Tap("LiBaoModal/Content/Close");
  AwaitReply();
  EXPECT_FALSE(Find("LiBaoModal"));
  EXPECT_EQ(Stats().SkipAdCount, 5);
}

TEST_F(GiftCodeTest, ASilentOrMissingServiceChangesNothing) {
  Hang();
  // The short limit ends the request after 0.2 seconds instead of the usual 20.
  BootWithService(0.2);
  Redeem("CAMPFIRE");
  AwaitReply();
  EXPECT_EQ(Toast(), "Request failed");

  Settings().giftCodeServer.clear();
  Redeem("CAMPFIRE");
  // Without an address there is no request to wait for, so a few frames are enough.
  Frames(2);
  EXPECT_EQ(Toast(), "Request failed");

  // A service elsewhere is reached by TLS or not at all.
  Settings().giftCodeServer = "http://example.invalid";
  Redeem("CAMPFIRE");
  AwaitReply();
  EXPECT_EQ(Toast(), "Request failed");
  EXPECT_EQ(Stats().SkipAdCount, 0);
  EXPECT_THAT(Stats().UsedGiftCodes, IsEmpty());
}

}  // namespace
}  // namespace velkaro
