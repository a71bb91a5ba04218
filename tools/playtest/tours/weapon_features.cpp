// Each weapon feature at work, six to a picture.
#include "camp/game_manager.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_controller.h"
#include "playtest/gallery.h"

namespace velkaro {
namespace {

using enum FeatureId;

constexpr std::string_view kPosing = "posing";
constexpr int kLevel = 10;

struct Act {
  WeaponId weapon;
  FeatureId feature;
  // How long before the picture the survivor attacks.
  float lead;
};

SurvivorController& Figure(size_t index) { return *SurvivorController::Of(*Camp().Survivors().at(index)); }

// Three zombies to attack, near for a melee weapon or a bayonet's stab. The Gravecaller needs one that dies.
void PutTargets(Tour& tour, size_t index, float side, FeatureId feature) {
  const bool isNear = Figure(index).Survivor().FinalAttackRange() < 2 || feature == kSpecOpsBayonet;
  const bool isFrail = feature == kGravecaller;
  const float distance = isNear ? 0.8f : 2.2f;
  for (const Vec2 place : {Vec2(0), Vec2(0.9f, 0.2f), Vec2(1.3f, -0.4f)}) {
    const Vec2 position = Figure(index).Position() + Vec2(side * (distance + place.x), place.y);
    const ZombiePtr zombie = tour.SpawnZombie(kPlainZombie.Key(), position);
    zombie->SetInitHealth(2000);
    zombie->SetHealth(isFrail && place == Vec2(0) ? 1 : 2000);
    zombie->Controller()->SetStop(kPosing, true);
  }
}

// It takes luck, so the first survivor hits the first zombie until it comes.
void OpenSingularity() {
  while (!FightData::Instance().Self().Find("量子黑洞_SkeletonData")) {
    Fight().Zombies().front()->Controller()->OnDamage(Figure(0).GetHealther(), 10);
  }
}

// The acts are in the order of their leads, the longest first. The picture is taken `seconds` into the fight.
void Stage(Tour& tour, const std::string& name, float seconds, const std::vector<Act>& acts) {
  tour.BootToTitle(tour.Options());
  StartNewRun();
  while (Camp().Survivors().size() < acts.size()) Recruit(kSoldierRole);
  for (size_t i = 0; i < acts.size(); ++i) {
    const ItemPtr weapon = InventoryItem::GetNewWeaponItem(acts[i].weapon.Key());
    weapon->FeatureInst = {static_cast<int>(acts[i].feature), kLevel};
    Camp().Survivors()[i]->SetWeapon(weapon);
  }
  tour.EnterCamp();
  tour.BeginNight();
  tour.StartFightWithoutZombies();
  const auto start = Time().Now();
  const auto waitUntil = [&](float time) { tour.WaitUntil([&] { return Time().Now() - start >= time; }); };
  tour.Wait(1);
  for (size_t i = 0; i < acts.size(); ++i) {
    const float side = i % 2 == 0 ? -1 : 1;
    Figure(i).Self().SetPosition({side * 3.5f, 3.4f - 3.3f * static_cast<float>(i / 2)});
    Figure(i).SetStop(kPosing, true);
    PutTargets(tour, i, side, acts[i].feature);
  }
  for (size_t i = 0; i < acts.size(); ++i) {
    waitUntil(seconds - acts[i].lead);
    Figure(i).SetStopAttack(kPosing, false);
  }
  if (acts.front().feature == kPocketSingularity) OpenSingularity();
  tour.Show(name, nullptr, acts.back().lead);
}

const GalleryTour kShots("weapon-features-shots", [](Tour& tour) {
  Stage(tour, "weapon-features-shots", 3,
        {{kNailBat, kBonebreaker, 0.2f},
         {kCrossbow, kHarpoon, 0.15f},
         {kCrossbow, kHeavyRepeater, 0.15f},
         {kPistol, kAccelerator, 0.12f},
         {kPistol, kHeavyHitter, 0.12f},
         {kPistol, kHandCannon, 0.12f}});
});

const GalleryTour kHits("weapon-features-hits", [](Tour& tour) {
  Stage(tour, "weapon-features-hits", 4,
        {{kPistol, kPocketSingularity, 1.25f},
         {kMachete, kGravecaller, 0.9f},
         {kSniperRifle, kDelayedRegards, 0.65f},
         {kPistol, kHushDarts, 0.45f},
         {kSmg, kRicochet, 0.27f},
         {kShotgun, kColdSnap, 0.25f}});
});

const GalleryTour kGadgets("weapon-features-gadgets", [](Tour& tour) {
  Stage(tour, "weapon-features-gadgets", 6.75f,
        {{kSmg, kSpecOpsBayonet, 1},
         {kAssaultRifle, kCrowdPleaser, 1},
         {kAssaultRifle, kGrenadeLauncher, 1},
         {kSniperRifle, kRailBeam, 0.3f},
         {kShotgun, kDragonsBreath, 0.3f}});
});

// The hammer's first slam comes as long into the night as its row's interval.
const GalleryTour kSlam("weapon-features-slam", [](Tour& tour) {
  Stage(tour, "weapon-features-slam", 8.75f, {{kNailBat, kQuakeHammer, 1}});
});

}  // namespace
}  // namespace velkaro
