#include "playtest/auto_player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <numeric>
#include <ostream>

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "buildings/build_healther.h"
#include "buildings/builds.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "camp/state/report_inst.h"
#include "config/tables.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "playtest/auto_errands.h"
#include "playtest/auto_setup.h"
#include "playtest/auto_twins.h"
#include "rules/ids.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

// A run in which no new day has come and the player has done nothing that counts for this much time on the
// stepped clock is going nowhere. A large camp's day may take longer, upgrade after upgrade.
constexpr double kPatience = 1800;
constexpr float kBeat = AutoHands::kBeat;
// The infirmary's parameter for the share of health that its first aid gives back.
constexpr int kInfirmaryHealingParam = 1;

uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const unsigned char letter : text) hash = (hash ^ letter) * 0x100000001b3ull;
  return hash;
}

class AutoPlayer {
 public:
  AutoPlayer(const AutoOptions& autoOptions, GameDriver& game)
      : _options(autoOptions), _game(game), _hands(game), _errands(autoOptions, _hands) {}

  // Until the run has ended and the title is back, or it is stuck.
  void Play(AutoRun& run) {
    double lastProgress = Time().Precise(TimeKind::Real);
    int lastDay = -1;
    std::string lastOutcome;
    int lastDone = 0;
    while (true) {
      if (CampManager* camp = LiveCamp()) {
        run.day = std::max(run.day, camp->Day());
        CountTheDead(*camp);
        const std::string saved = PersistentData::GetString(kSavedRunKey);
        if (!saved.empty()) _lastSave = saved;
      }
      // Anything that the player did and counted is progress.
      const int done = std::accumulate(_errands.uses.begin(), _errands.uses.end(), 0,
                                       [](int sum, const auto& use) { return sum + use.second; });
      if (run.day != lastDay || _outcome != lastOutcome || done != lastDone) {
        lastDay = run.day;
        lastOutcome = _outcome;
        lastDone = done;
        lastProgress = Time().Precise(TimeKind::Real);
      }
      if (!_outcome.empty() && IsAtTitle()) break;
      if (Time().Precise(TimeKind::Real) - lastProgress > kPatience) {
        LogWarning("The run is stuck on day {} at '{}'", run.day, TopName());
        _outcome = "stuck";
        break;
      }
      try {
        Beat();
      } catch (const Error& error) {
        // A control that moved or went away while it was aimed at; the next beat looks again.
        LogInfo("The automatic player missed: {}", error.what());
        _game.Wait(kBeat);
      }
    }
    run.outcome = _outcome;
    run.score = Stats().lbScores.empty() ? 0 : Stats().lbScores.front().value;
    run.stateHash = fmt::format("{:016x}", Fnv1a(_lastSave));
    run.uses = _errands.uses;
    run.nights = std::move(_nights);
  }

  std::vector<Morning> TakeTheMornings() { return std::move(_mornings); }

 private:
  bool IsAtTitle() const {
    return Scene().Name() == "Enter" && !Scene().IsLoading() && TopName() == "EnterPanel";
  }
  std::string TopName() const { return _hands.TopName(); }

  // The survivors lost, by what took them, and of those that infection took the ones with a mutation, which
  // grows it faster.
  void CountTheDead(const CampManager& camp) {
    using enum SurvivorDeadTypeEnum;
    static const std::map<SurvivorDeadTypeEnum, std::string> kCauses = {{Killed, "dead:fight"},
                                                                        {Starve, "dead:hunger"},
                                                                        {ShiYan, "dead:trial"},
                                                                        {TanSuo, "dead:outing"},
                                                                        {BianYi, "dead:infection"}};
    std::map<std::string, int> dead;
    for (const SurvivorPtr& survivor : camp.DeadSurvivors()) {
      ++dead[kCauses.at(survivor->DeadType)];
      if (survivor->DeadType == BianYi && survivor->HasShengHua()) ++dead["dead:infection-mutant"];
    }
    for (const auto& [cause, count] : dead) _errands.uses[cause] = count;
  }

