#include "config/tables.h"
#include "night/fight_manager.h"
#include "night/zombies/zombie_controller.h"
#include "playtest/gallery.h"

namespace velkaro {
namespace {

// Every kind standing in rows round the camp, slightly hurt so that its bar shows.
void LineUp(Tour& tour, const std::string& name, bool asBosses) {
  constexpr int kColumns = 10;
  constexpr Vec2 kFirst{-8.3f, 3.2f};
  constexpr Vec2 kStep{1.85f, -3.4f};
  int place = 0;
  for (const cfg::Zombie& kind : Tables().TbZombie.DataList()) {
    const Vec2 spot = kFirst + kStep * Vec2(place % kColumns, place / kColumns);
    HealtherController& zombie = *tour.SpawnZombie(kind.Id, spot, asBosses)->Controller();
    zombie.SetStop("gallery", true);
    zombie.AddHealth(-zombie.GetHealther()->Health() / 3);
    ++place;
  }
  tour.Show(name);
  for (const ZombiePtr& zombie : ZombieList(Fight().Zombies())) Fight().RemoveZombie(*zombie);
}

const GalleryTour kZombies("zombies", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.EnterCamp();
  tour.BeginNight();
  LineUp(tour, "zombies", false);
  LineUp(tour, "zombie-bosses", true);

  // The spitters and the screamer, at the height of their attacks on the main house.
  tour.SpawnZombie("4", {3, 1.2f});
  tour.SpawnZombie("16", {-3.2f, 0.5f});
  tour.SpawnZombie("17", {3.6f, -1.4f});
  tour.SpawnZombie("23", {-1.2f, -1.2f});
  tour.Show("zombie-attacks", nullptr, 0.4f);
});

}  // namespace
}  // namespace velkaro
