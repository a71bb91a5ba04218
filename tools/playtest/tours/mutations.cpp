// The mutations and the two dogs at work.
#include "buildings/builds.h"
#include "camp/game_manager.h"
#include "night/dogs/dog_help_controller.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "playtest/gallery.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

// One key serves for each stop placed here, on zombies, mutants and camp survivors alike. A stop
// key that appears in a dog's own set, such as OpenChest further down, therefore can't be confused
// with a pose.
constexpr std::string_view kPosing = "posing";
constexpr int kMutationsWithSkills = 7;

// Mutation ids start at 1 and the roster at 0, so id 1 reads index 0 and id 7 index 6. This finds
// the right survivor only because the tour hands out mutations in roster order. The bounds-checked
// at() throws if the roster is too short.
SurvivorController& Mutant(MutationId mutation) {
  return *SurvivorController::Of(*Camp().Survivors().at(static_cast<size_t>(mutation) - 1));
}

// The zombie is held in place, so a shot depends on what is done to it and not on where it walks.
// Its 200 health matches the heaviest strike below.
ZombiePtr PutZombie(Tour& tour, Vec2 position) {
  const ZombiePtr zombie = tour.SpawnZombie(kPlainZombie.Key(), position);
  zombie->SetInitHealth(200);
  zombie->SetHealth(200);
  zombie->Controller()->SetStop(kPosing, true);
  return zombie;
}

const GalleryTour kMutations("mutations", [](Tour& tour) {
  using enum MutationId;
  tour.BootToTitle(tour.Options());
  StartNewRun();
  while (Camp().Survivors().size() < kMutationsWithSkills) Recruit(kSoldierRole);
  for (int id = 1; id <= kMutationsWithSkills; ++id) {
    Camp().Survivors()[static_cast<size_t>(id) - 1]->SetShengHua({id, 10});
  }
  tour.EnterCamp();
  tour.BeginNight();
  tour.StartFightWithoutZombies();
  for (int id = 1; id <= kMutationsWithSkills; ++id) {
    SurvivorController& mutant = Mutant(static_cast<MutationId>(id));
    // Spreads the seven around the centre, 2.3 apart: id 1 stands at x = -6.9, id 4 at 0 and id 7
    // at 6.9.
    mutant.Self().SetPosition({2.3f * static_cast<float>(id - 4), -2.6f});
    mutant.SetStop(kPosing, true);
  }
  const auto strike = [&](MutationId mutation, float damage) {
    // The zombie is placed relative to its striker, 0.6 to the right. Only damage above 100 moves
    // it from 1.2 up to 2.4, which here means the ghoul's 200.
    const ZombiePtr zombie =
        PutZombie(tour, Mutant(mutation).Position() + Vec2(0.6f, damage > 100 ? 2.4f : 1.2f));
    zombie->Controller()->OnDamage(DamageContext(Mutant(mutation).GetHealther(), zombie, damage));
  };
  // The kill comes first and gets 2.7 seconds of its own before the other mutations start, so that
  // their effects can share the same shots.
  Mutant(kRevenant).Kill();
  tour.Wait(2.7f);
  strike(kPlaguebearer, 10);
  tour.Wait(0.25f);
  Mutant(kVampire).Survivor().SetHealth(20);
  strike(kVampire, 30);
  strike(kJuggernaut, 10);
  strike(kGhoul, 200);
  // The carapace is the target here, not the striker, and the hit has no attacker.
  Mutant(kCarapace).OnDamage(DamageContext(nullptr, Mutant(kCarapace).GetHealther(), 5));
  tour.Show("mutations-at-work", nullptr, 0.22f);
  tour.Show("mutations-rising", nullptr, 2);
  tour.Show("mutations-halo", nullptr, 0.85f);
});

const GalleryTour kDogs("dogs", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartNewRun({.rules = {RuleId::kRobotDog, RuleId::kLogisticsDog}});
  tour.EnterCamp();
  tour.Show("dogs-day", nullptr, 4);

  tour.BeginNight();
  // Fight is taken off the start event before StartGame raises it. The fight is begun by the next
  // call instead, without zombies.
  Game().OnGameStartHandler.Disconnect(Fight());
  Game().StartGame();
  tour.StartFightWithoutZombies();
  for (const auto& figure : SurvivorManager::Instance().AllSurvivors()) figure->SetStop(kPosing, true);
  const auto dogs = SurvivorManager::Instance().Self().AllInChildren<CampDog>();
  // Both rules must have produced a dog, since at() throws for a missing one. Index 1 goes near
  // the left side, index 0 to the right beside the zombie.
  dogs.at(1)->Self().SetPosition({-4, -3});
  const HealtherPtr house = Builds::Instance().Fighters().front();
  // The damage is a quarter of the present health: a house at 400 is dealt 100. That leaves
  // something to repair.
  house->Controller()->OnDamage(DamageContext(nullptr, house, static_cast<float>(house->Health()) / 4));
  dogs.at(0)->Self().SetPosition({4, -2});
  PutZombie(tour, {6.8f, -2});
  tour.Show("dogs-shot-and-errand", nullptr, 0.3f);
  tour.Show("dogs-repair", nullptr, 2.6f);
  // The chest falls one unit above where dog 1 was put, and only after the repair has been shown.
  tour.DropChest({-4, -2});
  // Waits for the dog's own stop key and not for a fixed time, as the walk to the chest can vary
  // in length.
  tour.WaitUntil([&] { return dogs.at(1)->StopMoveKeys().contains("OpenChest"); });
  tour.Show("dogs-chest", nullptr, 1);
});

}  // namespace
}  // namespace velkaro
