#include <benchmark/benchmark.h>

#include "buildings/builds.h"
#include "camp/game_manager.h"
#include "config/tables.h"
#include "driver/battle_driver.h"
#include "driver/temp_folder.h"
#include "engine/app/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "night/fight_manager.h"
#include "skills/props/prop_effects.h"

namespace velkaro {
namespace {

constexpr int kSurvivors = 20;
constexpr int kEndlessHealth = 100'000'000;
constexpr int kHighestTraitLevel = 10;
// Kinds that neither blow themselves up nor multiply.
constexpr std::array kPlainKinds{"1", "2", "3", "4", "5", "8", "11", "17"};
// The props that do something on the field, one every few seconds.
constexpr PropId kFieldProps[] = {kFlashFreezer, kShieldDome, kSuppressantGas, kHazmatSpray,
                                  kScarecrowKit, kBarrierNet, kPetrolBarrel,   kShrinkRay};
constexpr int kStepsBetweenProps = 150;

// The real battle at its height: so many units, of whom none dies of a wound. With every skill, the zombies
// are of all kinds, those who fall are replaced, and each survivor has a featured weapon and a mutation
// beside both dogs.
class EndlessNight {
 public:
  EndlessNight(int units, bool everySkill) : _units(units), _everySkill(everySkill) {
    _game.BootToTitle({.dataFolder = _data.Path()});
    CampManager& camp = StartLateRun();
    while (std::ssize(camp.InHouseSurvivors()) < kSurvivors) Recruit(kFarmerRole, 5);
    if (everySkill) {
      for (const RuleId dog : {RuleId::kRobotDog, RuleId::kLogisticsDog})
        camp.OpenFaZheIds.push_back(static_cast<int>(dog));
      int next = 0;
      for (const SurvivorPtr& survivor : camp.InHouseSurvivors()) Outfit(*survivor, next++);
    }
    _game.EnterCamp();
    _game.BeginNight();
    _game.StartFightWithoutZombies();
    for (const HealtherPtr& defender : Fight().ZombieTargets()) Toughen(*defender);
    for (const HealtherPtr& building : Builds::Instance().FightHealthers()) Toughen(*building);
    TopUp();
    _game.Wait(8);
  }
  ~EndlessNight() { ResetServices(); }

  // One step of the battle, with a prop now and then.
  void Step(benchmark::State& state) {
    StepFrame(kPhysicsStep);
    if (!_everySkill) return;
    if (++_steps % kStepsBetweenProps == 0) {
      const PropId prop =
          kFieldProps[static_cast<size_t>(_steps / kStepsBetweenProps) % std::size(kFieldProps)];
      StartPropEffect(InventoryItem::GetNewPropItem(prop.String())->PropData());
    }
    if (std::ssize(Fight().Zombies()) + kSurvivors < _units) {
      state.PauseTiming();
      TopUp();
      state.ResumeTiming();
    }
  }

  void Report(benchmark::State& state) const {
    state.counters["zombies"] = static_cast<double>(Fight().Zombies().size());
    state.counters["survivors"] = static_cast<double>(Fight().ZombieTargets().size());
    if (Time().Scale() != 1) state.SkipWithError("The night has stopped");
  }

 private:
  void TopUp() {
    const auto& kinds = Tables().TbZombie.DataList();
    while (std::ssize(Fight().Zombies()) + kSurvivors < _units) {
      const Vec2 place =
          Rotated({1, 0}, Random().Range(0.0f, 360.0f)) * Vec2(9, 5.4f) * Random().Range(0.7f, 1.1f);
      const std::string kind = _everySkill ? kinds[static_cast<size_t>(_spawned) % kinds.size()].Id
                                           : kPlainKinds[static_cast<size_t>(_spawned) % kPlainKinds.size()];
      ++_spawned;
      Toughen(*_game.SpawnZombie(kind, place));
    }
  }

  static void Outfit(SurvivorInst& survivor, int index) {
    const auto& features = Tables().TbWeaponFeature.DataList();
    const cfg::WeaponFeature& feature = features[static_cast<size_t>(index) % features.size()];
    const std::string kind = fmt::to_string(feature.WeaponType);
    ItemPtr weapon = InventoryItem::GetNewWeaponItem(kind == "0" ? kPistol.Key() : kind, 5);
    weapon->FeatureInst = {feature.Id, kHighestTraitLevel};
    survivor.SetWeapon(std::move(weapon));
    const int mutations =
        static_cast<int>(MutationId::kKindredScent) - static_cast<int>(MutationId::kVampire) + 1;
    survivor.SetShengHua({static_cast<int>(MutationId::kVampire) + index % mutations, kHighestTraitLevel});
  }

  static void Toughen(Healther& unit) {
    unit.SetInitHealth(kEndlessHealth);
    unit.SetHealth(kEndlessHealth);
  }

  TempFolder _data;
  BattleDriver _game;
  int _units;
  bool _everySkill;
  int _spawned = 0;
  int _steps = 0;
};

// 0.02 s of game time with physics, agents, scripts and animation, and no drawing.
void NightStep(benchmark::State& state) {
  EndlessNight night(static_cast<int>(state.range(0)), false);
  for (auto _ : state) night.Step(state);
  night.Report(state);
}

// The same with every kind of zombie, weapon feature, mutation, both dogs and a prop every 3 s.
void NightStepEverySkill(benchmark::State& state) {
  EndlessNight night(static_cast<int>(state.range(0)), true);
  for (auto _ : state) night.Step(state);
  night.Report(state);
}

// Drawing at 1080p, with the wait for the pixels.
void NightFrame(benchmark::State& state) {
  const EndlessNight night(static_cast<int>(state.range(0)), false);
  Camera::Screenshot();
  for (auto _ : state) benchmark::DoNotOptimize(Camera::Screenshot());
  state.counters["draw_calls"] = Service<Graphics>().DrawCalls();
  night.Report(state);
}

BENCHMARK(NightStep)->Arg(300)->Arg(1000)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(NightStepEverySkill)->Arg(300)->Arg(1000)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(NightFrame)->Arg(300)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velkaro
