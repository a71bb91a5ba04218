/*
 * Brings zombies of chosen kinds onto a night field without other zombies and photographs their
 * abilities in three scenes: cool-downs, deaths and charges. The survivors are held still
 * throughout, and the first of them is placed as the target. Each scene staggers its spawns and
 * waits so that different abilities peak in one picture, which makes the order and the lengths of
 * the waits matter. The field is cleared between scenes.
 */
#include "night/fight_manager.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "night/zombies/zombie_controller.h"
#include "playtest/gallery.h"

namespace velkaro {
namespace {

HealtherController& Stand(Tour& tour, std::string_view kind, Vec2 spot) {
  HealtherController& zombie = *tour.SpawnZombie(kind, spot)->Controller();
  zombie.SetStop("gallery", true);
  return zombie;
}

void ClearField() {
  // The loop runs over a list of its own, because RemoveZombie changes the fight's list.
  for (const ZombiePtr& zombie : ZombieList(Fight().Zombies())) Fight().RemoveZombie(*zombie);
}

// Each comes on so that the picture catches it at its height.
void ShowCoolDowns(Tour& tour) {
  // The waits add up to each zombie's time before the picture: 1 + 2 + 3.7 + 5.4 = 12.1 seconds
  // for this one, 11.1 for kind 26, 9.1 for the next three and 5.4 for the last two.
  Stand(tour, "15", {-7.5f, -2});
  tour.Wait(1);
  Stand(tour, "26", {7.5f, -3});
  tour.Wait(2);
  Stand(tour, "7", {-5.6f, -2.4f});
  Stand(tour, "27", {-6, 2.5f});
  Stand(tour, "2", {-4.6f, 3});
  tour.Wait(3.7f);
  Stand(tour, "19", {6, 2.5f});
  HealtherController& patient = Stand(tour, "1", {7.3f, 2});
  patient.AddHealth(-patient.GetHealther()->Health() / 2);
  tour.Show("zombie-cool-downs", nullptr, 5.4f);
}

void ShowDeaths(Tour& tour) {
  HealtherController& giant = Stand(tour, "30", {6, 2.5f});
  giant.Kill();
  tour.Wait(0.3f);
  Stand(tour, "20", {-6, 2.5f});
  tour.Wait(4.4f);
  // The same giant is killed again 4.7 seconds after the first time, so its reference must stay
  // valid through the first death. The picture follows 0.25 + 0.52 = 0.77 seconds later.
  giant.Kill();
  Stand(tour, "13", {6, -2.5f}).Kill();
  tour.Wait(0.25f);
  Stand(tour, "12", {-6.2f, -2}).Kill();
  tour.Show("zombie-deaths", nullptr, 0.52f);
}

void ShowCharges(Tour& tour, HealtherController& survivor) {
  // The survivor is brought down to a third of full health before the zombies come. These are
  // spawned without Stand, so nothing holds them back from charging.
  survivor.SetHealth(survivor.GetHealther()->FinalInitHealth() / 3);
  tour.SpawnZombie("14", {-6, 2});
  tour.SpawnZombie("10", {0.9f, -0.7f});
  tour.Wait(0.3f);
  tour.SpawnZombie("11", {-8, -3});
  tour.Show("zombie-charges", nullptr, 0.35f);
}

const GalleryTour kZombieAbilities("zombie-abilities", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.EnterCamp();
  tour.BeginNight();
  tour.StartFightWithoutZombies();
  const auto survivors = SurvivorManager::Instance().AllSurvivors();
  for (const auto& survivor : survivors) survivor->SetStop("gallery", true);
  survivors.front()->Self().SetPosition({-5, -2.2f});

  ShowCoolDowns(tour);
  ClearField();
  ShowDeaths(tour);
  ClearField();
  ShowCharges(tour, *survivors.front());
});

}  // namespace
}  // namespace velkaro