  bool IsReady(const std::string& path) const { return _hands.IsReady(path); }
  bool TapFirst(std::initializer_list<std::string> paths) { return _hands.TapFirst(paths); }

  void Beat() {
    if (Scene().IsLoading()) return _game.Wait(kBeat);
    // Through the fade between day and night what shows beneath is on its way out (a day that has been ended,
    // a night that is over) or not yet in (the morning's rations, which open as it is darkest).
    if (_game.IsShown("ChangePanel")) return _game.Wait(kBeat);
    if (IsAtTitle()) {
      if (_outcome.empty() && TapFirst({"EnterPanel/Screen/NewGame"})) return;
      return _game.Wait(kBeat);
    }
    const Ref<Object> top = Canvas().TopWindow();
    if (!top) return _game.Wait(kBeat);
    const std::string name = top->Name();
    if (Answer(name)) return;
    if (_hands.TapAnyWayOut(*top)) return;
    _game.Wait(kBeat);
  }

  // Once a night, as its summary or its loss first shows, before the settlement books and empties the
  // night's tallies.
  void RecordTheNight() {
    if (!_nights.empty() && _nights.back().day == Camp().Day()) return;
    _nights.push_back(ReadTheNight());
  }

  bool Answer(const std::string& name) {
    // A loss by a run rule's count in the morning comes after the night has been recorded.
    if (name == "NightEndModal2" || (name == "FailModal" && Game().IsInFight)) RecordTheNight();
    // The one answer of each window that a run must pass through.
    static const std::map<std::string, std::string, std::less<>> kAnswers{
        {"SelRoleTipPanel", "SelRoleTipPanel/OkBtn"},
        {"FaZheConfigModal", "FaZheConfigModal/OkBtn"},
        {"StartGamePanel", "StartGamePanel/Start"},
        {"GameTipPanel", "GameTipPanel/Content/OkBtn"},
        {"ZiMuModal", "ZiMuModal/EnterBtn"},
        {"ZiMuFenPeiModal", "ZiMuFenPeiModal/Content/OkBtn"},
        {"FightConfirmModal", "FightConfirmModal/Content/OkBtn"},
        {"NightEndModal2", "NightEndModal2/Content/Bottom/OkBtn"},
        {"FailEndModal", "FailEndModal/OkBtn"},
        // Whatever of the trader a day left open.
        {"TradeModal", "TradeModal/Content/Close"},
    };
    const bool hasRules = !_options.rules.empty();
    if (name == "FaZheConfigModal" && hasRules && !_ruleChosen) return ChooseTheRules();
    if (name == "FaZheConfigModal" && hasRules && !_ruleSetUp) {
      _ruleSetUp = true;
      for (const int rule : _options.rules) {
        if (!SetUpTheRule(_hands, RuleId{rule}, _options.goal))
          LogWarning("The automatic player could not make the choices of run rule {}", rule);
      }
      return true;
    }
    if (name == "FaZheListModal") return TapFirst({"FaZheListModal/Content/OkBtn"});
    if (const auto answer = kAnswers.find(name); answer != kAnswers.end()) return TapFirst({answer->second});
    if (name == "DifficultChooseModal") {
      const std::string card = fmt::format("DifficultChooseModal/Content/List/{}", _options.difficulty);
      if (IsReady(card)) _game.Tap(card);
      return TapFirst({"DifficultChooseModal/Content/OkBtn"});
    }
    // A question that throws something away says yes in red.
    if (name == "Dialog") return TapFirst({"Dialog/Content/OkBtn", "Dialog/Content/DestroyBtn"});
    if (name == "GuidePanel") {
      return TapFirst({"GuidePanel/StartTipPanel/OkButton", "GuidePanel/EndTipPanel/OkButton",
                       "GuidePanel/ShowPanel/NextButton"});
    }
    if (name == "FailModal") {
      _outcome = "loss";
      return TapFirst({"FailModal/ButtonW/EndButton"});
    }
    if (name == "GameCompletionNormalModal" || name == "GameCompletionPerfectModal") {
      if (_outcome.empty()) _outcome = name == "GameCompletionNormalModal" ? "normal" : "perfect";
      // Each scene of the story has its own buttons.
      for (int scene = 1; scene <= 6; ++scene) {
        for (const char* button : {"OkBtn", "Skip"}) {
          if (TapFirst({fmt::format("{}/Scene{}/{}", name, scene, button)})) return true;
        }
      }
      return false;
    }
    if (name == "GamePassModal") {
      return TapFirst(
          {"GamePassModal/Scene2/List/Viewport/Content/End/Content/OkBtn", "GamePassModal/Scene3/OkBtn"});
    }
    if (name == "DayPanel") return PlayDay();
    if (name == "NightPanel") return PlayNight();
    return false;
  }

