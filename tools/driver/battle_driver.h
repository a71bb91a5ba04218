#pragma once

#include "driver/game_driver.h"
#include "driver/prepared_runs.h"

namespace velkaro {

class Chest;
class ZombieInst;

// Plays the field of the real game without its screens, doing the little that they would do in their place.
//
//   BootToTitle();
//   StartNewRun();  // and whatever the case needs
//   EnterCamp();
//   BeginNight();
//   StartFight();
class BattleDriver : public GameDriver {
 public:
  // Takes the live run, or else a new one, into the game scene and begins its day. The run is saved and
  // loaded on the way, so look its survivors and buildings up afresh.
  void EnterCamp(int ground = 1);
  // The same with the day screen, as it is once the news and the rations are over.
  void EnterDay(int ground = 1);
  // Nightfall: the buildings become units and the battle is made. No zombie comes yet.
  void BeginNight();
  // In its place: nightfall on the night screen, which counts down and starts the fight by itself.
  void BeginNightOnScreen();
  // The end of the night screen's countdown.
  void StartFight();
  // In its place: the survivors take up arms, but only the zombies that the case calls up will come.
  // `Fight().SetGenZombieFinish()` lets such a night end.
  void StartFightWithoutZombies();
  // After the win: the settlement, and on to the next day.
  void BeginMorning();

  // On return it has been set up, and stands there.
  std::shared_ptr<ZombieInst> SpawnZombie(std::string_view kind, Vec2 position, bool isBoss = false);
  // Kills a boss there, which always leaves one.
  Chest& DropChest(Vec2 position);
};

}  // namespace velkaro
