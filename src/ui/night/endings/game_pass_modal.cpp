/*
 * Shows the three scenes after a won run: title lines, a recap built from the live camp that
 * scrolls by itself, and the notice of the win, whose OK opens the final score. The scenes are
 * chained by callbacks at the end of tween sequences, and the recap also waits for its own OK.
 * BookWin keeps a snapshot of the lifetime record from before this win; without one, the record
 * itself is read. The record tip in the recap and the first-time parts of the notice are both
 * decided from that result.
 */
#include "ui/night/endings/game_pass_modal.h"

#include <algorithm>
#include <optional>

#include "app/audio_manager.h"
#include "app/time_scale.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/core/service.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "night/survivors/survivor_skin.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/night/results/fail_end_modal.h"
#include "ui/widgets/zombie_portrait.h"

namespace velkaro {
namespace {

constexpr TextId kPerfectTitle[] = {TextId("1688"), TextId("1689"), TextId("1690")};
constexpr TextId kLevel{"1449"};
constexpr TextId kKilled{"1453"};
constexpr TextId kTurned{"2482"};
constexpr TextId kDiedOtherwise{"1692"};
constexpr TextId kPerfectFastRecord{"1694"};
constexpr TextId kPerfectPassTip{"1693"};
constexpr int kFirstCredit = 78;
constexpr int kLastCredit = 89;

constexpr AudioId kRecapMusic{"339"};
constexpr AudioId kScene2OkSound{"340"};
constexpr AudioId kScene3OkSound{"341"};

constexpr float kDoubleSpeed = 2;
// Seconds of scrolling for each screen height of recap.
constexpr float kScrollPerScreen = 7;
constexpr float kScreenHeight = 1080;

constexpr std::string_view kContent = "Scene2/List/Viewport/Content";
constexpr std::string_view kSurvivorItem = "Prefabs/Game/Day/Pass/SurvivorItem";
constexpr std::string_view kZombieItem = "Prefabs/Game/Day/Pass/ZombieItem";
constexpr std::string_view kLogItem = "Prefabs/Game/Day/Pass/LogItem";
constexpr std::string_view kFastRecordTip = "Prefabs/Game/Day/Pass/FastRecordTip";
constexpr std::string_view kMingXieItem = "Prefabs/Game/Day/Pass/MingXieItem";

Tween FadeIn(Object& part, float seconds) { return AnimHelper::MyFadeIn(part, seconds); }

// The text of a milestone, with what it needs; none for those that the recap leaves out.
std::optional<UiText> LogText(const LogInst& log) {
  using enum LogTypeEnum;
  switch (log.type) {
    case Start: return UiText(TextId("1461"), {log.survivorName});
    case NewZombie: return UiText(TextId("1462"), {Translate(TextId(Tables().TbZombie[log.zombieId].Name))});
    case NewSurvivor: return UiText(TextId("1463"), {log.survivorName});
    case FirstTrade: return UiText(TextId("1464"));
    case FirstZombieBoss: return UiText(TextId("1465"));
    case FirstZombieTide: return UiText(TextId("1466"));
    case FirstZombieBig: return UiText(TextId("1467"));
    case FirstSurvivorKilled: return UiText(TextId("1468"), {log.survivorName});
    case FirstSurvivorStarve: return UiText(TextId("1469"), {log.survivorName});
    case BaoHuajiStartBuild: return UiText(TextId("1470"));
    case BaoHuajiEndBuild: return UiText(TextId("1471"));
    case FirstTanSuo: return UiText(TextId("1695"));
    case FirstShiYan: return UiText(TextId("1696"));
    case KangTiSuccess: return UiText(TextId("1697"));
    case FirstShengHuaRemake: return UiText(TextId("1799"));
    case FirstWeaponFeatureRemake: return UiText(TextId("1800"));
    // Both give no text, and so does any type without a case of its own, so FillLogs adds no item
    // for them.
    case FirstSurvivorShiYanDead:
    case FirstSurvivorTanSuoDead: return std::nullopt;
  }
  return std::nullopt;
}

bool IsPerfect() { return Camp().IsPerfectPass(); }

// The wins of earlier runs, of one kind of ending: whether there was one, and on which day at best.
struct EarlierWins {
  bool passed = false;
  int bestDay = 0;
};

EarlierWins WinsInRecord(bool perfect) {
  const StatData& stats = Stats();
  return perfect ? EarlierWins{stats.IsPassedPerfect(), stats.PassPerfectMinDay()}
                 : EarlierWins{stats.IsPassed(), stats.PassMinDay()};
}

// What the lifetime record held before the live run's win went into it.
struct BookedWin {
  // Empty until BookWin fills it. It is kept in a service, since BookWin is static and has no
  // modal to store it in.
  std::optional<EarlierWins> earlier;
};

EarlierWins Earlier() {
  // The snapshot goes first, since by now the record can include this very run. On a first win the
  // snapshot says not passed, while the updated record would say passed and hide the first-time
  // notice.
  const std::optional<EarlierWins>& booked = Service<BookedWin>().earlier;
  return booked ? *booked : WinsInRecord(IsPerfect());
}

}  // namespace

void GamePassModal::OnCreate() {
  _scene1 = Child("Scene1");
  _scene2 = Child("Scene2");
  _scene3 = Child("Scene3");
  _scene1->SetActive(true);
  _scene2->SetActive(false);
  _scene3->SetActive(false);
  AddEventListener("Scene2/SpeedBtns/SpeedBtn").OnClick(this, [this] { SetSpeed(true); });
  AddEventListener("Scene2/SpeedBtns/Speed2Btn").OnClick(this, [this] { SetSpeed(false); });
  AddEventListener("Scene2/List/Viewport/Content/End/Content/OkBtn")
      .OnClick(this, &GamePassModal::OnScene2Ok);
  AddEventListener("Scene3/OkBtn").OnClick(this, &GamePassModal::OnScene3Ok);
}

void GamePassModal::RasteriseAhead() {
  Canvas().RasteriseAhead("Prefabs/Game/UIPanel/GamePassDawn", [](Object&) {});
}

void GamePassModal::BookWin(bool perfect) {
  // Read before FailEndModal::BookWin puts this win into the record; in the other order the win
  // would count as its own predecessor.
  Service<BookedWin>().earlier = WinsInRecord(perfect);
  FailEndModal::BookWin(perfect);
}

void GamePassModal::OnStart() {
  // The score that follows shows the won run over its picture.
  Canvas().RasteriseBackdropAhead(FailEndModal::kWonBackdrop);
  PlayScene1();
}

void GamePassModal::PlayScene1() {
  // For the normal ending the labels keep the text they already have in the prefab.
  if (IsPerfect()) {
    SetLabel("Scene1/Text1", kPerfectTitle[0]);
    SetLabel("Scene1/Text2", kPerfectTitle[1]);
    SetLabel("Scene1/Text3", kPerfectTitle[2]);
  }
  // Adds up to 11 seconds before the recap: five for the three lines and the gaps between them,
  // two of rest, three of fading and one of blank.
  Sequence(this)
      .Append(FadeIn(Child("Scene1/Text1"), 1))
      .AppendInterval(1)
      .Append(FadeIn(Child("Scene1/Text2"), 1))
      .AppendInterval(1)
      .Append(FadeIn(Child("Scene1/Text3"), 1))
      .AppendInterval(2)
      .Append(TweenFade(_scene1->Get<Widget>(), 0, 3))
      .AppendInterval(1)
      .AppendCallback(this, &GamePassModal::PlayScene2);
}

void GamePassModal::PlayScene2() {
  // The recap starts at normal speed, to match the speed button shown first.
  ResetTimeScale();
  _scene1->SetActive(false);
  _scene2->SetActive(true);
  SetShown("Scene2/SpeedBtns/SpeedBtn", true);
  SetShown("Scene2/SpeedBtns/Speed2Btn", false);
  FillSurvivors();
  FillZombies();
  FillLogs();
  FillCredits();
  // The rows were only just added. ScrollRecap works out its duration from the content's height,
  // so the layout has to be up to date by then.
  Child(kContent).Get<Widget>().EnsureLayout();
  Audio().PlayBackground(kRecapMusic);
  ScrollRecap();
}

void GamePassModal::FillSurvivors() const {
  const CampManager& camp = Camp();
  SetLabelArgs("Scene2/List/Viewport/Content/SurvivorsTitle", {static_cast<int>(camp.Survivors().size())});
  Object& living = Child("Scene2/List/Viewport/Content/Survivors");
  // Whatever the prefab holds here goes first, and at once, so it can't count towards the height
  // measured later.
  ClearChildImmediate(living);
  for (const SurvivorPtr& survivor : camp.Survivors()) FillSurvivor(*survivor, living, false);

  SetLabelArgs("Scene2/List/Viewport/Content/SurvivorsDeadTitle",
               {static_cast<int>(camp.DeadSurvivors().size())});
  Object& dead = Child("Scene2/List/Viewport/Content/SurvivorsDead");
  ClearChildImmediate(dead);
  for (const SurvivorPtr& survivor : camp.DeadSurvivors()) FillSurvivor(*survivor, dead, true);
}

void GamePassModal::FillSurvivor(const SurvivorInst& survivor, Object& parent, bool dead) const {
  Object& item = Instantiate(kSurvivorItem, parent);
  auto& figure = item.Get<Skeleton>("Icon");
  SetSkin(figure, survivor);
  if (dead) SetSkinDeadColor(figure);
  SetLabel(item.Child("Name"), survivor.NickNameLocalization() + " " + Translate(kLevel, {survivor.Level()}));
  SetLabel(item.Child("Occ"), TextId(survivor.RoleCardData().name));
  SetLabelArgs(item.Child("Desc"), {survivor.JoinDay()});
  // Exactly one of the two lines shows: kills for the living, cause and day of death for the dead.
  item.Child("KillDesc").SetActive(!dead);
  item.Child("DeadDesc").SetActive(dead);
  if (!dead) {
    SetLabelArgs(item.Child("KillDesc"), {survivor.KillZombieCount});
    return;
  }
  using enum SurvivorDeadTypeEnum;
  // Killed and BianYi have their own wording; any other cause gets the general text.
  const TextId death = survivor.DeadType == Killed   ? kKilled
                       : survivor.DeadType == BianYi ? kTurned
                                                     : kDiedOtherwise;
  SetLabel(item.Child("DeadDesc"), {death, {survivor.DeadDay}});
}

void GamePassModal::FillZombies() const {
  const CampManager& camp = Camp();
  // The extra one is the plain zombie, which is put at the head of the kinds below. With three
  // stored kinds the title says 4.
  SetLabelArgs("Scene2/List/Viewport/Content/ZombieTitle",
               {static_cast<int>(camp.ZombieStorage().size()) + 1});
  Object& zombies = Child("Scene2/List/Viewport/Content/Zombies");
  ClearChildImmediate(zombies);
  std::vector<std::string> kinds{std::string(kPlainZombie.Key())};
  kinds.insert(kinds.end(), camp.ZombieStorage().begin(), camp.ZombieStorage().end());
  for (const std::string& kind : kinds) {
    const auto stat = std::ranges::find(camp.ZombieStats(), kind, &ZombieStat::dataId);
    // A kind without statistics has no days or totals to show and gets no item.
    if (stat == camp.ZombieStats().end()) continue;
    const cfg::Zombie& row = Tables().TbZombie[kind];
    Object& item = Instantiate(kZombieItem, zombies);
    SetLabel(item.Child("Pic/Name"), TextId(row.Name));
    ShowZombiePortrait(row, item.Get<Skeleton>("Pic/SkinMask/Skin"));
    SetLabelArgs(item.Child("Desc1"), {stat->firstDay});
    SetLabelArgs(item.Child("Desc2"), {stat->total});
    SetLabelArgs(item.Child("Desc3"), {stat->damage});
  }
}

void GamePassModal::FillLogs() const {
  const CampManager& camp = Camp();
  Object& logs = Child("Scene2/List/Viewport/Content/Logs");
  ClearChildImmediate(logs);
  for (const LogInst& log : camp.LogInsts()) {
    const std::optional<UiText> text = LogText(log);
    if (!text) continue;
    Object& item = Instantiate(kLogItem, logs);
    SetLabelArgs(item.Child("Day"), {log.day});
    SetLabel(item.Child("Desc"), *text);
  }

  const EarlierWins earlier = Earlier();
  // Only a strictly earlier day is a record: with a best of day 30, day 29 gets the tip and day 30
  // does not. A first win of its kind always gets it, and then bestDay is not looked at.
  if (!earlier.passed || camp.Day() < earlier.bestDay) {
    Object& tip = Instantiate(kFastRecordTip, logs);
    if (IsPerfect()) SetLabel(tip, kPerfectFastRecord);
  }
}

void GamePassModal::FillCredits() const {
  Object& credits = Child("Scene2/List/Viewport/Content/MingXies");
  ClearChildImmediate(credits);
  for (int id = kFirstCredit; id <= kLastCredit; ++id) {
    const std::string key = std::to_string(id);
    const cfg::Language* row = Tables().TbLanguage.GetOrDefault(key);
    // An id with no row, or whose Chinese text is empty, is passed over, so the range may have
    // gaps.
    if (!row || row->Chinese.empty()) continue;
    SetLabel(Instantiate(kMingXieItem, credits), TextId(key));
  }
}

void GamePassModal::ScrollRecap() {
  auto& scroll = Get<ScrollView>("Scene2/List");
  const float height = Child(kContent).Get<Widget>().Height();
  // The pace stays the same however long the recap is: content 5400 high is five screens, which
  // take 35 seconds, or 17.5 at double speed.
  const float scrollSeconds = height / kScreenHeight * kScrollPerScreen;
  Object& okButton = Child("Scene2/List/Viewport/Content/End/Content/OkBtn");
  okButton.Get<Widget>().SetOpacity(0);
  const float from = scroll.NormalizedPosition().y;
  // The scroll is joined to the fade-in of the speed buttons, so they come in as it starts; they
  // fade out once it is over, while OK comes in.
  Sequence(this)
      .Append(FadeIn(*_scene2, 1))
      .AppendInterval(2)
      .Append(FadeIn(Child("Scene2/SpeedBtns"), 0.3f))
      .Join(TweenValue(scroll, from, 0, scrollSeconds,
                       [&scroll](float y) {
                         scroll.SetNormalizedPosition({scroll.NormalizedPosition().x, y});
                       })
                .SetEase(Ease::Linear))
      .Append(AnimHelper::MyFadeOut(Child("Scene2/SpeedBtns"), 0.3f))
      .Join(FadeIn(okButton, 2));
}

// The two buttons take turns: SpeedBtn shows at normal speed and doubles it, Speed2Btn shows at
// double speed and goes back.
void GamePassModal::SetSpeed(bool doubled) {
  if (doubled) {
    SetTimeScale(kSpeedRequest, TimeScaleLevelEnum::Normal, kDoubleSpeed);
  } else {
    ResetTimeScale();
  }
  SetShown("Scene2/SpeedBtns/SpeedBtn", !doubled);
  SetShown("Scene2/SpeedBtns/Speed2Btn", doubled);
}

void GamePassModal::OnScene2Ok() {
  // The exchange sets the flag and returns its old value, so later taps during the fade can't
  // queue PlayScene3 again.
  if (std::exchange(_scene2OkTaken, true)) return;
  PlayAudioEffect(kScene2OkSound);
  Sequence(this)
      .Append(TweenFade(_scene2->Get<Widget>(), 0, 2))
      .AppendInterval(1)
      .AppendCallback(this, &GamePassModal::PlayScene3);
}

void GamePassModal::PlayScene3() {
  // A doubled speed picked in the recap would otherwise carry over into the notice.
  ResetTimeScale();
  _scene2->SetActive(false);
  _scene3->SetActive(true);
  if (IsPerfect()) SetLabel("Scene3/Tip2", kPerfectPassTip);
  // The unlock parts are for the first win of this kind of ending; on a repeat they stay inactive
  // and are not added to the sequence.
  const bool firstTime = !PassedBefore();
  SetShown("Scene3/Unlock", firstTime);
  SetShown("Scene3/Tip", firstTime);
  const Sequence closing(this);
  closing.Append(FadeIn(Child("Scene3/PassTip"), 2))
      .Join(FadeIn(Child("Scene3/Tip2"), 2))
      .AppendInterval(1)
      .Append(FadeIn(Child("Scene3/OkBtn"), 0.3f));
  // Joins the last step appended, so these fade in together with OK.
  if (firstTime) closing.Join(FadeIn(Child("Scene3/Unlock"), 0.3f)).Join(FadeIn(Child("Scene3/Tip"), 0.3f));
}

void GamePassModal::OnScene3Ok() {
  if (std::exchange(_scene3OkTaken, true)) return;
  PlayAudioEffect(kScene3OkSound);
  Canvas()
      .ShowPanel<FailEndModal>("Prefabs/Game/UIPanel/FailEndModal")
      .Set(/*campManager=*/nullptr, /*fromPass=*/true);  // none: the live run
}

bool GamePassModal::PassedBefore() const { return Earlier().passed; }

}  // namespace velkaro
