#include "playtest/auto_player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <ostream>

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/builds/build_handler.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/tables.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "rules/ids.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

// A run that has not reached a new day in this much time on the stepped clock is going nowhere.
constexpr double kPatience = 1800;
// Between two looks at the screen, when nothing was there to tap.
constexpr float kBeat = 0.25f;

uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const unsigned char letter : text) hash = (hash ^ letter) * 0x100000001b3ull;
  return hash;
}

// Searches below `parent` for a live object of that name, depth first.
Ref<Object> FindBelow(const Object& parent, std::string_view name) {
  for (const auto& child : parent.OwnedChildren()) {
    if (!child->IsActive() || child->IsDoomed()) continue;
    if (child->Name() == name) return child.get();
    if (Ref<Object> found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

class AutoPlayer {
 public:
  AutoPlayer(const AutoOptions& autoOptions, GameDriver& game) : _options(autoOptions), _game(game) {}

  // Until the run has ended and the title is back, or it is stuck.
  void Play(AutoRun& run) {
    double lastProgress = Time().Precise(TimeKind::Real);
    int lastDay = -1;
    std::string lastOutcome;
    while (true) {
      if (CampManager* camp = LiveCamp()) {
        run.day = std::max(run.day, camp->Day());
        const std::string saved = PersistentData::GetString(kSavedRunKey);
        if (!saved.empty()) _lastSave = saved;
      }
      if (run.day != lastDay || _outcome != lastOutcome) {
        lastDay = run.day;
        lastOutcome = _outcome;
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
  }

 private:
  bool IsAtTitle() const {
    return Scene().Name() == "Enter" && !Scene().IsLoading() && TopName() == "EnterPanel";
  }

  std::string TopName() const {
    const Ref<Object> top = Canvas().TopWindow();
    return top ? top->Name() : "";
  }

  bool IsReady(const std::string& path) const { return _game.IsShown(path) && IsReady(_game.At(path)); }
  static bool IsReady(const Object& object) {
    if (!object.IsActive() || object.IsDoomed() || !object.Has<Widget>()) return false;
    const Ref<Button> button = object.TryGet<Button>();
    return object.Get<Widget>().ShownOpacity() > 0.95f && (!button || button->IsInteractable());
  }

  // Taps the first of them that is ready, and gives whether there was one.
  bool TapFirst(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
      if (!IsReady(path)) continue;
      _game.Tap(path);
      _game.Wait(kBeat);
      return true;
    }
    return false;
  }

  // Any ready button of the window that moves on or closes.
  bool TapAnyWayOut(const Object& window) {
    for (const char* name : {"OkBtn", "OkButton", "EnterBtn", "Skip", "NextButton", "StartButton", "CloseBtn",
                             "Close", "CloseButton", "BtnClose"}) {
      const Ref<Object> found = FindBelow(window, name);
      if (!found || !IsReady(*found)) continue;
      _game.Tap(*found);
      _game.Wait(kBeat);
      return true;
    }
    return false;
  }

  void Beat() {
    if (Scene().IsLoading()) return _game.Wait(kBeat);
    if (IsAtTitle()) {
      if (_outcome.empty() && TapFirst({"EnterPanel/Screen/NewGame"})) return;
      return _game.Wait(kBeat);
    }
    const Ref<Object> top = Canvas().TopWindow();
    if (!top) return _game.Wait(kBeat);
    const std::string name = top->Name();
    if (Answer(name)) return;
    if (TapAnyWayOut(*top)) return;
    _game.Wait(kBeat);
  }

  bool Answer(const std::string& name) {
    // The one answer of each window that a run must pass through.
    static const std::map<std::string, std::string, std::less<>> kAnswers{
        {"SelRoleTipPanel", "SelRoleTipPanel/OkBtn"},
        {"FaZheConfigModal", "FaZheConfigModal/OkBtn"},
        {"StartGamePanel", "StartGamePanel/Start"},
        {"GameTipPanel", "GameTipPanel/Content/OkBtn"},
        {"ZiMuModal", "ZiMuModal/EnterBtn"},
        {"ZiMuFenPeiModal", "ZiMuFenPeiModal/Content/OkBtn"},
        {"Dialog", "Dialog/Content/OkBtn"},
        {"FightConfirmModal", "FightConfirmModal/Content/OkBtn"},
        {"NightEndModal2", "NightEndModal2/Content/Bottom/OkBtn"},
        {"FailEndModal", "FailEndModal/OkBtn"},
    };
    if (const auto answer = kAnswers.find(name); answer != kAnswers.end()) return TapFirst({answer->second});
    if (name == "DifficultChooseModal") {
      const std::string card = fmt::format("DifficultChooseModal/Content/List/{}", _options.difficulty);
      if (IsReady(card)) _game.Tap(card);
      return TapFirst({"DifficultChooseModal/Content/OkBtn"});
    }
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

  bool PlayDay() {
    if (_options.policy == AutoPolicy::Good && _tendedDay != Camp().Day()) {
      _tendedDay = Camp().Day();
      TendTheCamp();
      return true;
    }
    if (!IsReady("DayPanel/EndButton")) return false;
    _game.Tap("DayPanel/EndButton");
    _game.Wait(kBeat);
    return true;
  }

  // --- The good player's day ---

  // What it builds, in order: the goal first, then what keeps the camp alive and fed.
  std::vector<BuildId> BuildOrder() const {
    const BuildId goal = _options.goal == AutoGoal::Radio ? kRadioStation : kInfirmary;
    std::vector<BuildId> order{goal, kTurret, kWaterTower, kFarm, kDormitory, kWeaponWorkshop};
    if (goal == kInfirmary) order.push_back(kRadioStation);
    return order;
  }

  // What may be spent on anything but the goal's work.
  int Coins() const { return Camp().Coins().GetCurrentCoins() - _reserve; }

  // Closes what the day's errands left open, down to the day screen.
  void BackToTheDay() {
    for (int tries = 0; tries < 8 && TopName() != "DayPanel"; ++tries) {
      const Ref<Object> top = Canvas().TopWindow();
      if (!top) return;
      bool closed = false;
      for (const char* name : {"CancelBtn", "Close", "CloseBtn", "CloseButton"}) {
        const Ref<Object> found = FindBelow(*top, name);
        if (!found || !IsReady(*found)) continue;
        _game.Tap(*found);
        _game.Wait(kBeat);
        closed = true;
        break;
      }
      if (!closed) _game.Back();
      _game.Wait(kBeat);
    }
  }

  // The goal comes first: its building, as many levels as the main house allows, the main house when that
  // holds it back, and its work once it is tall enough. What is left keeps the camp alive and fed.
  void TendTheCamp() {
    _game.Wait(1);
    TakeInAVisitor();
    const BuildId goal = BuildOrder().front();
    // Ruins do nothing, and their work waits for them.
    if (const BuildPtr building = Camp().FindBuild(goal)) TryToRepair(*building);
    for (const BuildPtr& building : std::vector<BuildPtr>(Camp().Builds())) TryToRepair(*building);
    if (!Camp().FindBuild(goal)) TryToBuild(goal);
    _reserve = 0;
    if (const BuildPtr building = Camp().FindBuild(goal)) {
      TryToStartTheProject(goal);
      // Saving up for the work once it can start.
      const BuildHandler::ExtFunOpenParams offer =
          BuildHandlerFactory::CreateHandler(goal)->GetExtFunIsOpen(*building);
      if (offer.Open && !building->extFunData.IsSet()) _reserve = offer.Cost;
      if (goal == kInfirmary) TryATrial(*building);
      if (building->level < Camp().HouseBuild()->level) TryToUpgrade(goal);
      TryToUpgrade(kMainHouse);
    }
    for (const BuildId& kind : BuildOrder()) {
      if (!Camp().FindBuild(kind)) TryToBuild(kind);
    }
    for (const BuildId& kind : {kTurret, kWaterTower, kFarm}) TryToUpgrade(kind);
  }

  // One more pair of hands: the first visitor who comes without an advertisement.
  void TakeInAVisitor() {
    const SurvivorList& visitors = Camp().NewSurvivors();
    const auto plain =
        std::ranges::find_if(visitors, [](const SurvivorPtr& visitor) { return !visitor->isJingYing; });
    if (plain == visitors.end() || !IsReady("DayPanel/NewSurvivorBtn")) return;
    try {
      _game.Tap("DayPanel/NewSurvivorBtn");
      _game.Wait(1);
      const std::string button =
          fmt::format("SurvivorNewTwoModal/Content/Receive{}Btn", plain - visitors.begin() + 1);
      if (IsReady(button)) {
        _game.Tap(button);
        _game.Wait(1);
        if (IsReady("Dialog/Content/OkBtn")) _game.Tap("Dialog/Content/OkBtn");
        _game.Wait(1);
      }
    } catch (const Error& error) {
      LogInfo("The automatic player could not take in a visitor: {}", error.what());
    }
    BackToTheDay();
  }

  void TryToRepair(const BuildInst& building) {
    if (building.status != BuildStatus::Destroy) return;
    try {
      if (OpenSheet(building) && IsReady("BuildDetModal/Content/Repair/Destroy/OkBtn")) {
        _game.Tap("BuildDetModal/Content/Repair/Destroy/OkBtn");
        _game.Wait(1);
        if (IsReady("Dialog/Content/OkBtn")) _game.Tap("Dialog/Content/OkBtn");
        _game.Wait(1);
      }
    } catch (const Error& error) {
      LogInfo("The automatic player could not repair {}: {}", building.id, error.what());
    }
    BackToTheDay();
  }

  bool Ready(const BuildInst& building) const {
    return building.status == BuildStatus::Normal && building.buildRemainDay == 0 &&
           building.levelUpRemainDay == 0 && building.repairRemainDay == 0;
  }

  void TryToBuild(BuildId kind) {
    const cfg::Build& row = Tables().TbBuild[kind];
    if (Coins() < row.BasicCost || Camp().buildableNum <= 0) return;
    try {
      _game.Tap("DayPanel/BuildList/Viewport/Content/BuildAddBtn");
      _game.Wait(1);
      const std::string button =
          fmt::format("BuildListModal/Content/List/Viewport/Content/{}/BuildBtn", kind.Key());
      if (!IsReady(button)) return BackToTheDay();
      _game.Tap(button);
      _game.Wait(1);
      for (int plot = 1; plot <= 10 && !IsReady("BuildChooseModal/OkBtn"); ++plot) {
        const bool taken =
            std::ranges::any_of(Camp().Builds(), [&](const BuildPtr& b) { return b->pos == plot; });
        const std::string place = fmt::format("BuildChooseModal/List/{}", plot);
        if (taken || !IsReady(place)) continue;
        _game.Tap(place);
        _game.Wait(kBeat);
      }
      if (IsReady("BuildChooseModal/OkBtn")) {
        _game.Tap("BuildChooseModal/OkBtn");
        _game.Wait(1);
      }
    } catch (const Error& error) {
      LogInfo("The automatic player could not build {}: {}", kind.Key(), error.what());
    }
    BackToTheDay();
  }

  // Opens the building's sheet from the day screen.
  bool OpenSheet(const BuildInst& building) {
    const std::string item = fmt::format("DayPanel/BuildList/Viewport/Content/{}", building.id);
    // The tap scrolls the list to it.
    const Ref<Object> found = _game.Find(item);
    if (!found || !found->IsActive()) return false;
    _game.Tap(item);
    _game.Wait(1);
    return IsReady("BuildDetModal/Content/Title");
  }

  void TryToUpgrade(BuildId kind) {
    const BuildPtr building = Camp().FindBuild(kind);
    if (!building || !Ready(*building) || Coins() < building->levelUpCost()) return;
    // No building may outgrow the main house.
    if (kind != kMainHouse && building->level >= Camp().HouseBuild()->level) return;
    try {
      const bool o = OpenSheet(*building);

      if (o && IsReady("BuildDetModal/Content/OkBtn")) {
        _game.Tap("BuildDetModal/Content/OkBtn");
        _game.Wait(1);
        if (IsReady("BuildUpgradeModal/Content/OkBtn")) {
          _game.Tap("BuildUpgradeModal/Content/OkBtn");
          _game.Wait(1);
        }
      }
    } catch (const Error& error) {
      LogInfo("The automatic player could not upgrade {}: {}", kind.Key(), error.what());
    }
    BackToTheDay();
  }

  // The transmitter or the antibody: the sheet's button starts it, and its dialogs are accepted.
  void TryToStartTheProject(BuildId kind) {
    const BuildPtr building = Camp().FindBuild(kind);
    if (!building || !Ready(*building) || building->extFunData.isBuild) return;
    try {
      const bool o = OpenSheet(*building);
      if (o && IsReady("BuildDetModal/Content/ExtFunBtn")) {
        _game.Tap("BuildDetModal/Content/ExtFunBtn");
        _game.Wait(1);
        for (int step = 0; step < 4 && TopName() != "BuildDetModal" && TopName() != "DayPanel"; ++step) {
          const Ref<Object> top = Canvas().TopWindow();
          if (!top || !TapAnyWayOut(*top)) break;
          _game.Wait(kBeat);
        }
      }
    } catch (const Error& error) {
      LogInfo("The automatic player could not start the work of {}: {}", kind.Key(), error.what());
    }
    BackToTheDay();
  }

  // The antibody comes much faster with volunteers: the weakest at home volunteers, while enough others stay
  // to fight.
  void TryATrial(const BuildInst& infirmary) {
    constexpr size_t kLeastAtHome = 3;
    const ExtFunData& research = infirmary.extFunData;
    if (research.isStartRemainDay && research.remainDay == 0) HearTheTrialsOutcome(infirmary);
    const SurvivorList atHome = Camp().InHouseSurvivorsDefSort();
    if (!Ready(infirmary) || !infirmary.extFunData.isBuild || infirmary.extFunData.isStartRemainDay ||
        atHome.size() < kLeastAtHome)
      return;
    try {
      if (OpenSheet(infirmary) && IsReady("BuildDetModal/Content/ExtFunBtn")) {
        _game.Tap("BuildDetModal/Content/ExtFunBtn");
        _game.Wait(1);
        if (IsReady("BuildKangTiProcessModal/Content/ShiYanBtn")) {
          _game.Tap("BuildKangTiProcessModal/Content/ShiYanBtn");
          _game.Wait(1);
          const std::string toggle = fmt::format(
              "BuildRenTiShiYanModal/Content/SurvivorList/Viewport/Content/{}/Toggle", atHome.back()->Id());
          if (_game.Find(toggle)) {
            _game.Tap(toggle);
            _game.Wait(kBeat);
          }
          if (IsReady("BuildRenTiShiYanModal/Content/StartBtn")) {
            _game.Tap("BuildRenTiShiYanModal/Content/StartBtn");
            _game.Wait(1);
          }
        }
      }
    } catch (const Error& error) {
      LogInfo("The automatic player could not start a trial: {}", error.what());
    }
    BackToTheDay();
  }

  // The sheet of an infirmary whose trial has run its days tells how it went.
  void HearTheTrialsOutcome(const BuildInst& infirmary) {
    try {
      OpenSheet(infirmary);
      for (int step = 0; step < 4 && TopName() != "BuildDetModal" && TopName() != "DayPanel"; ++step) {
        const Ref<Object> top = Canvas().TopWindow();
        if (!top || !TapAnyWayOut(*top)) _game.Wait(1);
      }
    } catch (const Error& error) {
      LogInfo("The automatic player could not hear the trial's outcome: {}", error.what());
    }
    BackToTheDay();
  }

  // --- The night ---

  // Fires the first skill that is ready: its button chooses it, and the panel's button fires it.
  void FireASkill() {
    const auto useButton = [this] {
      const Ref<Object> use = FindBelow(_game.At("NightPanel"), "UseBtn");
      return use && IsReady(*use) ? use : nullptr;
    };
    if (const Ref<Object> use = useButton()) {
      _game.Tap(*use);
      _game.Wait(kBeat);
      return;
    }
    const Ref<Object> list = FindBelow(_game.At("NightPanel"), "BuildList");
    if (!list) return;
    // With nobody left standing, patching the main house up only draws out a lost night.
    const bool anyoneStanding = std::ranges::any_of(Camp().Survivors(), [](const SurvivorPtr& survivor) {
      return survivor->IsFight() && !survivor->IsDead();
    });
    for (const Ref<Object>& item : list->Children()) {
      if (!item->IsActive() || item->IsDoomed()) continue;
      if (!anyoneStanding && item->Name() == kMainHouse.Key()) continue;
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

  bool PlayNight() {
    // As fast as the game's own speed button goes.
    if (PersistentData::GetInt(kBattleSpeedKey) < 2 && TapFirst({"NightPanel/SpeedTip"})) return true;
    if (_options.policy == AutoPolicy::Good) FireASkill();
    _game.Wait(1);
    return true;
  }

  const AutoOptions& _options;
  GameDriver& _game;
  std::string _outcome;
  std::string _lastSave;
  int _tendedDay = -1;
  int _reserve = 0;
};

}  // namespace

std::string AutoRun::ToJson() const {
  return fmt::format(
      R"({{"seed":{},"outcome":"{}","day":{},"score":{},"errors":{},"game_seconds":{:.1f},"wall_seconds":{:.2f},"state_hash":"{}"}})",
      seed, outcome, day, score, errors, gameSeconds, wallSeconds, stateHash);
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
  const double gameStart = Time().Precise(TimeKind::Game);
  AutoPlayer(autoOptions, game).Play(run);
  run.gameSeconds = Time().Precise(TimeKind::Game) - gameStart;
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.errors = errors;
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