  // The rules wait behind a video; then the list holds the unlocked ones alone, boons and handicaps each in
  // their column in the order they were unlocked.
  bool ChooseTheRules() {
    if (TapFirst({"FaZheConfigModal/List/FaZhe/Ad/LookBtn"})) {
      if (TapFirst({"DialogAd/Content/OkBtn"})) _game.WatchAd();
      return true;
    }
    if (!TapFirst({"FaZheConfigModal/List/FaZhe/Arrow"})) return false;
    _game.Wait(1);
    int boons = 0;
    int handicaps = 0;
    for (const int rule : _options.rules) {
      const bool boon = Tables().TbFaZhe[rule].Type == 0;
      const std::string toggle = fmt::format("FaZheListModal/Content/List/Viewport/Content/#{}/{}/Open",
                                             boon ? boons++ : handicaps++, boon ? "Buff" : "Debuff");
      _hands.TapInList(toggle, kBeat);
      if (!RunSetup().IsFaZheOpen(RuleId{rule})) throw Error("Run rule {} could not be chosen", rule);
    }
    _ruleChosen = true;
    return TapFirst({"FaZheListModal/Content/OkBtn"});
  }

  // Every so many featured mornings, for the twins.
  void KeepForTwins() {
    if (_options.twinsEvery < 1) return;
    std::optional<Morning> morning = KeepTheMorning();
    if (morning && ++_featuredMornings % _options.twinsEvery == 0) _mornings.push_back(std::move(*morning));
  }

  bool PlayDay() {
    if (_options.policy == AutoPolicy::Good && _tendedDay != Camp().Day()) {
      _tendedDay = Camp().Day();
      KeepForTwins();
      _errands.TendTheCamp();
      return true;
    }
    if (!IsReady("DayPanel/EndButton")) return false;
    _game.Tap("DayPanel/EndButton");
    _game.Wait(kBeat);
    return true;
  }

  // --- The night ---

  // Fires the first skill that is ready: its button chooses it, and the panel's button fires it.
  void FireASkill() {
    const auto useButton = [this] {
      const Ref<Object> use = FindBelow(_game.At("NightPanel"), "UseBtn");
      return use && AutoHands::IsReady(*use) ? use : nullptr;
    };
    if (const Ref<Object> use = useButton()) {
      _game.Tap(*use);
      _game.Wait(kBeat);
      return;
    }
    const Ref<Object> list = FindBelow(_game.At("NightPanel"), "BuildList");
    if (!list) return;
    // With nobody left standing on the field, patching the main house up only draws out a lost night. One who
    // is away (on a trial or an expedition) still counts as fighting from an earlier night.
    const bool anyoneStanding = std::ranges::any_of(Camp().Survivors(), [](const SurvivorPtr& survivor) {
      return survivor->IsInHouse() && survivor->IsFight() && !survivor->IsDead();
    });
    for (const Ref<Object>& item : list->Children()) {
      if (!item->IsActive() || item->IsDoomed()) continue;
      if (!anyoneStanding && item->Name() == kMainHouse.Key()) continue;
      if (item->Name() == kInfirmary.Key() && !IsAnyoneHurt()) continue;
      const Ref<Object> ready = item->Find("Content/Ready");
      const Ref<Object> cooling = item->Find("Content/Cooling");
      if (!ready || !ready->IsActiveSelf() || !cooling || cooling->IsActiveSelf()) continue;
      _game.Tap(*item);
      _game.Wait(kBeat);
      if (const Ref<Object> use = useButton()) {
        _game.Tap(*use);
        _game.Wait(kBeat);
      }
      return;
    }
  }

