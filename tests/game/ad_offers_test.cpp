/*
 * Drives the two dialogs that pay for a video, DialogAd and SelAdShowModal, by taps and keys, and
 * checks which callbacks come back. Each callback goes through Note into `events`, which the tests
 * compare whole, so a missing, doubled or misplaced answer fails. Without a kit, an offer plays a
 * postcard, which WatchAd or SkipAd finishes. BootWithSlowKit puts in a kit whose answers wait for
 * Release, for answers that come too late.
 */
#include "app/set_time_out.h"
#include "app/time_scale.h"
#include "app/translation.h"
#include "camp/lifetime/stat_data.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "platform/postcard_ad.h"
#include "platform/settings.h"
#include "support/game_test.h"
#include "support/scripted_kits.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog_ad.h"
#include "ui/framework/sel_ad_show_modal.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr TextId kAdFailed{"742"};

class AdOffersTest : public GameTest {
 protected:
  // With videos that start and then do not end until the kit is released.
  ScriptedAdKit& BootWithSlowKit() {
    Boot();
    // The names differ so that `kit.shows` tells which slot was asked for: "night" for an offer
    // given SlotIdNight, "default" for the waiting dialog.
    Settings().adSlotNight = "night";
    Settings().adSlotDefault = "default";
    ScriptedAdKit& kit = ScriptedAdKit::Install();
    SkipToTitle();
    kit.holdAnswers = true;
    return kit;
  }

  // Each event also says whether a modal was open at the time.
  void Note(std::string event) {
    // A plain "ok" or "earned" thus also proves that the dialog had closed before it called back.
    events.push_back(FindCanvas()->HasModal() ? event + " over a modal" : event);
  }

  DialogAd& Offer() {
    return DialogAd::Show()
        .Set(std::string("A second helping"), {opener, [this] { Note("ok"); }})
        .SetCancelAction({opener, [this] { Note("cancel"); }});
  }

  // Only opens the dialog and returns: the test itself must then end the video or the wait.
  void WaitForVideo() {
    SelAdShowModal::Show({opener, [this](bool earned) { Note(earned ? "earned" : "not earned"); }});
  }

  static bool IsPostcardShown() { return !!Scene().FindFirst<PostcardAd>(); }

  Tracked opener;
  // A second boot in the same test does not empty this, so tests that loop over fresh offers clear
  // it themselves.
  std::vector<std::string> events;
};

TEST_F(AdOffersTest, APostcardThatRunsOutEarnsTheRewardEvenInAPause) {
  BootToTitle();
  SetTimeScale(kPauseRequest, TimeScaleLevelEnum::Highest, 0);
  for (int offer = 0; offer < 2; ++offer) {
    events.clear();
    Offer();
    Tap("DialogAd/Content/OkBtn");
    // Late in the postcard but before its end: nothing may be paid yet.
    Wait(2.8f);
    EXPECT_TRUE(IsPostcardShown());
    EXPECT_THAT(events, IsEmpty());
    WatchAd();
    EXPECT_THAT(events, ElementsAre("ok"));
  }
}

TEST_F(AdOffersTest, APostcardClosedEarlyEarnsNothingAndLeavesTheOfferOpen) {
  BootToTitle();
  Offer();
  const std::function<void()> waysOut[] = {[this] { SkipAd(); }, [this] { Key("escape"); },
                                           [this] { Press(PadButton::East); }};
  // Offer is called once, before the loop, so each later tap on OkBtn works only if the dialog
  // outlived the last early close.
  for (const auto& close : waysOut) {
    Tap("DialogAd/Content/OkBtn");
    Wait(1);
    EXPECT_THROW(Tap("DialogAd/Content/CancelBtn"), Error);
    // Keys must not reach the dialog behind the postcard: a cancel pressed that way would turn up
    // in `events`.
    for (const char* key : {"left", "return"}) Key(key);
    close();
    Wait(0.3f);
    EXPECT_FALSE(IsPostcardShown());
    EXPECT_THAT(Tree(), HasSubstr(Translate(kAdFailed)));
  }
  Wait(3);
  EXPECT_THAT(events, IsEmpty());
  Tap("DialogAd/Content/CancelBtn");
  EXPECT_THAT(events, ElementsAre("cancel"));
}

