/*
 * Tests how strangers at the gate are taken in or turned away. EnterWithVisitors brings a pair to
 * the gate and opens their sheet; the tests then accept one, accept both after a video, refuse
 * both or put the decision off. Each way is followed through its sound, its question and its tip
 * to the camp's lists and flags. The last test shows the modal for a lone visitor directly, which
 * has to be answered with one of its buttons.
 */
#include <gmock/gmock.h>

#include "app/translation.h"
#include "day_fixture.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "support/sounds.h"
#include "ui/day/visitors/survivor_new_one_modal.h"
#include "ui/day/visitors/survivor_new_two_modal.h"
#include "ui/framework/states/disable_view.h"

namespace velkaro {
namespace {

using ::testing::HasSubstr;

constexpr std::string_view kTwo = "SurvivorNewTwoModal/Content/";
constexpr std::string_view kOne = "SurvivorNewOneModal/Content/";

class VisitorsTest : public DayTest {
 protected:
  // Two visitors wait at the gate; the second is an elite unless told otherwise.
  void EnterWithVisitors(bool elite) {
    StartLateRun();
    Camp().IsAdLookedNewSurvivor = false;
    EnterDay();
    // A copy of the list, so the tests can still ask about both visitors after the camp has
    // emptied its own.
    visitors = Camp().NewSurvivors();
    ASSERT_EQ(visitors.size(), 2u);
    visitors[0]->isJingYing = false;
    // The flags are set before the button is tapped, because the sheet shows them as it opens. The
    // first visitor is never an elite.
    visitors[1]->isJingYing = elite;
    Tap("DayPanel/NewSurvivorBtn");
  }
  static std::string Two(std::string_view part) { return std::string(kTwo) + std::string(part); }
  // Grey does not mean dead: the button still takes taps and then offers the video.
  bool IsGreyed(std::string_view button) const { return !At(Two(button)).Get<DisableView>().IsEnable(); }
  bool Joined(const SurvivorPtr& visitor) const { return Camp().FindSurvivor(visitor->Id()) != nullptr; }
  // The path must exist, since the result of Find is used without a check.
  std::string PictureOf(const std::string& path) const {
    return std::string(Find(path)->Get<Image>().GetPicture()->Name());
  }

