// The survivors on the field: strolling and talking, fighting with each weapon, and the marks that they
// carry.
#include "camp/game_manager.h"
#include "config/tables.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/fight_manager.h"
#include "night/piles/la_jis.h"
#include "night/survivors/survivor_base_move.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "night/survivors/survivor_skin.h"
#include "night/walkers/free_walk.h"
#include "night/walkers/talk_panel.h"
#include "playtest/gallery.h"

namespace velkaro {
namespace {

// This is both the number of survivors and the number of rows taken from the weapon table, which
// must have at least as many. The figures are therefore numbered 0 to 7.
constexpr size_t kWeapons = 8;
constexpr std::string_view kPosing = "posing";

// The index follows the camp's list, and at() throws when it is out of range. The controller is
// dereferenced unchecked, so both tours call this only after EnterArmedCamp.
SurvivorController& Figure(size_t index) { return *SurvivorController::Of(*Camp().Survivors().at(index)); }

// One survivor for each weapon, in the table's order.
void EnterArmedCamp(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartNewRun();
  while (Camp().Survivors().size() < kWeapons) Recruit(kSoldierRole);
  for (size_t i = 0; i < kWeapons; ++i) {
    // Survivor i gets the weapon of row i, so an index given to Figure also chooses the weapon in
    // the picture.
    Camp().Survivors()[i]->SetWeapon(InventoryItem::GetNewWeaponItem(Tables().TbWeapon.DataList()[i].Id));
  }
  Erect(kRadioStation);
  // The day tour later takes the front of LaJis, which needs at least one entry by then.
  Camp().CheckGenLaJi();
  tour.EnterCamp();
}

const GalleryTour kByDay("survivors-day", [](Tour& tour) {
  EnterArmedCamp(tour);
  Figure(4).Survivor().SetShengHua({static_cast<int>(MutationId::kPlaguebearer), 1});
  Figure(3).Survivor().SetShengHua({static_cast<int>(MutationId::kJuggernaut), 1});
  tour.Wait(8);
  Figure(5).DayWalk()->ClearLaJi(*Camp().LaJis.front());
  ShowLevelUpEffect(Figure(6).Survivor());
  tour.Show("survivors-day");

  const Vec2 corners[] = {{-4, 3.4f}, {4, 2}, {-4, -2}, {4, -3.4f}};
  // All eight are silenced first, so that leftover talk does not mix with the four lines set
  // below.
  for (size_t i = 0; i < kWeapons; ++i) Figure(i).DayWalk()->StopTalk();
  for (size_t i = 0; i < std::size(corners); ++i) {
    Figure(i).Self().SetPosition(corners[i]);
    Figure(i).SetStopMove(kPosing, true);
    // The lines are spread over the texts: i from 0 to 3 gives idle.2, idle.5, idle.8 and idle.11.
    Figure(i).Get<TalkPanel>("TalkPanel").Say(TextId{fmt::format("idle.{}", 3 * i + 2)}, corners[i]);
  }
  tour.Show("survivors-talk");
});

const GalleryTour kByNight("survivors-night", [](Tour& tour) {
  EnterArmedCamp(tour);
  tour.BeginNight();
  tour.StartFightWithoutZombies();
  tour.Wait(1);
  for (size_t i = 0; i < kWeapons; ++i) {
    const float side = i % 2 == 0 ? -1 : 1;
    // Even figures stand on the left and odd ones on the right, and the integer division gives two
    // figures to a row. Figure 5 is on the right in row 2, at (4.5, 3.9 - 5.2) = (4.5, -1.3).
    const Vec2 place{side * 4.5f, 3.9f - 2.6f * static_cast<float>(i / 2)};
    Figure(i).Self().SetPosition(place);
    Figure(i).SetStop(kPosing, true);
    // The target stands within the weapon's range but never further than 2.2, to stay in the
    // picture: a range of 1.5 gives 1.5, and a range of 6 gives 2.2.
    const float distance = std::min(Figure(i).Survivor().FinalAttackRange(), 2.2f);
    const ZombiePtr zombie = tour.SpawnZombie(kPlainZombie.Key(), place + Vec2(side * distance, 0));
    zombie->SetInitHealth(400);
    zombie->SetHealth(400);
    zombie->Controller()->SetStop(kPosing, true);
    Figure(i).SetRotate(RotatePriority::Move, side < 0);
  }
  tour.Frames(3);
  // Only the hold on attacks is lifted. The one from SetStop stays, so the figures are not
  // released from their places.
  for (size_t i = 0; i < kWeapons; ++i) Figure(i).SetStopAttack(kPosing, false);
  tour.Show("survivors-weapons", nullptr, 0.08f);

  for (size_t i = 0; i < kWeapons; ++i) Figure(i).SetStopAttack(kPosing, true);
  // Six blows of 30 come to 180 before anything reduces them, and they have no attacker.
  for (int blow = 0; blow < 6; ++blow) Figure(0).OnDamage(nullptr, 30);
  Figure(1).Survivor().AddFightCounter("zs28", 3);
  Figure(2).ShowSelect(true);
  Figure(3).Survivor().AddZhanShu(kGroupMoveTactic, false);
  Figure(3).FightMove()->MoveTo({7, -0.5f}, 5);
  Figure(4).Kill();
  SurvivorManager::Instance()
      .AddHelpSurvivor(*Camp().DiantaiBuild(), 1)
      ->Controller()
      ->Self()
      .SetPosition({0, 4});
  tour.Show("survivors-marks", nullptr, 0.3f);

  // The poses end before the crowd comes, so that the last picture shows a free fight nine seconds
  // on.
  for (const auto& figure : SurvivorManager::Instance().AllSurvivors()) figure->SetStop(kPosing, false);
  Fight().GenZombie(kPlainZombie.Key(), 40);
  tour.Show("survivors-fight", nullptr, 9);
});

}  // namespace
}  // namespace velkaro
