/*
 * Defines gallery tours of the camp's ground by day and by night: buildings, piles, hordes and
 * chests. The helpers enter a prepared late camp, send a survivor to a pile and ring the camp with
 * zombies. Night tours go through EnterLateCamp, BeginNight and a start of the fight, in that
 * order, before they drop chests or call zombies. Waits on a state, not on a time, are used where
 * a survivor has to walk somewhere first.
 */
#include "buildings/build_controller.h"
#include "buildings/builds.h"
#include "camp/game_manager.h"
#include "config/tables.h"
#include "engine/core/random.h"
#include "night/chests/chest.h"
#include "night/field/fight_data.h"
#include "night/field/ground.h"
#include "night/fight_manager.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "night/walkers/free_walk.h"
#include "night/zombies/zombie_inst.h"
#include "playtest/gallery.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

// Together 12 * 3 = 36 zombies in a horde.
constexpr int kHordeKinds = 12;
constexpr int kZombiesPerKind = 3;

// Boots afresh on each call, so nothing done on one ground is carried to the next. The turret is
// put in order before the camp is entered, so that the field is built with it standing.
void EnterLateCamp(Tour& tour, int ground) {
  tour.BootToTitle(tour.Options());
  StartLateRun().FindBuild(kTurret)->status = BuildStatus::Normal;
  tour.EnterCamp(ground);
}

// Returns once the pile is in exactly the state asked for: Opening leaves the survivor still at
// work, Finish has the pile done with. Both indexes must exist in the camp.
void SendToPile(Tour& tour, int survivor, int pile, LaJiState until) {
  const LaJiInst& record = *Camp().LaJis.at(pile);
  Camp().InHouseSurvivors().at(survivor)->Controller()->Get<FreeWalk>().ClearLaJi(record);
  tour.WaitUntil([&] { return LaJis::Instance().PileOf(record)->State() == until; });
}

void CallUpHorde(Tour& tour) {
  // The remainder runs through the kinds in turn: counts 0 to 11 give "1" to "12", and count 12
  // gives "1" again. Only count 2, a zombie of kind "3", passes true as the last argument.
  for (int count = 0; count < kHordeKinds * kZombiesPerKind; ++count) {
    const Vec2 direction = Rotated({1, 0}, Random().Range(0.0f, 360.0f));
    // Places the zombie on an oval wider than it is high, 9 by 5.4, scaled by 0.8 to 1.1: straight
    // to the side that is 7.2 to 9.9 from the centre.
    const auto zombie = tour.SpawnZombie(std::to_string(count % kHordeKinds + 1),
                                         direction * Vec2(9, 5.4f) * Random().Range(0.8f, 1.1f), count == 2);
    // The initial health is raised first and then read back for the current health: 100 becomes
    // 400, and the zombie starts with all 400.
    zombie->SetInitHealth(zombie->InitHealth() * 4);
    zombie->SetHealth(zombie->InitHealth());
  }
}

const GalleryTour kDays("field-day", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.EnterCamp();
  tour.Show("field-day-first", nullptr, 3);

  for (int ground = 1; ground <= Ground::kCount; ++ground) {
    EnterLateCamp(tour, ground);
    tour.Show(fmt::format("field-day-{}", ground), nullptr, 5);
  }

  EnterLateCamp(tour, 1);
  Camp().FindBuild(kTurret)->status = BuildStatus::Destroy;
  Camp().FindBuild(kDormitory)->status = BuildStatus::Repairing;
  Camp().FindBuild(kFarm)->buildRemainDay = 2;
  // The building fields were written directly, so the change has to be announced before the field
  // can follow it.
  Game().NotifyBuildChange();
  // The finished pile comes first because it takes longest; the second survivor is then caught
  // while still opening.
  SendToPile(tour, 0, 0, LaJiState::Finish);
  SendToPile(tour, 1, 1, LaJiState::Opening);
  tour.Show("field-day-at-work");
});

const GalleryTour kNights("field-night", [](Tour& tour) {
  for (int ground = 1; ground <= Ground::kCount; ++ground) {
    EnterLateCamp(tour, ground);
    tour.BeginNight();
    tour.StartFight();
    tour.Wait(3);
    tour.DropChest({-5, -1});
    CallUpHorde(tour);
    tour.Show(fmt::format("field-night-{}", ground), nullptr, 3.5f);
  }
});

const GalleryTour kLoot("field-loot", [](Tour& tour) {
  EnterLateCamp(tour, 1);
  tour.BeginNight();
  tour.StartFightWithoutZombies();
  tour.Wait(5);
  tour.DropChest({6.5f, 2.5f});
  Chest& near = tour.DropChest({-5, 0});
  Chest& far = tour.DropChest({7, -1.5f});
  tour.Wait(1);
  tour.TapWorld(near.Position());
  tour.WaitUntil([&] { return near.Status() == ChestStatus::Opening; });
  // Tapped while the near chest is still being opened, so that the picture holds one chest in work
  // and another called for.
  tour.TapWorld(far.Position());
  tour.Show("field-loot-opening");

  tour.WaitUntil([&] { return near.IsOpened(); });
  // Damage is a share of the building's full durability: 0.6 of 200 would be 120, and a share of 2
  // is twice what the building has when whole.
  const auto hit = [](BuildId kind, float share) {
    const BuildPtr build = Camp().FindBuild(kind);
    BuildController& plot = *Builds::Instance().Controller(*build);
    plot.OnDamage(DamageContext(nullptr, plot.GetHealther(), share * static_cast<float>(build->durable)));
  };
  hit(kMainHouse, 0.6f);
  hit(kFarm, 0.1f);
  hit(kDormitory, 2);
  FightData::Instance().ShowAttrTip(AttrType::Power, *SurvivorManager::Instance().AllSurvivors().front(),
                                    -12);
  // A quarter of a second only, since the marks of the hits and the attribute tip pass quickly.
  tour.Show("field-loot-under-attack", nullptr, 0.25f);
});

// Chests that fell on each other: the hint keeps clear of the counters around it.
const GalleryTour kLootPile("field-loot-pile", [](Tour& tour) {
  EnterLateCamp(tour, 1);
  tour.BeginNight();
  tour.StartFightWithoutZombies();
  tour.Wait(5);
  for (int chest = 0; chest < 6; ++chest) tour.DropChest({0.5f, 3.5f});
  tour.Show("field-loot-pile");
});

}  // namespace

}  // namespace velkaro