  SurvivorList visitors;
};

TEST_F(VisitorsTest, TakingOneOfTwoNamesTheOneWhoLeavesAndKeepsOnlyTheChosen) {
  EnterWithVisitors(/*elite=*/false);
  EXPECT_FALSE(IsGreyed("Receive1Btn") || IsGreyed("Receive2Btn"));

  Tap(Two("Receive2Btn"));
  EXPECT_TRUE(IsPlaying(AudioId("2000011")));
  const std::string question = Text("Dialog/Content/Text");
  // The one who is taken in must be named before the one who leaves. Mixed up, the question would
  // announce the opposite of what OK does.
  EXPECT_LT(question.find(visitors[1]->NickNameLocalization()),
            question.find(visitors[0]->NickNameLocalization()));
  Tap("Dialog/Content/CancelBtn");
  EXPECT_EQ(Camp().NewSurvivors().size(), 2u);
  EXPECT_FALSE(Joined(visitors[1]));

  Tap(Two("Receive2Btn"));
  Tap("Dialog/Content/OkBtn");
  EXPECT_TRUE(Joined(visitors[1]) && visitors[1]->isNew);
  EXPECT_EQ(Text("UiTip"), fmt::format("{} joins the camp.", visitors[1]->NickNameLocalization()));
  EXPECT_FALSE(Joined(visitors[0]));
  EXPECT_TRUE(Camp().NewSurvivors().empty());
  // 1 stands for visitors who were answered by taking one in; refusing both gives 2.
  EXPECT_EQ(Camp().NewSurvivorState, 1);
  EXPECT_FALSE(Ui().HasModal<SurvivorNewTwoModal>());
  EXPECT_FALSE(IsOn("NewSurvivorBtn"));
}

TEST_F(VisitorsTest, AnEliteWaitsBehindAVideoAndThenForASecondTap) {
  EnterWithVisitors(/*elite=*/true);
  const std::string name = visitors[1]->NickNameLocalization();
  EXPECT_TRUE(IsGreyed("Receive2Btn"));
  EXPECT_EQ(Text(Two("Receive2Btn")), Translate(TextId("2762"), {name}));
  // While greyed, the tap leads to the video offer, without the joining sound or the usual
  // question.
  Tap(Two("Receive2Btn"));
  EXPECT_FALSE(IsPlaying(AudioId("2000011")));
  EXPECT_FALSE(Find("Dialog") && IsShown("Dialog"));
  Tap("DialogAd/Content/OkBtn");
  WatchAd();
  EXPECT_EQ(Text("UiTip"), Translate(TextId("2764")));
  // The video only unlocks the elite. Button and caption change, but nobody joins until the second
  // tap is confirmed.
  EXPECT_TRUE(Camp().IsAdLookedNewSurvivor);
  EXPECT_FALSE(IsGreyed("Receive2Btn"));
  EXPECT_EQ(Text(Two("Receive2Btn")), Translate(TextId("725"), {name}));
  EXPECT_FALSE(Joined(visitors[1]));

  Tap(Two("Receive2Btn"));
  EXPECT_TRUE(IsPlaying(AudioId("2000011")));
  Tap("Dialog/Content/OkBtn");
  EXPECT_TRUE(Joined(visitors[1]));
  // Taking one in spends the video.
  EXPECT_FALSE(Camp().IsAdLookedNewSurvivor);
}

TEST_F(VisitorsTest, TurningBothAwayOrPuttingItOffLeavesTheCampAsItWas) {
  EnterWithVisitors(/*elite=*/false);
  const size_t people = Camp().Survivors().size();
  // Putting it off keeps the visitors waiting and the button on the panel, so the sheet can be
  // opened again.
  Tap(Two("CancelBtn"));
  EXPECT_TRUE(IsPlaying(AudioId("2000008")));
  EXPECT_EQ(Camp().NewSurvivors().size(), 2u);
  EXPECT_TRUE(IsOn("NewSurvivorBtn"));

  // An elite unlocked today stays unlocked for the next visit when nobody is taken.
  Camp().IsAdLookedNewSurvivor = true;
  Tap("DayPanel/NewSurvivorBtn");
  // Red on the sheet and in its question: both leave for good.
  EXPECT_EQ(PictureOf(Two("RejectBtn")), "Ui/button-danger");
  Tap(Two("RejectBtn"));
  EXPECT_TRUE(IsPlaying(AudioId("2000007")));
  // This question has its own red button in place of the ordinary OK.
  EXPECT_FALSE(IsShown("Dialog/Content/OkBtn"));
  EXPECT_EQ(PictureOf("Dialog/Content/DestroyBtn"), "Ui/button-danger");
  Tap("Dialog/Content/DestroyBtn");
  EXPECT_EQ(Text("UiTip"), Translate(TextId("729")));
  EXPECT_TRUE(Camp().NewSurvivors().empty());
  EXPECT_EQ(Camp().NewSurvivorState, 2);
  EXPECT_EQ(Camp().Survivors().size(), people);
  EXPECT_TRUE(Camp().IsAdLookedNewSurvivor);
}

TEST_F(VisitorsTest, BothComeInForAWholeVideoAndNoneForAnAbandonedOne) {
  EnterWithVisitors(/*elite=*/true);
  Tap(Two("AllReceiveBtn"));
  EXPECT_TRUE(IsPlaying(AudioId("2000010")));
  Tap("Dialog/Content/OkAdBtn");
  // Breaking the video off brings a tip and nobody in. The question stays open, so the offer can
  // be tried again straight away.
  SkipAd();
  EXPECT_EQ(Text("UiTip"), Translate(TextId("742")));
  EXPECT_EQ(Camp().NewSurvivors().size(), 2u);
  EXPECT_TRUE(IsShown("Dialog/Content/OkAdBtn"));

  Tap("Dialog/Content/OkAdBtn");
  WatchAd();
  EXPECT_TRUE(Joined(visitors[0]) && Joined(visitors[1]));
  EXPECT_EQ(Text("UiTip"), fmt::format("{}, {} join the camp.", visitors[0]->NickNameLocalization(),
                                       visitors[1]->NickNameLocalization()));
  EXPECT_TRUE(Camp().NewSurvivors().empty());
  EXPECT_FALSE(Ui().HasModal<SurvivorNewTwoModal>());
}

TEST_F(VisitorsTest, TheLoneVisitorCannotBeDismissedAndResetsTheNightlyCount) {
  EnterDay();
  // Any value but 0 would do; it must be back at 0 once the lone visitor is shown, before either
  // answer.
  Camp().newSurvivorP = 4;
  const SurvivorPtr stranger = Camp().GenNewSurvivor();
  Ui().ShowModal<SurvivorNewOneModal>().SetSurvivor(stranger);
  EXPECT_EQ(Camp().newSurvivorP, 0);
  EXPECT_THAT(Text(std::string(kOne) + "ReceiveBtn"), HasSubstr(stranger->NickNameLocalization()));

  // Neither escape nor a tap beside the modal may close it, so the player has to choose.
  Key("escape");
  TapAt({20, 20});
  EXPECT_TRUE(Ui().HasModal<SurvivorNewOneModal>());
  Tap(std::string(kOne) + "ReceiveBtn");
  EXPECT_TRUE(IsPlaying(AudioId("2000012")));
  EXPECT_TRUE(Camp().FindSurvivor(stranger->Id()));
  EXPECT_FALSE(Ui().HasModal<SurvivorNewOneModal>());

  // A second stranger is needed, because the first has already joined and cannot be refused any
  // more.
  const SurvivorPtr another = Camp().GenNewSurvivor();
  Ui().ShowModal<SurvivorNewOneModal>().SetSurvivor(another);
  Tap(std::string(kOne) + "RejectBtn");
  EXPECT_TRUE(IsPlaying(AudioId("112")));
  EXPECT_EQ(Text("UiTip"), Translate(TextId("751"), {another->NickNameLocalization()}));
  EXPECT_FALSE(Camp().FindSurvivor(another->Id()));
  EXPECT_FALSE(Ui().HasModal<SurvivorNewOneModal>());
}

}  // namespace
}  // namespace velkaro
