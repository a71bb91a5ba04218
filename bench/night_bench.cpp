#include <benchmark/benchmark.h>

#include "buildings/builds.h"
#include "camp/game_manager.h"
#include "driver/battle_driver.h"
#include "driver/temp_folder.h"
#include "engine/app/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "night/fight_manager.h"

namespace velkaro {
namespace {

constexpr int kSurvivors = 20;
constexpr int kEndlessHealth = 100'000'000;
// Kinds that neither blow themselves up nor multiply.
constexpr std::array kKinds{"1", "2", "3", "4", "5", "8", "11", "17"};

// The real battle at its height: so many units, of whom none dies.
class EndlessNight {
 public:
  explicit EndlessNight(int units) {
    _game.BootToTitle({.dataFolder = _data.Path()});
    CampManager& camp = StartLateRun();
    while (std::ssize(camp.InHouseSurvivors()) < kSurvivors) Recruit(kFarmerRole, 5);
    _game.EnterCamp();
    _game.BeginNight();
    _game.StartFightWithoutZombies();
    for (const HealtherPtr& defender : Fight().ZombieTargets()) Toughen(*defender);
    for (const HealtherPtr& building : Builds::Instance().FightHealthers()) Toughen(*building);
    for (int i = 0; i < units - kSurvivors; ++i) {
      const Vec2 place =
          Rotated({1, 0}, Random().Range(0.0f, 360.0f)) * Vec2(9, 5.4f) * Random().Range(0.7f, 1.1f);
      Toughen(*_game.SpawnZombie(kKinds[static_cast<size_t>(i) % kKinds.size()], place));
    }
    _game.Wait(8);
  }
  ~EndlessNight() { ResetServices(); }

  void Report(benchmark::State& state) const {
    state.counters["zombies"] = static_cast<double>(Fight().Zombies().size());
    state.counters["survivors"] = static_cast<double>(Fight().ZombieTargets().size());
    if (Time().Scale() != 1) state.SkipWithError("The night has stopped");
  }

 private:
  static void Toughen(Healther& unit) {
    unit.SetInitHealth(kEndlessHealth);
    unit.SetHealth(kEndlessHealth);
  }

  TempFolder _data;
  BattleDriver _game;
};

// 0.02 s of game time with physics, agents, scripts and animation, and no drawing.
void NightStep(benchmark::State& state) {
  const EndlessNight night(static_cast<int>(state.range(0)));
  for (auto _ : state) StepFrame(kPhysicsStep);
  night.Report(state);
}

// Drawing at 1080p, with the wait for the pixels.
void NightFrame(benchmark::State& state) {
  const EndlessNight night(static_cast<int>(state.range(0)));
  Camera::Screenshot();
  for (auto _ : state) benchmark::DoNotOptimize(Camera::Screenshot());
  state.counters["draw_calls"] = Service<Graphics>().DrawCalls();
  night.Report(state);
}

BENCHMARK(NightStep)->Arg(300)->Arg(1000)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(NightFrame)->Arg(300)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velkaro
