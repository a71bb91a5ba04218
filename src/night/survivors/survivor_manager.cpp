/*
 * Keeps one figure for each survivor, by id, and moves them all between day and fight. Signals
 * from the game drive it: a change of roster adds and removes figures, a new day sends them
 * strolling, and the end of a game sends helpers away. An entry can outlive its figure, and such
 * an entry still keeps a new figure from being made. RemoveActor and RemoveHelpSurvivor therefore
 * erase the entry as well, and code that reads the map has to expect dead references.
 */
#include "night/survivors/survivor_manager.h"

#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/template.h"
#include "night/dogs/camp_dog.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_controller.h"
#include "night/walkers/free_walk.h"
#include "night/walkers/talk_panel.h"
#include "rules/game_utils.h"
#include "rules/run_rules.h"
#include "rules/table_helper.h"

namespace velkaro {
namespace {

constexpr std::string_view kSurvivorTemplate = "Prefabs/Game/Survivor/Role";

constexpr Vec2 kStrollAreaPx{840, 540};
constexpr int kStrollPointTries = 50;
constexpr float kStrollPointSnap = 2;

// The radio station's parameters
constexpr int kLowestHelperLevel = 1;
constexpr int kHighestHelperLevel = 2;

SurvivorList SurvivorsInCamp() { return Camp().InHouseSurvivors(true); }

// The area is centred on the origin: 840 by 540 pixels gives x from -420 to 420 and y from -270 to
// 270, converted to units.
Vec2 RandomPointOfStrollArea() {
  const float x = GameUtils::ConvertPxToUnit(kStrollAreaPx.x) / 2;
  const float y = GameUtils::ConvertPxToUnit(kStrollAreaPx.y) / 2;
  return {Random().Range(-x, x), Random().Range(-y, y)};
}

// A helper is as strong as the founder would be at that level.
SurvivorPtr MakeHelper(int level) {
  const SurvivorStats growth{Global(kFounderAttackGrowth), Global(kFounderDefenseGrowth),
                             Global(kFounderHealthGrowth)};
  // Level 1 has the bare founder's values, and each level above adds one growth: at level 3 that
  // is twice the growth.
  const SurvivorStats stats{Global(kFounderAttack) + growth.attack * (level - 1),
                            Global(kFounderDefense) + growth.defense * (level - 1),
                            Global(kFounderHealth) + growth.health * (level - 1)};
  const auto roles = TableHelper::RowsWhere(Tables().TbRole, TableHelper::IsOpenFromStart);
  const auto helper = std::make_shared<SurvivorInst>(RoleId{Random().Pick(roles)->Id}, level, stats, growth);
  // Must be set before the figure starts, since the controller picks the colour of the health bar
  // by it.
  helper->IsHelp = true;
  return helper;
}

// For those who enter a fight that is under way. StartFight does only the first half and lets the
// stroll run on.
void JoinFight(SurvivorController& actor) {
  actor.InitFightData();
  actor.SetToFightMoveComponent();
}

void Dismiss(const Ref<SurvivorController>& actor) {
  // The figure may be gone already, after Clear or during a delayed dismissal.
  if (!actor) return;
  // A weapon that was knocked from their hand lies in the warehouse until then.
  actor->EndEffectModifiers();
  actor->Self().Destroy();
}

}  // namespace

// Needs OnCreate to have run. Where that is not certain, TryInstance gives null instead.
SurvivorManager& SurvivorManager::Instance() { return *Service<Ref<SurvivorManager>>(); }

SurvivorManager* SurvivorManager::TryInstance() { return Service<Ref<SurvivorManager>>().Get(); }

void SurvivorManager::OnCreate() {
  Service<Ref<SurvivorManager>>() = this;
  GameManager& game = Game();
  game.OnDayStateChanged.Connect(this, &SurvivorManager::OnDayStateChange);
  game.OnSurvivorChange.Connect(this, &SurvivorManager::OnSurvivorChange);
  game.OnSurvivorWeaponChange.Connect(this, &SurvivorManager::OnSurvivorWeaponChange);
  // Weapon and mutation both shape the look, so one handler serves the two signals.
  game.OnSurvivorShengHuaChange.Connect(this, &SurvivorManager::OnSurvivorWeaponChange);
  game.OnGameEndHandler.Connect(this, &SurvivorManager::OnGameEnd);
  OnFirstDay.Connect(this, [this] { CreateDogs(Self()); });
}

void SurvivorManager::OnDestroy() { Game().Destory(); }

Vec2 SurvivorManager::RandomPos() {
  for (int i = 0; i < kStrollPointTries; ++i) {
    // A random point is snapped to walkable ground within 2 units. If 50 tries find none, the last
    // resort is a point that nobody has checked.
    if (const auto walkable = Navigation().Sample(RandomPointOfStrollArea(), kStrollPointSnap)) {
      return *walkable;
    }
  }
  return RandomPointOfStrollArea();
}

// --- The figures ---

std::vector<Ref<SurvivorController>> SurvivorManager::AllSurvivors() const {
  std::vector<Ref<SurvivorController>> actors;
  actors.reserve(_actors.size());
  // The list is a copy without the dead references, so callers may remove actors while they walk
  // through it.
  for (const auto& [id, actor] : _actors) {
    if (actor) actors.push_back(actor);
  }
  return actors;
}

SurvivorController& SurvivorManager::CreateSurvivor(SurvivorPtr survivor) {
  // An entry whose figure is gone counts too. Callers check for one first, or remove it as
  // CreateFightSurvivor does.
  if (_actors.Contains(survivor->Id())) throw Error("Survivor {} is in the scene already", survivor->Id());
  Object& object = Instantiate(kSurvivorTemplate, Self(), RandomPos());
  object.SetName(survivor->Id());
  SurvivorController& actor = object.Add<SurvivorController>();
  _actors[survivor->Id()] = actor;
  // RefreshLook reads the survivor's weapon and mutation, so the survivor has to be set first.
  actor.SetHealther(std::move(survivor));
  actor.RefreshLook();
  return actor;
}

SurvivorController& SurvivorManager::CreateFightSurvivor(SurvivorPtr survivor) {
  RemoveActor(survivor->Id());
  SurvivorController& actor = CreateSurvivor(std::move(survivor));
  JoinFight(actor);
  return actor;
}

void SurvivorManager::RemoveActor(const std::string& survivorId) {
  // The reference is copied out before the entry goes, or there would be nothing left to dismiss.
  // An unknown id does nothing.
  const Ref<SurvivorController> actor = _actors.ValueOr(survivorId);
  _actors.Erase(survivorId);
  Dismiss(actor);
}

void SurvivorManager::SurvivorDead(SurvivorPtr survivor) {
  RemoveActor(survivor->Id());
  // The survivor is held by value and so outlives the figure that has just been removed. For a
  // helper only the list of helpers is reported as changed, not a death.
  if (survivor->IsHelp) {
    Game().NotifyHelpSurvivorChange();
  } else {
    Game().NotifySurvivorDead(*survivor);
  }
}

// The entries stay, so that nobody is given a new figure.
void SurvivorManager::Clear() {
  for (const Ref<SurvivorController>& actor : AllSurvivors()) actor->Self().Destroy();
}

void SurvivorManager::SetShengHuaSkin(const SurvivorInst& survivor) {
  if (SurvivorController* actor = SurvivorController::Of(survivor)) actor->SetShengHuaSkin();
}

void SurvivorManager::OnSurvivorChange() {
  const SurvivorList inCamp = SurvivorsInCamp();
  for (const SurvivorPtr& survivor : inCamp) {
    // Tonight's fallen are on the roster until the settlement.
    if (_actors.Contains(survivor->Id()) || survivor->IsDead()) continue;
    SurvivorController& actor = CreateSurvivor(survivor);
    // A newcomer during a fight is armed and sent in at once; otherwise they start to stroll.
    if (Game().IsInFight) {
      JoinFight(actor);
    } else {
      actor.SetToDayComponent();
    }
  }
  // Goes through a copy of the map, because RemoveActor erases from the original.
  for (const auto& [id, actor] : OrderedMap(_actors)) {
    if (std::ranges::find(inCamp, id, &SurvivorInst::Id) == inCamp.end()) RemoveActor(id);
  }
}

void SurvivorManager::OnSurvivorWeaponChange() {
  for (const Ref<SurvivorController>& actor : AllSurvivors()) {
    // At night the fallen keep the look they had; by day everyone is refreshed.
    if (!Camp().IsNight() || !actor->Survivor().IsDead()) actor->RefreshLook();
  }
}

// --- Day and night ---

void SurvivorManager::OnDayStateChange(CampDayStateEnum state) {
  LogInfo("OnDayStateChange");
  if (state == CampDayStateEnum::Day) return BeginDay();
  for (const Ref<SurvivorController>& actor : AllSurvivors()) {
    // A figure that is already on its fight move has no stroll, and so no talk to stop here.
    if (FreeWalk* walk = actor->DayWalk()) walk->StopTalk();
  }
}

void SurvivorManager::HoldTalk(bool held) {
  for (const Ref<SurvivorController>& actor : AllSurvivors())
    actor->Get<TalkPanel>("TalkPanel").SetHeld(held);
}

void SurvivorManager::BeginDay() {
  for (const SurvivorPtr& survivor : SurvivorsInCamp()) {
    // After Clear the entry is there but the figure is not. Nobody is created then, and the check
    // below skips the figure while tactics and counters are still cleared.
    if (!_actors.Contains(survivor->Id())) CreateSurvivor(survivor);
    survivor->ClearZhanShu();
    survivor->ClearFightCounter();
    if (const Ref<SurvivorController> actor = _actors.ValueOr(survivor->Id())) {
      actor->SetToDayComponent();
      actor->SetShengHuaSkin();
    }
  }
  // The flag is set before the handlers run, so the event is raised once in this object's life,
  // after the first day's figures have been made.
  if (!std::exchange(_isInited, true)) OnFirstDay.Raise();
}

void SurvivorManager::StartFight() {
  for (const SurvivorPtr& survivor : SurvivorsInCamp()) {
    const Ref<SurvivorController> actor = _actors.ValueOr(survivor->Id());
    // Those without a figure take no part. The others are ready to fight at once, but stroll on
    // for the given time.
    if (!actor) continue;
    actor->InitFightData();
    if (FreeWalk* walk = actor->DayWalk()) walk->PrepareFight(GlobalSeconds(kStrollIntoFightTime));
  }
}

void SurvivorManager::OnGameEnd() {
  for (const Ref<SurvivorController>& actor : AllSurvivors()) {
    if (actor->Survivor().IsHelp) {
      // Helpers belong to one fight only, so they leave with it; the rest go back to their day
      // form.
      RemoveActor(actor->Survivor().Id());
    } else {
      actor->SetToDayComponent();
    }
  }
}

// --- Helpers ---

SurvivorList SurvivorManager::HelpSurvivors() const {
  SurvivorList helpers;
  for (const auto& [id, actor] : _actors) {
    if (actor && actor->Survivor().IsHelp) helpers.push_back(actor->Survivor().Shared());
  }
  return helpers;
}

SurvivorPtr SurvivorManager::AddHelpSurvivor(const BuildInst& radio, int level) {
  const int lowest = radio.paramLevelValueInt(kLowestHelperLevel);
  const int highest = radio.paramLevelValueInt(kHighestHelperLevel);
  // Level 0 asks for a random one, both ends included: a station with 2 and 5 gives 2, 3, 4 or 5.
  const SurvivorPtr helper = MakeHelper(level != 0 ? level : Random().RangeInclusive(lowest, highest));
  const cfg::Weapon& weapon = GameUtils::RandomWeapon();
  helper->SetWeapon(InventoryItem::GetNewWeaponItem(weapon.Id, Random().Range(lowest, highest)));

  SurvivorController& actor = CreateSurvivor(helper);
  actor.Self().SetParentInPlace(FightData::Instance().Self());
  JoinFight(actor);
  // Sent once the figure is entered, because HelpSurvivors counts by figures and would otherwise
  // miss the new one.
  Game().NotifyHelpSurvivorChange();
  return helper;
}

void SurvivorManager::RemoveHelpSurvivor(SurvivorPtr survivor, float delayDestory) {
  if (!survivor->IsHelp) return;
  // Taken from the survivor rather than the map, and null if there is no figure.
  const Ref<SurvivorController> actor = SurvivorController::Of(*survivor);
  // The entry goes at once even if the figure lingers, so during the delay the helper no longer
  // counts among HelpSurvivors.
  _actors.Erase(survivor->Id());
  Game().NotifyHelpSurvivorChange();
  if (delayDestory > 0) {
    // Holds a reference that Dismiss checks again, as the figure may have been destroyed before
    // the delay is over.
    After(delayDestory, [actor] { Dismiss(actor); });
  } else {
    Dismiss(actor);
  }
}

}  // namespace velkaro
