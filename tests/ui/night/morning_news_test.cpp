/*
 * Drives the morning news through real taps and waits: how report cards come out, what they say
 * and show, and what the confirm button leads to. Most cases put reports into the camp's
 * `Reports`, open the news over them, then let the cards come by themselves or tap once to bring
 * them all out. Confirming leads on to the rations, with the day guide before them for a new
 * player, or to a failed run. Expected texts are built from the same tables and translations the
 * game reads, so the cases mostly check choice and arguments, not wording.
 */
#include "app/persistent_data.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "support/drawn_parts.h"
#include "support/field_test.h"
#include "ui/day/day_panel.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/morning/zi_mu_fen_pei_modal.h"
#include "ui/night/morning/zi_mu_modal.h"

namespace velkaro {
namespace {

using enum ReportId;

constexpr std::string_view kConfirm = "ZiMuModal/EnterBtn";
// A tap here lands beside the cards, so it skips their coming out without opening a sheet.
// `kAmongTheCards` is the middle of a 1920 by 1080 screen and shows that a tap over the list skips
// as well.
constexpr Vec2 kWall{100, 1000};
constexpr Vec2 kAmongTheCards{960, 540};

class MorningNewsTest : public FieldTest {
 protected:
  // With the key set, confirming goes straight to the rations. The case about a new player has to
  // clear it again after this constructor has run.
  MorningNewsTest() { PersistentData::SetBool(kDayGuideDoneKey, true); }

  // The reports must be in the camp before the modal is shown. After three frames the cards exist
  // but are still coming out, so a case that wants them all must skip or wait.
  ZiMuModal& Open(std::vector<ReportInst> reports) {
    Camp().Reports = std::move(reports);
    auto& news = velkaro::Canvas().ShowModal<ZiMuModal>();
    Frames(3);
    return news;
  }
  void SkipAndConfirm() {
    TapAt(kWall);
    Tap(kConfirm);
  }