  // Through the countdown the lists of skills and props wait beside the screen, and they slide in as the
  // fight begins.
  bool HasTheFightBegun() const {
    const Ref<Object> list = FindBelow(_game.At("NightPanel"), "BuildList");
    const Widget* widget = list ? list->AsWidget() : nullptr;
    return widget && widget->WorldRect().Overlaps(Rect{Vec2(0), Screen().Size()});
  }

  // First aid waits for someone on the field who has lost as much as it would give back.
  static bool IsAnyoneHurt() {
    const BuildPtr infirmary = Camp().FindBuild(kInfirmary);
    if (!infirmary) return false;
    const float share = infirmary->paramLevelValue(kInfirmaryHealingParam);
    return std::ranges::any_of(
        SurvivorManager::Instance().AllSurvivors(), [&](const Ref<SurvivorController>& figure) {
          if (!figure) return false;
          const Healther& healther = *figure->GetHealther();
          return healther.Health() > 0 &&
                 healther.Health() <= (1 - share) * static_cast<float>(healther.FinalInitHealth());
        });
  }

  bool PlayNight() {
    // As fast as the game's own speed button goes.
    if (PersistentData::GetInt(kBattleSpeedKey) < 2 && TapFirst({"NightPanel/SpeedTip"})) return true;
    if (_options.policy == AutoPolicy::Good) {
      if (!HasTheFightBegun()) {
        _game.Wait(kBeat);
        return true;
      }
      FireASkill();
      _errands.UseANightProp();
      _errands.GiveNightOrders();
    }
    _game.Wait(1);
    return true;
  }

  const AutoOptions& _options;
  GameDriver& _game;
  AutoHands _hands;
  AutoErrands _errands;
  std::string _outcome;
  std::string _lastSave;
  std::vector<AutoRun::Night> _nights;
  std::vector<Morning> _mornings;
  int _featuredMornings = 0;
  int _tendedDay = -1;
  bool _ruleChosen = false;
  bool _ruleSetUp = false;
};

}  // namespace

AutoRun::Night ReadTheNight() {
  AutoRun::Night night{.day = Camp().Day()};
  if (const Ref<Builds> builds = Builds::Find()) {
    for (const HealtherPtr& fighter : builds->Fighters()) {
      if (!fighter->IsBuild() || !static_cast<const BuildHealther&>(*fighter).BuildInst()->isHouse())
        continue;
      const int most = fighter->FinalInitHealth();
      const int lost = std::clamp(most - fighter->Health(), 0, most);
      if (most > 0) night.houseLost = static_cast<int>(std::lround(100.0 * lost / most));
    }
  }
  night.buildingsFallen =
      static_cast<int>(std::ranges::count(Camp().Reports, ReportId::kBuildingFell, &ReportInst::DataId));
  night.survivorsFallen = static_cast<int>(
      std::ranges::count_if(Camp().InHouseSurvivors(), [](const SurvivorPtr& one) { return one->IsDead(); }));
  for (const auto& [survivor, stat] : Game().Tonight().SurvivorIdToStat) night.kills += stat.KillCount;
  return night;
}