TEST_F(AdOffersTest, ATicketIsSpentForGood) {
  Stats().SkipAdCount = 1;
  Stats().Save();
  BootToTitle();
  Offer();
  EXPECT_EQ(Text("DialogAd/Content/SkipAd/Text"), "Ad-skip tickets: 1");
  EXPECT_FALSE(At("DialogAd/Content/SkipAd/OkBtn").Get<Widget>().IsGreyed());
  Tap("DialogAd/Content/SkipAd/OkBtn");
  EXPECT_THAT(events, ElementsAre("ok"));

  // Booting again makes the count come from what was stored: 1 was saved, the tap spent it, and it
  // must still be 0 here.
  BootToTitle();
  Offer().HideTip();
  EXPECT_TRUE(At("DialogAd/Content/SkipAd/OkBtn").Get<Widget>().IsGreyed());
  Tap("DialogAd/Content/SkipAd/OkBtn");
  Wait(0.3f);
  EXPECT_THAT(Tree(), HasSubstr("You have no ad-skip tickets"));
  EXPECT_EQ(Stats().SkipAdCount, 0);
  EXPECT_TRUE(IsShown("DialogAd"));
  EXPECT_FALSE(IsShown("DialogAd/Content/Text2"));
  EXPECT_THAT(events, ElementsAre("ok"));
}

TEST_F(AdOffersTest, ALateRewardForAClosedOfferIsDropped) {
  for (const auto& [button, event] : {std::pair("CancelBtn", "cancel"), std::pair("SkipAd/OkBtn", "ok")}) {
    events.clear();
    ScriptedAdKit& kit = BootWithSlowKit();
    Stats().SkipAdCount = 1;
    Offer().SetAdId(SlotIdNight);
    Tap("DialogAd/Content/OkBtn");
    Tap(std::string("DialogAd/Content/") + button);
    // A second offer is open when the held answer arrives, so a reward that went to the wrong
    // dialog would close it or add a second event.
    Offer();
    kit.Release();
    Frames(3);
    EXPECT_THAT(kit.shows, ElementsAre("night"));
    EXPECT_THAT(events, ElementsAre(event));
    EXPECT_TRUE(IsShown("DialogAd"));
  }
}

TEST_F(AdOffersTest, TheWaitingDialogPlaysAVideoAndReportsAfterClosing) {
  BootToTitle();
  WaitForVideo();
  WatchAd();
  WaitForVideo();
  SkipAd();
  Wait(4);
  EXPECT_THAT(events, ElementsAre("earned", "not earned"));
}

TEST_F(AdOffersTest, OnlyGivingUpEndsTheWaitAndALateRewardIsThenDropped) {
  ScriptedAdKit& kit = BootWithSlowKit();
  WaitForVideo();
  Key("escape");
  TapAt({20, 20});
  Tap("SelAdShowModal/Content/CancelButton");
  Tap("SelAdShowModal/Content/CloseTip/WaitButton");
  EXPECT_FALSE(IsShown("SelAdShowModal/Content/CloseTip"));
  EXPECT_THAT(events, IsEmpty());

  Tap("SelAdShowModal/Content/CancelButton");
  Tap("SelAdShowModal/Content/CloseTip/KillButton");
  Offer();
  kit.Release();
  Frames(3);
  EXPECT_THAT(kit.shows, ElementsAre("default"));
  EXPECT_THAT(events, ElementsAre("not earned"));
  EXPECT_TRUE(IsShown("DialogAd"));

  kit.holdAnswers = true;
  WaitForVideo();
  EXPECT_FALSE(IsShown("SelAdShowModal/Content/CloseTip"));
  // The offer opened above is still up, so this answer is noted "over a modal".
  Tap("SelAdShowModal/Content/Tip");
  EXPECT_THAT(events, ElementsAre("not earned", "not earned over a modal"));
}

TEST_F(AdOffersTest, PretendedRewardsAndTimeOutsComeInAPause) {
  BootWithSlowKit();
  SetTimeScale(kPauseRequest, TimeScaleLevelEnum::Highest, 0);
  SetTimeOut::TimeOut(0.5f, {opener, [this] { Note("timed out"); }});
  AdManager::DelayCall({opener, [this](bool earned) { Note(earned ? "pretended" : "refused"); }});
  WaitForVideo();
  auto& waiting = At("SelAdShowModal").Get<SelAdShowModal>();
  // The kit holds its answer throughout, so "earned" can come only from this routine.
  waiting.StartRoutine(waiting.DelaySuccess());
  // At 0.4 seconds both pretended rewards are in and the 0.5 second time-out is not; 0.2 more
  // makes 0.6, past it.
  Wait(0.4f);
  EXPECT_THAT(events, ElementsAre("earned", "pretended"));
  Wait(0.2f);
  EXPECT_THAT(events, ElementsAre("earned", "pretended", "timed out"));
}

}  // namespace
}  // namespace velkaro