  // Cards lie two to a row, left before right: index 2 is row `#1`, `Left`, and index 3 is row
  // `#1`, `Right`.
  static std::string Card(int index) {
    return fmt::format("ZiMuModal/List/Viewport/Content/#{}/{}", index / 2, index % 2 ? "Right" : "Left");
  }
  std::string Sentence(int index) const { return At(Card(index) + "/Text").Get<Label>().Text(); }
  // The description is looked up by kind alone, so the report built here has no subject. Whatever
  // the sentence names has to come in through `args`, in the order the text expects.
  static std::string Says(ReportId kind, const FormatArgs& args = {}) {
    return Translate(TextId(ReportInst{kind, {}}.Data().Desc), args);
  }
  static std::string BuildName(BuildId kind) {
    return Translate(TextId(Tables().TbBuild[kind.String()].Name));
  }
  // Takes the id of the first of the dead, so the camp must already have one. The cases that call
  // this start a late run first.
  static ReportInst Death(ReportId kind = kSurvivorDied) {
    return {kind, Camp().DeadSurvivors().front()->Id()};
  }
};

TEST_F(MorningNewsTest, CardsComeInTheTablesOrderAndTheButtonComesLast) {
  EnterCamp();
  // The ordinary night is given first but expected last, while the turret and the farm, both
  // `kBuilt`, keep the order they were given in.
  Open({{kOrdinaryNight, {}}, {kBuilt, kTurret.String()}, {kBuilt, kFarm.String()}});
  EXPECT_EQ(Sentence(0), Says(kBuilt, {BuildName(kTurret)}));
  EXPECT_EQ(Sentence(1), Says(kBuilt, {BuildName(kFarm)}));
  EXPECT_EQ(Sentence(2), Says(kOrdinaryNight));
  // Three reports fill row `#0` and half of row `#1`. The spare right half has to be switched off,
  // or it would show as an empty card.
  EXPECT_FALSE(At(Card(3)).IsActive());
  EXPECT_TRUE(IsShown("ZiMuModal/Tip"));

  Wait(1.3f);
  EXPECT_TRUE(IsShown(Card(0)));
  EXPECT_FALSE(IsShown(Card(1)));
  EXPECT_TRUE(IsPlaying(AudioId(ReportInst{kBuilt, {}}.Data().Audio)));
  // The button has not come yet, so the tap goes to its place by position. It must not confirm:
  // the news is still expected to be open afterwards.
  TapAt(At(kConfirm).Position());
  EXPECT_TRUE(IsShown("ZiMuModal"));
  Wait(1.5f);
  EXPECT_TRUE(IsShown(Card(2)));
  EXPECT_TRUE(IsShown(kConfirm));
}

TEST_F(MorningNewsTest, EachKindNamesAndShowsItsSubject) {
  StartLateRun();
  EnterCamp();
  CampManager& camp = Camp();
  // Several reports below carry no subject of their own, so their arguments come from the state of
  // the camp. It has to be set before the table of cases, which reads it as it is built.
  camp.yiQingLevel = 2;
  camp.ZombieEvent().type = ZombieEventTypeEnum::BOSS;
  const SurvivorPtr subject = camp.Survivors().front();
  // Shown as a whole percentage: 0.75 becomes the "75%" expected when this survivor's trial fails.
  subject->ganRanDu = 0.75f;
  ExtFunData& job = camp.WuQiBuild()->extFunData;
  // Forging needs a second weapon. It is a copy in kind and level of the first, and the expected
  // level is that of the item `DuanZaoItem` makes of the two.
  job.weapon2 = InventoryItem::GetNewWeaponItem(job.weapon->ID, job.weapon->Level);
  const std::string weapon = Translate(TextId(job.weapon->Name));
  const std::string fallen = camp.DeadSurvivors().front()->NickNameLocalization();
  const std::string mutant =
      camp.FindSurvivor(camp.ShengHuaBuild()->extFunData.survivorId)->NickNameLocalization();

  // `mark` is the one colour that may be lit, and `picture` the one image that may be active,
  // empty for none. The last rows cover ids found on the wrong side: a failed trial looks among
  // the living and a death among the dead, so the other id reads "Somebody" and has no picture.
  const struct {
    ReportInst report;
    FormatArgs args;
    std::string_view mark;
    std::string_view picture;
  } cases[] = {
      {{kNewZombie, "1"}, {"<color=#89CD60>Postman</color>", "<color=#89CD60>C</color>"}, "Yellow", "Icon"},
      {{kSpecialNight, {}}, {Translate(TextId{"1113"})}, "Red", ""},
      {{kPostVacant, kTurret.String()}, {BuildName(kTurret)}, "Yellow", ""},
      {{kCropRipe, {}}, {BuildName(kFarm)}, "Green", ""},
      {{kMutationDone, {}}, {mutant}, "Green", "Icon"},
      {{kRemakeDone, {}}, {weapon, job.weapon->Level}, "Green", "Pic"},
      {{kForgingDone, {}}, {weapon, job.weapon->DuanZaoItem(*job.weapon2)->Level}, "Green", "Pic"},
      {Death(), {fallen}, "Red", "Icon"},
      {Death(kDiedOnExpedition), {fallen}, "Red", "Icon"},
      {{kUpgraded, kFarm.String()}, {BuildName(kFarm), camp.FarmerBuild()->level}, "Green", ""},
      {{kTrialSucceeded, {}}, {fmt::format("{}%", camp.YiLiaoShiProgress())}, "Green", ""},
      {{kTrialFailed, subject->Id()}, {subject->NickNameLocalization(), "75%", "40%"}, "Red", "Icon"},
      {Death(kTrialFailed), {"Somebody", "?", "40%"}, "Red", ""},
      {{kSurvivorDied, subject->Id()}, {"Somebody"}, "Red", ""},
      {{kEpidemicWorsens, {}}, {3, 2}, "Red", ""},
  };
  // Each report is opened alone, so its card is index 0 whatever its place in the table, and the
  // news is closed again before the next.
  for (const auto& [report, args, mark, picture] : cases) {
    SCOPED_TRACE(static_cast<int>(report.DataId));
    Open({report});
    TapAt(kWall);
    EXPECT_EQ(Sentence(0), Says(report.DataId, args));
    // The comparison is by content, since `mark` is a `string_view`. Going through all three
    // colours also catches a second one lit by mistake.
    for (const char* each : {"Green", "Yellow", "Red"})
      EXPECT_EQ(IsShown(Card(0) + "/Icon/" + each), each == mark);
    for (const char* each : {"Icon", "Pic"})
      EXPECT_EQ(At(Card(0) + "/Image/" + each).IsActive(), each == picture);
    // The tip belongs to the time while cards are still coming; the skip has ended that.
    EXPECT_FALSE(IsShown("ZiMuModal/Tip"));
    velkaro::Canvas().CloseModal();
  }
}

TEST_F(MorningNewsTest, AWeaponsPictureOpensItsSheet) {
  StartLateRun();
  EnterCamp();
  Open({{kRemakeDone, {}}});
  TapAt(kWall);
  Tap(Card(0) + "/Image");
  EXPECT_EQ(Text("WeaponDetModal/Content/Head/Txt1"),
            Translate(TextId(Camp().WuQiBuild()->extFunData.weapon->Name)));
  Tap("WeaponDetModal/Content/Close");
  // The sheet opens over the news, so closing it must leave the news on top and not lead on to the
  // day.
  EXPECT_TRUE(velkaro::Canvas().ActiveModal()->Has<ZiMuModal>());
}

TEST_F(MorningNewsTest, AZombiesOrASurvivorsPictureOpensTheirSheetWithItsSound) {
  StartLateRun();
  EnterCamp();
  const SurvivorPtr living = Camp().Survivors().front();
  const SurvivorPtr mutant = Camp().FindSurvivor(Camp().ShengHuaBuild()->extFunData.survivorId);
  const SurvivorPtr fallen = Camp().DeadSurvivors().front();
  // The subject is found in three ways: a table id for the zombie, the building's own record for
  // the mutant, and a survivor's id, dead or living, for the rest.
  const struct {
    ReportInst report;
    std::string sheet;
    std::string title;
  } cases[] = {
      {{kNewZombie, "3"}, "ZombieDetModal/Content/Bg2/Name", Translate(TextId(Tables().TbZombie["3"].Name))},
      {{kMutationDone, {}}, "SurvivorDetModal/Content/Head/Txt1", mutant->NickNameLocalization()},
      {Death(), "SurvivorDetModal/Content/Head/Txt1", fallen->NickNameLocalization()},
      {Death(kDiedOnExpedition), "SurvivorDetModal/Content/Head/Txt1", fallen->NickNameLocalization()},
      {{kTrialFailed, living->Id()}, "SurvivorDetModal/Content/Head/Txt1", living->NickNameLocalization()},
  };
  for (const auto& [report, sheet, title] : cases) {
    SCOPED_TRACE(static_cast<int>(report.DataId));
    Open({report});
    TapAt(kWall);
    Tap(Card(0) + "/Image");
    EXPECT_TRUE(IsPlaying(AudioId{"468"}));
    EXPECT_EQ(Text(sheet), title);
    // The first close takes away the sheet and the second the news beneath it. Without both,
    // modals would pile up from one case to the next.
    velkaro::Canvas().CloseModal();
    EXPECT_TRUE(velkaro::Canvas().ActiveModal()->Has<ZiMuModal>());
    velkaro::Canvas().CloseModal();
  }
}

TEST_F(MorningNewsTest, EveryKindOfZombieWalksInItsPictureAndTheListFollowsTheCards) {
  EnterCamp();
  std::vector<ReportInst> reports;
  // One card for every row of the zombie table, so a new kind without a `walk` animation fails
  // here.
  for (const cfg::Zombie& kind : Tables().TbZombie.DataList()) reports.push_back({kNewZombie, kind.Id});
  const int count = static_cast<int>(reports.size());
  Open(reports);
  for (int card = 0; card < count; ++card)
    EXPECT_TRUE(At(Card(card) + "/Image/Icon").Get<Skeleton>().IsPlaying("walk"));

  // No skip here: the cards come out at their own pace, which is what makes the list scroll.
  WaitFor(kConfirm);
  const auto& last = At(Card(count - 1) + "/Text").Get<Widget>();
  // The viewport clips what lies outside it. Equal edges, within one unit, mean the last card's
  // text is not cut off at that side, so the list has followed to the end.
  EXPECT_NEAR(last.VisibleRect().min.y, last.WorldRect().min.y, 1);
}

TEST_F(MorningNewsTest, SkippingShowsEverythingAndBlinksOnceForTheDeathsStillToCome) {
  StartLateRun();
  EnterCamp();
  // Two deaths wait behind the skip, yet one blink has to stand for both.
  Open({Death(), Death(), {kTrader, {}}});
  EXPECT_FALSE(Find("BlinkWarning"));
  TapAt(kAmongTheCards);
  EXPECT_TRUE(Find("BlinkWarning"));
  EXPECT_TRUE(IsShown(Card(2)));
  EXPECT_TRUE(IsShown(kConfirm));
  // Cards brought out by a skip stay silent, or all their sounds would start at once.
  EXPECT_FALSE(IsPlaying(AudioId(ReportInst{kTrader, {}}.Data().Audio)));
  Wait(1.4f);
  // By now the blink has run out and nothing is left to skip, so a second tap must not start
  // another.
  TapAt(kWall);
  EXPECT_FALSE(Find("BlinkWarning"));

  velkaro::Canvas().CloseModal();
  Open({Death(), {kTrader, {}}, {kVisitor, {}}, {kOrdinaryNight, {}}});
  // Here the death comes out by itself and blinks in its own time. The later skip finds no death
  // among the remaining cards and must not blink again.
  WaitUntil([&] { return !!Find("BlinkWarning"); }, 1.2f);
  Wait(1.4f);
  TapAt(kWall);
  EXPECT_FALSE(Find("BlinkWarning")) << "that death has had its blink";
}

TEST_F(MorningNewsTest, OnlyItsButtonLeadsOnAndADoubleTapBeginsOneDay) {
  EnterCamp();
  BeginNight();
  Game().JieSuan(false);
  // Counting starts after the night has been settled, so `days` holds what the button alone brings
  // about.
  const EventCount days(Game().OnNightToDayHandler);
  Open({});
  // Cancelling must leave the news open; the lines below still find its button.
  velkaro::Canvas().CloseModalByCancel();
  // Read before the first tap, because the second goes to the same place without asking whether
  // the button is still there.
  const Vec2 button = At(kConfirm).Position();
  SkipAndConfirm();
  TapAt(button);
  // The day does not begin at once. Both taps fall before the change, which is where a second day
  // could slip in.
  EXPECT_TRUE(Camp().IsNight());

  Wait(1.5f);
  EXPECT_EQ(days(), 1);
  EXPECT_FALSE(Camp().IsNight());
  EXPECT_EQ(Scene().FindFirst<GlobalLight>()->GetColor(), kWhite);
  Tap("ZiMuFenPeiModal/Content/OkBtn");
  EXPECT_FALSE(velkaro::Canvas().HasModal());
}

TEST_F(MorningNewsTest, ANewPlayerIsShownRoundBeforeTheRations) {
  EnterCamp();
  PersistentData::SetBool(kDayGuideDoneKey, false);
  Open({{kRunBegins, {}}}).SetFromStart();
  SkipAndConfirm();
  // Confirming empties the list, so the same news is not told again.
  EXPECT_TRUE(Camp().Reports.empty());
  constexpr std::string_view kBegin = "GuidePanel/StartTipPanel/OkButton";
  WaitFor(kBegin);
  Wait(1);
  EXPECT_EQ(Scene().FindFirst<GlobalLight>()->GetColor(), kWhite);
  // Starting the guide does not count as having seen it. The key turns true only after the finish
  // button, and a player who leaves midway is still a new one.
  EXPECT_FALSE(PersistentData::GetBool(kDayGuideDoneKey));

  Tap(kBegin);
  constexpr std::string_view kFinish = "GuidePanel/EndTipPanel/OkButton";
  // The number of steps is left open, with 30 as a bound. If the end never comes, the loop runs
  // out and the wait for the finish button fails.
  for (int step = 0; step < 30; ++step) {
    Wait(8);
    if (IsShown("GuidePanel/EndTipPanel")) break;
    Tap("GuidePanel/ShowPanel/NextButton");
  }
  // The rations must hold back until the guide is over.
  EXPECT_FALSE(velkaro::Canvas().HasModal<ZiMuFenPeiModal>());
  WaitFor(kFinish);
  Wait(1);
  Tap(kFinish);
  WaitFor("ZiMuFenPeiModal");
  EXPECT_TRUE(PersistentData::GetBool(kDayGuideDoneKey));
}

// A late run comes back through the news to the rations over the day screen. The rations' portraits and
// picture, and the portraits of the strip beneath, are rasterised while the news is read: the frame that
// opens them only uploads them.
TEST_F(MorningNewsTest, WhatTheRationsOpenOnIsRasterisedWhileTheNewsIsRead) {
  StartLateRun();
  EnterCamp();
  // The camp, as drawn before the news, which only hides it.
  (void)Camera::Screenshot();
  // As the title has, for the day screen.
  DayPanel::RasteriseAhead();
  Open({{kOrdinaryNight, {}}}).SetFromStart();
  // Read at a player's pace, which leaves the worker time for what the news asks first and then for the rest.
  for (const float seconds : {0.25f, 0.5f}) {
    // Time passes first so that the news can ask for its pictures; the wait that follows is for
    // those already asked for.
    Wait(seconds);
    WaitForPicturesAhead();
  }
  SkipAndConfirm();
  WaitFor("ZiMuFenPeiModal");

  const Graphics& graphics = Service<Graphics>();
  // Taken once the rations are open, so the difference counts just what drawing them still has to
  // rasterise.
  const int64_t before = graphics.RasterisedPixels();
  (void)Camera::Screenshot();
  // Less than the rations' picture alone, let alone a portrait.
  const float scale = Screen().CanvasScale();
  // Pixels grow with the square of the canvas scale, and so does the bound: 118336 at scale 1,
  // 473344 at scale 2.
  EXPECT_LT(graphics.RasterisedPixels() - before, static_cast<int64_t>(344 * 344 * scale * scale));
}

TEST_F(MorningNewsTest, TheRationsOpenEvenOverAnEnding) {
  StartLateRun();
  EnterCamp();
  // A complete `processVal` is what puts the ending in the way.
  Camp().DiantaiBuild()->extFunData.processVal = ExtFunData::kComplete;
  const EventCount days(Game().OnNightToDayHandler);
  Open({}).SetFromStart();
  SkipAndConfirm();
  const Object& rations = WaitFor("ZiMuFenPeiModal");
  EXPECT_EQ(velkaro::Canvas().ActiveModal(), &rations);
  // News told from the start of a run leads to the rations without a night turning into day.
  EXPECT_EQ(days(), 0);
}

TEST_F(MorningNewsTest, WhereNobodyMayDieTheNewsOfADeathEndsTheRun) {
  // The rule has to be in the run before the camp is entered.
  StartLateRun().OpenFaZheIds.push_back(static_cast<int>(RuleId::kNoDeaths));
  EnterCamp();
  // The late run already has its dead, yet this news leads on to the rations. It is a death among
  // the reports that ends the run, not one in the camp's past.
  Open({{kTrader, {}}}).SetFromStart();
  SkipAndConfirm();
  WaitFor("ZiMuFenPeiModal");
  Tap("ZiMuFenPeiModal/Content/OkBtn");

  Open({Death(kDiedOnExpedition)});
  SkipAndConfirm();
  Wait(9);
  // On failure the report is kept and the news stays open beneath, unlike the usual way on, which
  // empties the list.
  EXPECT_EQ(Camp().Reports.size(), 1u);
  EXPECT_TRUE(velkaro::Canvas().HasModal<ZiMuModal>());
  EXPECT_EQ(At("FailModal/Tit1/Text").Get<Label>().GetTextId(), TextId{"2676"});
  EXPECT_FALSE(IsShown("FailModal/ButtonW/AgainButton"));
  EXPECT_FALSE(IsShown("FailModal/ButtonW/DisableButton"));
  EXPECT_TRUE(IsShown("FailModal/ButtonW/LoadButton"));
  Tap("FailModal/ButtonW/EndButton");
  WaitFor("FailEndModal/OkBtn");
}

// The things on the table and the wall are whole on the screen, and off the cards, from 16:9 to wider.
TEST_F(MorningNewsTest, EveryPropOfThePictureIsWholeOnScreensOfEachShape) {
  EnterCamp();
  Open({{kOrdinaryNight, {}}});
  for (const Vec2 size : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(2400, 1080)}) {
    Screen().SetActualSize(size);
    // The layout needs frames to follow the new size; rectangles read at once could still be those
    // of the last screen.
    Frames(2);
    const Rect screen = At("ZiMuModal").Get<Widget>().WorldRect();
    const Rect picture = At("ZiMuModal/Bg").Get<Widget>().WorldRect();
    const Rect cards = At("ZiMuModal/List/Viewport").Get<Widget>().WorldRect();
    for (const char* prop : {"lamp", "radio", "mug", "can", "can-on-its-side", "photo", "tally"}) {
      // The prop's drawn extent, placed within the picture's rectangle on this screen. It is
      // tested rather than the picture itself, whose edges may run off the screen.
      const Rect ink = InkOf("Story/Morning", prop, picture);
      EXPECT_TRUE(screen.Contains(ink)) << prop << " at " << size.x << "x" << size.y << ": " << Corners(ink);
      EXPECT_FALSE(cards.Overlaps(ink)) << prop << " at " << size.x << "x" << size.y << ": " << Corners(ink)
                                        << " under the cards at " << Corners(cards);
    }
  }
}

}  // namespace
}  // namespace velkaro
