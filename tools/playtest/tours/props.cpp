/*
 * Shows the effects of night props on a prepared siege, one tour for each prop, plus a zombie
 * raised on the player's side. BeginSiege brings the run into the night and sets up the zombies;
 * the effect is then started directly, without going through the prop list on screen.
 */
#include "app/persistent_data.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "night/decoys/zombie_dummy_controller.h"
#include "night/zombies/zombie_inst.h"
#include "playtest/gallery.h"
#include "rules/ids.h"
#include "skills/props/prop_effects.h"

namespace velkaro {
namespace {

constexpr int kSturdyHealth = 5000;

void BeginSiege(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  PersistentData::SetBool(kNightGuideDoneKey, true);
  tour.ContinueToDay(2);
  // Must come before the night is entered, so that the countdown is already 0 when it starts.
  SetGlobal(kNightCountdown, "0");
  tour.GoIntoTheNight();
  tour.Wait(4.5f);
  for (const Vec2 position : {Vec2(-6, 1), Vec2(-5.5f, -1.5f), Vec2(4, 1), Vec2(6, -1), Vec2(5.5f, 2.5f)}) {
    const auto zombie = tour.SpawnZombie(kPlainZombie.Key(), position);
    // The initial health goes first, so the current value never stands above it.
    zombie->SetInitHealth(kSturdyHealth);
    zombie->SetHealth(kSturdyHealth);
  }
}

// The lambda copies its captures because it runs after this function has returned; a reference to
// name would dangle by then. The name serves both tour and shot.
GalleryTour PropTour(const std::string& name, PropId prop, float seconds) {
  return {name, [=](Tour& tour) {
            BeginSiege(tour);
            StartPropEffect(Tables().TbProp[prop]);
            tour.Show(name, nullptr, seconds);
          }};
}

const GalleryTour kPropTours[] = {
    PropTour("prop-freezer", kFlashFreezer, 1), PropTour("prop-dome", kShieldDome, 1),
    PropTour("prop-gas", kSuppressantGas, 1),   PropTour("prop-spray", kHazmatSpray, 1),
    PropTour("prop-decoys", kScarecrowKit, 1),  PropTour("prop-net", kBarrierNet, 2),
    PropTour("prop-fire", kPetrolBarrel, 0.7f), PropTour("prop-ray", kShrinkRay, 0.5f),
};

const GalleryTour kRaisedZombie("prop-raised-zombie", [](Tour& tour) {
  BeginSiege(tour);
  // Raised by a direct call, as no prop effect is started in this tour.
  ZombieDummyController::Raise({6.5f, 0.5f}, 1, 1);
  tour.Show("prop-raised-zombie", nullptr, 1.5f);
});

}  // namespace
}  // namespace velkaro