std::string AutoRun::ToJson() const {
  std::string counts;
  for (const auto& [what, count] : uses)
    counts += fmt::format("{}\"{}\":{}", counts.empty() ? "" : ",", what, count);
  std::string eachNight;
  for (const Night& night : nights) {
    eachNight += fmt::format("{}[{},{},{},{},{}]", eachNight.empty() ? "" : ",", night.day, night.houseLost,
                             night.buildingsFallen, night.survivorsFallen, night.kills);
  }
  const auto side = [](const Twin::Side& side) {
    return fmt::format("[{},{},{},{},{},{:.1f}]", side.lost, side.night.houseLost, side.night.buildingsFallen,
                       side.night.survivorsFallen, side.night.kills, side.seconds);
  };
  static const std::vector<Twin> kNoTwins;
  std::string eachTwin;
  for (const Twin& twin : twins ? *twins : kNoTwins) {
    eachTwin += fmt::format("{}[{},{},{},{},{}]", eachTwin.empty() ? "" : ",", twin.day, twin.featured,
                            twin.featureLevels, side(twin.kept), side(twin.stripped));
  }
  return fmt::format(
      R"({{"seed":{},"outcome":"{}","day":{},"score":{},"errors":{},"game_seconds":{:.1f},"wall_seconds":{:.2f},"state_hash":"{}","uses":{{{}}},"nights":[{}]{}}})",
      seed, outcome, day, score, errors, gameSeconds, wallSeconds, stateHash, counts, eachNight,
      twins ? fmt::format(R"(,"twins":[{}],"twins_left_out":{})", eachTwin, twinsLeftOut) : "");
}

AutoRun PlayAutoRun(const AutoOptions& autoOptions, const GameOptions& options) {
  AutoRun run{.seed = options.seed};
  std::atomic<int> errors = 0;
  const LogListener listener([&](const LogRecord& record) { errors += record.IsError(); });
  const auto start = std::chrono::steady_clock::now();
  GameDriver game;
  game.SetInputDevice(autoOptions.input);
  game.BootToTitle(options);
  const auto& difficulties = Tables().TbDifficult.DataList();
  if (std::ranges::none_of(difficulties, [&](const auto& row) { return row.Id == autoOptions.difficulty; }))
    throw Error("There is no difficulty {}", autoOptions.difficulty);
  for (const int rule : autoOptions.rules) {
    if (!Tables().TbFaZhe.GetOrDefault(rule)) throw Error("There is no run rule {}", rule);
  }
  if (!autoOptions.rules.empty()) {
    Stats().unlockFaZheIds = autoOptions.rules;
    Stats().lastOpenFaZheIds.clear();
  }
  const std::string& without = autoOptions.without;
  if (!without.empty() && without != "piles" && without != "props" && !Tables().TbBuild.GetOrDefault(without))
    throw Error("There is no building {}", without);
  const double gameStart = Time().Precise(TimeKind::Game);
  AutoPlayer player(autoOptions, game);
  player.Play(run);
  run.gameSeconds = Time().Precise(TimeKind::Game) - gameStart;
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.errors = errors;
  if (autoOptions.twinsEvery > 0) PlayTwins(player.TakeTheMornings(), options, run);
  return run;
}

bool PlayAuto(const AutoOptions& autoOptions, const GameOptions& options, std::ostream& out) {
  bool clean = true;
  for (int i = 0; i < autoOptions.runs; ++i) {
    GameOptions each = options;
    each.seed = options.seed + static_cast<uint64_t>(i);
    each.dataFolder = options.dataFolder / fmt::format("run{}", each.seed);
    std::filesystem::remove_all(each.dataFolder);
    std::filesystem::create_directories(each.dataFolder);
    const AutoRun run = PlayAutoRun(autoOptions, each);
    out << run.ToJson() << std::endl;
    clean = clean && run.errors == 0 && run.outcome != "stuck";
  }
  return clean;
}

}  // namespace velkaro
