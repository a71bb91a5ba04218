/*
 * Photographs what single zombie kinds do to one survivor, the victim, who stands at a fixed spot
 * with raised health. ShowHits deals the blows itself from a held zombie, while ShowAtWork lets a
 * free one act for a set time. Both end in ClearField, which empties the field and restores the
 * victim, so every picture starts from the same state. The tour also calls ClearField once at the
 * start to put the victim in place.
 */
#include "camp/camp_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "combat/healther_controller.h"
#include "night/fight_manager.h"
#include "night/zombies/zombie_inst.h"
#include "playtest/gallery.h"

namespace velkaro {
namespace {

constexpr Vec2 kVictimSpot{5, 0};
constexpr int kPlentyOfHealth = 400;

HealtherController& Victim() { return *Camp().Survivors().front()->Controller(); }

void ClearField(Tour& tour) {
  for (const ZombiePtr& zombie : ZombieList(Fight().Zombies())) Fight().RemoveZombie(*zombie);
  // The hold is lifted while the fight status is cleared and set again afterwards, so the victim
  // is sure to be held when the next zombie comes.
  Victim().SetStop("gallery", false);
  Victim().ClearFightStatus();
  Victim().SetStop("gallery", true);
  Victim().SetHealth(kPlentyOfHealth);
  tour.Wait(1.5f);
  // The position comes last, after the wait, so that a pull or push still going on during it does
  // not carry over into the next picture.
  Victim().Self().SetPosition(kVictimSpot);
}

// A zombie of the kind has just hit the survivor so many times.
void ShowHits(Tour& tour, const std::string& name, std::string_view kind, int hits = 1) {
  const ZombiePtr zombie = tour.SpawnZombie(kind, kVictimSpot + Vec2(1.1f, 0));
  zombie->Controller()->SetStop("gallery", true);
  zombie->Controller()->PlayTempAnim("attack");
  // The blows are dealt by direct calls while the held zombie only plays its animation. The number
  // of hits is therefore exact and does not depend on its attack timing.
  for (int i = 0; i < hits; ++i) Victim().OnDamage(zombie, zombie->FinalAttack());
  tour.Show("zombie-skill-" + name, nullptr, 0.45f);
  ClearField(tour);
}

// It is left to itself for a while.
void ShowAtWork(Tour& tour, const std::string& name, std::string_view kind, Vec2 spot, float seconds) {
  // The zombie is not held here, unlike in ShowHits, since its own behaviour has to bring the
  // ability about.
  tour.SpawnZombie(kind, spot);
  tour.Show("zombie-skill-" + name, nullptr, seconds);
  ClearField(tour);
}

const GalleryTour kZombieHits("zombie-hits", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.EnterCamp();
  tour.BeginNight();
  tour.StartFightWithoutZombies();
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    // Full health is raised along with the current health that ClearField sets, so that 400 is not
    // more than the survivor's full health.
    survivor->SetInitHealth(kPlentyOfHealth);
    survivor->Controller()->SetStop("gallery", true);
    // Everybody goes to (-5, 0), out of the way. ClearField then moves the victim alone to (5, 0).
    survivor->Controller()->Self().SetPosition(-kVictimSpot);
  }
  ClearField(tour);

  // The roadblock, the tyre man and the hothead under the same hit.
  Vec2 spot{4, 2};
  for (const std::string_view kind : {"3", "5", "4"}) {
    HealtherController& zombie = *tour.SpawnZombie(kind, spot)->Controller();
    zombie.SetStop("gallery", true);
    zombie.OnDamage(Victim().GetHealther(), 20);
    // The three stand side by side at x = 4, 5.2 and 6.4, and each takes the same 20, so the
    // differences in the picture come from their kinds.
    spot.x += 1.2f;
  }
  tour.Show("zombie-skill-resistances-and-temper", nullptr, 0.15f);
  ClearField(tour);
  // A held companion stands 0.6 from where the next zombie appears. The ClearField at the end of
  // ShowAtWork removes both.
  tour.SpawnZombie("1", {6.3f, 2})->Controller()->SetStop("gallery", true);
  ShowAtWork(tour, "brawl", "25", {6.9f, 2}, 0.6f);
  ShowAtWork(tour, "carrion", "17", {7.5f, 0.5f}, 0.6f);
  ShowAtWork(tour, "tongue", "6", {7.2f, 0.8f}, 1);
  ShowAtWork(tour, "swallow", "9", {5.8f, 0}, 1);
  ShowAtWork(tour, "puzzle", "29", {7, 0.3f}, 0.5f);
  ShowAtWork(tour, "tentacles", "21", {2.4f, -0.3f}, 2.2f);
  ShowAtWork(tour, "drain-durability", "24", {1.2f, -0.3f}, 0.7f);
  ShowHits(tour, "drain-health", "18");
  ShowHits(tour, "drain-attack", "22");
  ShowHits(tour, "drain-defence", "23");
  ShowHits(tour, "armour-break", "8");
  ShowHits(tour, "venom", "16");
  ShowHits(tour, "shock", "28", 3);
  ShowHits(tour, "bleeding", "2");
});

}  // namespace
}  // namespace velkaro
