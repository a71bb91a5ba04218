#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "camp/run_stage.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_pool.h"
#include "night/chests/chest_grid.h"
#include "night/zombies/zombie_creator.h"
#include "night/zombies/zombie_inst.h"
#include "ui/framework/gamepad_navigate_provider.h"

namespace velkaro {

class Chest;

// One night's battle. It sends the zombies in, keeps the list of the living and of the chests that the dead
// have dropped, and declares the night won when both are empty and nothing more is to come.
//
// It is added to an object under the night's root, waits for the run's `StartGame`, and goes with that root's
// children at the settlement. The schedule, the pools and the chests each have a source file.
class FightManager : public Behaviour, public IGamepadNavigateProvider {
 public:
  // Null while there is no battle.
  static FightManager* Instance();

  // --- The course of the night ---

  // Those that have been set up and are not yet gone, the dying among them. Walk a copy to deal damage.
  const ZombieList& Zombies() const { return _zombies; }
  bool hasZombie() const { return !_zombies.empty(); }
  // The last one has come and gone.
  bool IsZombieFinish() const { return _isGenZombieFinish && _zombies.empty() && _arriving.empty(); }
  bool HasBoss() const { return _hasBoss; }
  ZombieList Boss() const;

  void SetGenZombieFinish();
  void CheckEndGame();
  void NotifyZombieDead(ZombieInst& zombie);

  // The night is lost. Pausing it is the caller's business.
  void Dead(FailEnum type);
  // How often that has happened tonight, and why it did last.
  int DeadNum() const { return _deadNum; }
  FailEnum GetFailEnum() const { return _failEnum; }

  // Whom a zombie may go for, buildings apart: the survivors on the field, then the decoys.
  std::vector<HealtherPtr> ZombieTargets() const;
  const std::vector<HealtherPtr>& DummyHealthers() const { return _dummyHealthers; }
  // Readies a decoy that has been given its unit, and shows it to the zombies.
  void AddDummyHealther(HealtherController& decoy);
  void NotifyDummyDead(Healther& decoy);

  // These count into the run's `Tonight()`.
  static void AddSurvivorKillCount(std::string_view survivorId);
  static void AddZombieStatTotal(std::string_view dataId, int num);
  static void AddZombieStatDamage(std::string_view dataId, int damage);

  // The nearest walkable point, if one is near.
  static Vec2 SamplePosition(Vec2 pos);
  static Vec2 RandomPosInScreen();

  // --- Spawning ---

  // For how many seconds zombies keep coming.
  static int LevelTime();
  // Calls up zombies outside the schedule. They may take a frame to appear. Without a creator they walk in
  // from beyond the screen.
  void GenZombie(std::string_view dataId, int num, bool isBoss = false, ZombieCreatorPtr creator = {});
  // Takes a zombie off the field without a death, a chest or an end check.
  void RemoveZombie(ZombieInst& zombie);

  // --- Chests ---

  bool HasIdleChest() const;
  // Whether the night has told that the chests left open by themselves, since no zombie is left to fight.
  bool HasLetChestsOpen() const { return _isStartAutoOpenChest; }
  // Those that have not been opened, in the order of their dropping.
  std::vector<Ref<Chest>> AllChests() const;
  // The nearest that nobody has been sent to; there is no chance in it. Empty when there is none.
  Ref<Chest> RandomNearestIdleChest(const Healther& unit, std::span<const Ref<Chest>> excludes = {}) const;
  // It was opened, or its time ran out.
  void NotifyChestFinish(Chest& chest);
  std::vector<Ref<Object>> ClickableTransforms() const override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnStartGame();
  void OnAgainGame();
  void CountBossDeath(const ZombieInst& boss);

  Routine StartGenZombie();
  Routine GetNewZombies();
  Routine GenDueBosses(int secondsIntoNight);
  Routine GenBossZombies(const std::string& dataId);
  Routine CreateZombieComponents(ZombieList zombies, ZombieCreatorPtr creator = {});
  Object& PlaceZombie(ZombieInst& zombie, IZombieCreator& creator);
  void RollIgnoredSurvivors(ZombieInst& zombie);
  void SetUpZombie(Object& object, const ZombiePtr& zombie, IZombieCreator& creator);
  ObjectPool& PoolOf(const std::string& dataId);

  bool RollChestDrop(bool isBoss) const;
  void DropChest(Vec2 position);
  void FixChestPos(Chest& chest);
  void LetChestsOpen();

  ZombieList _zombies;
  // Those whose batch is still being set up.
  ZombieList _arriving;
  std::map<std::string, ObjectPool> _zombieObjectPool;
  std::vector<HealtherPtr> _dummyHealthers;
  bool _hasBoss = false;
  bool _isGenZombieFinish = false;

  bool _isWon = false;
  // From a loss until the player fights on.
  bool _isLost = false;
  int _deadNum = 0;
  FailEnum _failEnum = FailEnum::Survivor;

  std::vector<Ref<Chest>> _chests;
  std::optional<ChestGrid> _chestGrid;
  int _chestCounter = 0;
  // Game time; 0 until the first drop.
  float _chestLastTime = 0;
  bool _isStartAutoOpenChest = false;

  // Survivors with the kindred scent, whom a zombie may take for one of its own.
  std::vector<std::shared_ptr<SurvivorInst>> _shengHua8Survivors;
  RandomStream _shengHua8Random;
};

// Tonight's battle. Throws while there is none.
FightManager& Fight();

}  // namespace velkaro
