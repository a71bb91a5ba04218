/*
 * Runs the night's clock and decides who comes when. Each round sends in a drawn batch, then the
 * bosses planned for that second, and then waits one second. After the last round a final call
 * brings the bosses due at the very end, and only then is the spawning declared finished. Both
 * kinds of arrival are awaited until they are set up.
 */
#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "night/fight_manager.h"

namespace velkaro {
namespace {

constexpr int kPercent = 100;

void LogFirstSpecialNight(ZombieEvent& night) {
  // Takes the flag by reference, since it lives in the camp's event and must stay set for later
  // nights.
  const auto logOnce = [](bool& seen, LogTypeEnum entry) {
    if (!std::exchange(seen, true)) Camp().AddLogInst(entry);
  };
  if (night.type == ZombieEventTypeEnum::BOSS) {
    logOnce(night.isZombieBossTriggered, LogTypeEnum::FirstZombieBoss);
  } else if (night.type == ZombieEventTypeEnum::TIDE) {
    logOnce(night.isZombieTideTriggered, LogTypeEnum::FirstZombieTide);
  } else if (night.type == ZombieEventTypeEnum::BIG) {
    logOnce(night.isZombieBigTriggered, LogTypeEnum::FirstZombieBig);
  }
}

int DrawBatchSize(bool isTide) {
  // A rule in force replaces the global limits, with Param1 for a tide and Param0 otherwise, and
  // both ends of its pair can come up.
  if (const cfg::FaZhe* rule = Camp().OpenFaZhe(RuleId::kZombieBatches)) {
    const IntPair sizes = ParseIntPair(isTide ? rule->Param1 : rule->Param0);
    return Random().RangeInclusive(sizes.lo, sizes.hi);
  }
  return Random().Range(Global(isTide ? kTideBatchMin : kZombieBatchMin),
                        Global(isTide ? kTideBatchLimit : kZombieBatchLimit));
}

const cfg::Zombie& DrawKind(const ZombieEvent& night) {
  const auto& kinds = Tables().TbZombie;
  // On such a night the batches consist of this one kind, and neither the difficulty nor the
  // enabled kinds matter.
  if (night.type == ZombieEventTypeEnum::BIG) return kinds[night.zombieBossDataId];

  const std::vector<std::string> enabled = Camp().ZombieEnables();
  if (enabled.empty()) return kinds[kPlainZombie];
  const int roll = Random().Range(0, kPercent);
  // With a share of 0.6, a roll of 45 gives a plain zombie, as 60 is at least 45, and a roll of 80
  // goes on to a special one.
  if (Game().DifficultValue(kPlainZombieShare) * kPercent >= static_cast<float>(roll)) {
    return kinds[kPlainZombie];
  }
  const cfg::Zombie& special = kinds[Random().Pick(enabled)];
  return special.Name.empty() ? kinds[kPlainZombie] : special;
}

}  // namespace

int FightManager::LevelTime() { return Global(kNightLength, Camp().OpenFaZhe(RuleId::kNightLength)); }

// The night's clock. It stands still while a batch or a boss is being set up.
Routine FightManager::StartGenZombie() {
  const int levelTime = LevelTime();
  LogFirstSpecialNight(Camp().ZombieEvent());
  int second = 0;
  while (second < levelTime) {
    co_await GetNewZombies();
    co_await GenDueBosses(second);
    co_await Seconds(1);
    ++second;
    Game().NotifyGenZombieTimeCountDown(levelTime - second);
  }
  // With a level time of 3 the loop covers seconds 0, 1 and 2, and this call covers second 3. A
  // boss planned for later than that does not come.
  co_await GenDueBosses(second);
  SetGenZombieFinish();
}

// Not a coroutine itself: the batch is drawn at the call, and the caller awaits the routine
// returned. The reference to the event is therefore not held across a wait.
Routine FightManager::GetNewZombies() {
  const ZombieEvent& night = Camp().ZombieEvent();
  const int count = DrawBatchSize(night.HasTide());
  const int level = Camp().ZombieLevel();
  ZombieList batch;
  for (int i = 0; i < count; ++i) {
    batch.push_back(std::make_shared<ZombieInst>(DrawKind(night), level, false));
    AddZombieStatTotal(batch.back()->DataId(), 1);
  }
  return CreateZombieComponents(std::move(batch));
}

Routine FightManager::GenDueBosses(int secondsIntoNight) {
  if (!Camp().ZombieEvent().HasBosses()) co_return;
  // A copy, because the loop waits between bosses and the camp's list could change meanwhile.
  const std::vector<ZombieBossInfo> plan = Camp().ZombieEvent().zombieBoss;
  for (const ZombieBossInfo& boss : plan) {
    // Exact equality works because the clock passes each second once. Bosses with the same time
    // come one after another.
    if (boss.time != secondsIntoNight) continue;
    co_await GenBossZombies(boss.dataId);
    Game().NotifyGenZombieBoss();
  }
}

Routine FightManager::GenBossZombies(const std::string& dataId) {
  const cfg::Zombie& kind =
      Tables().TbZombie[Camp().IsZombieBuHuo(dataId) ? Camp().RandomZombieDataId() : dataId];
  _hasBoss = true;
  PlayAudioEffect(AudioId(kind.EnterAudio));
  // Uses the id of the kind that really comes, which differs from dataId when a random one was
  // swapped in. The level below is the day, not the zombie level that batches use.
  AddZombieStatTotal(kind.Id, 1);
  return CreateZombieComponents({std::make_shared<ZombieInst>(kind, Camp().Day(), true)});
}

}  // namespace velkaro
