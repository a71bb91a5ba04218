/*
 * Runs one night's battle, from the start event to the win. The start event wakes the buildings
 * and survivors and then starts the routine that brings the zombies. Deaths, the end of spawning
 * and a retry all lead to CheckEndGame, the one place here where the night is won. A loss is just
 * recorded, and holds back the win until a retry clears it. The current manager is kept in a
 * service, so that others can reach it while it lasts.
 */
#include "night/fight_manager.h"

#include <algorithm>

#include "buildings/builds.h"
#include "camp/builds/build_handler.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/save_checks.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "combat/visuals/healther_bar.h"
#include "config/global_keys.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "night/zombies/zombie_attack_ai.h"
#include "night/zombies/zombie_kinds.h"
#include "night/zombies/zombie_prey.h"
#include "rules/game_utils.h"
#include "rules/my_util.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

struct CurrentFight {
  Ref<FightManager> manager;
};

int RetryHealth(const Healther& unit) {
  return GameUtils::PercentCal(unit.FinalInitHealth(), Global(kRetryHealthShare));
}

// The sound ones too come back at this share, and the main house stands again.
void RestoreBuildings() {
  for (const HealtherPtr& building : Builds::Instance().FightHealthers()) {
    HealtherController* controller = building->Controller();
    if (!controller) continue;
    controller->SetHealth(RetryHealth(*building));
    controller->Self().SetActive(true);
  }
}

void RestoreSurvivor(const SurvivorPtr& survivor) {
  if (survivor->IsDead()) {
    // The dead flags are cleared before the new actor is made. Health is then set on the unit
    // itself, so the new actor's bar has to be brought up to date separately.
    survivor->SetIsDead(false);
    survivor->SetIsPrepareDead(false);
    const SurvivorController& actor = SurvivorManager::Instance().CreateFightSurvivor(survivor);
    survivor->SetHealth(RetryHealth(*survivor));
    actor.GetHealtherBar()->SetHealth(*survivor);
    // Survivors still standing are raised to the retry share if they are below it and keep what
    // they have if above, unlike the buildings, which are all set to it.
    Game().NotifySurvivorFuHuo(*survivor);
  } else if (survivor->Controller() && survivor->Health() < RetryHealth(*survivor)) {
    survivor->Controller()->SetHealth(RetryHealth(*survivor));
  }
}

}  // namespace

FightManager* FightManager::Instance() { return Service<CurrentFight>().manager.Get(); }

// For callers that cannot do without a battle. Those that can should test Instance() for null.
FightManager& Fight() {
  FightManager* manager = FightManager::Instance();
  if (!manager) throw Error("No battle is being fought");
  return *manager;
}

void FightManager::OnCreate() {
  Service<CurrentFight>().manager = this;
  Game().OnGameStartHandler.Connect(this, &FightManager::OnStartGame);
  Game().OnAgainHandler.Connect(this, &FightManager::OnAgainGame);
  Canvas().RegisterGamepadNavigateProvider(*this);
  Self().Add<ZhanShuManager>();
  Self().Add<ZombiePrey>();

  _shengHua8Random = RandomStream(static_cast<uint64_t>(Clock().Millisecond()));
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    if (survivor->ShengHua().Is(MutationId::kKindredScent)) _shengHua8Survivors.push_back(survivor);
  }
}

void FightManager::OnDestroy() {
  // Destruction waits for the end of the frame, by when the next night may have begun.
  if (Instance() != this) return;
  Service<CurrentFight>().manager = nullptr;
  Game().IsInFight = false;
}

void FightManager::OnStartGame() {
  if (IsDoomed()) return;
  // Whatever goes wrong with the defenders, the clock must start, or the night would never end.
  for (const BuildPtr& build : Camp().Builds()) {
    // Guarded one by one, so that a building that fails does not keep the others from starting.
    Guarded([&] { BuildHandlerFactory::CreateHandler(build->Kind())->OnFightStart(*build); });
  }
  Guarded([] { SurvivorManager::Instance().StartFight(); });
  StartRoutine(StartGenZombie());
}

void FightManager::Dead(FailEnum type) {
  ++_deadNum;
  _failEnum = type;
  // Does not stop the battle by itself: zombies may still die, but CheckEndGame declares no win
  // while this is set.
  _isLost = true;
}

void FightManager::OnAgainGame() {
  RestoreBuildings();
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) Guarded([&] { RestoreSurvivor(survivor); });
  // Whoever found the house fallen has been waiting for somebody new to come within reach.
  for (const ZombiePtr& zombie : _zombies) {
    zombie->Controller()->Get<ZombieAttackAI>(ZombieKinds::kAttackChild).CheckAttackSoon();
  }
  // Cleared before the check, because the last zombie may have died while the battle stood lost,
  // and no later death would then bring the win.
  _isLost = false;
  CheckEndGame();
}

ZombieList FightManager::Boss() const {
  ZombieList bosses;
  // The flag spares the search when there is no boss. It also covers bosses still arriving, so the
  // list can be empty while the flag is set.
  if (_hasBoss) std::ranges::copy_if(_zombies, std::back_inserter(bosses), &ZombieInst::IsBoss);
  return bosses;
}

void FightManager::NotifyZombieDead(ZombieInst& zombie) {
  // Position and kind are read first, so that nothing after RemoveZombie needs the zombie. The end
  // check comes last because it depends on the removal and on the chests.
  const Vec2 position = zombie.Controller()->Position();
  const bool isBoss = zombie.IsBoss();
  if (isBoss) CountBossDeath(zombie);
  RemoveZombie(zombie);
  if (RollChestDrop(isBoss)) DropChest(position);
  CheckEndGame();
}

void FightManager::CountBossDeath(const ZombieInst& boss) {
  boss.Controller()->Child(ZombieKinds::kBossMarker).SetActive(false);
  AddToTally(Camp().killBossCounter);
  const auto isAnotherBoss = [&](const ZombiePtr& zombie) {
    // The dying boss is still in the list, since RemoveZombie runs after this. If it were counted,
    // _hasBoss would stay set after the last boss.
    return zombie->IsBoss() && zombie.get() != &boss;
  };
  _hasBoss = std::ranges::any_of(_zombies, isAnotherBoss) || std::ranges::any_of(_arriving, isAnotherBoss);
  if (_hasBoss) return;
  // Reached on the death of the last boss. With two bosses, the first death leaves the tactic in
  // place.
  for (const auto& actor : SurvivorManager::Instance().AllSurvivors()) {
    actor->Survivor().RemoveZhanShu(kBossFocusTactic);
  }
}

void FightManager::SetGenZombieFinish() {
  _isGenZombieFinish = true;
  CheckEndGame();
}

void FightManager::CheckEndGame() {
  if (!IsZombieFinish()) return;
  // Sent on each call that finds the zombies finished, so listeners may hear it more than once in
  // a night.
  Game().NotifyZombieFinish();
  // Chests left on the field come before the win: they are allowed to open, and the game does not
  // end in this call.
  if (!_chests.empty()) {
    LetChestsOpen();
  } else if (!_isWon && !_isLost) {
    // Set before EndGame, so that a further call, even one made from its listeners, cannot end the
    // game twice.
    _isWon = true;
    FightData::Instance().FinishDestoryParent().DestroyChildren();
    Game().EndGame();
  }
}

std::vector<HealtherPtr> FightManager::ZombieTargets() const {
  std::vector<HealtherPtr> targets;
  for (const auto& actor : SurvivorManager::Instance().AllSurvivors()) {
    targets.push_back(actor->GetHealther());
  }
  targets.insert(targets.end(), _dummyHealthers.begin(), _dummyHealthers.end());
  return targets;
}

void FightManager::AddDummyHealther(HealtherController& decoy) {
  decoy.InitFight();
  _dummyHealthers.push_back(decoy.GetHealther());
}

void FightManager::NotifyDummyDead(Healther& decoy) {
  if (const HealtherController* controller = decoy.Controller()) controller->Self().Destroy();
  decoy.ClearActor();
  // Comes last, because the list may be the decoy's last owner; `decoy` must not be used after
  // this.
  std::erase(_dummyHealthers, decoy.shared_from_this());
}

void FightManager::AddSurvivorKillCount(std::string_view survivorId) {
  AddToTally(Camp().killZombieCounter);
  ++Game().Tonight().SurvivorIdToStat[survivorId].KillCount;
}

void FightManager::AddZombieStatTotal(std::string_view dataId, int num) {
  Game().Tonight().ZombieIdToStat[dataId].total += num;
}

void FightManager::AddZombieStatDamage(std::string_view dataId, int damage) {
  int& total = Game().Tonight().ZombieIdToStat[dataId].damage;
  // Added up in 64 bits and then held to the range of an int: 2147483000 plus 1000 stays at
  // 2147483647 and does not wrap to a negative number.
  total = SaturateToInt(int64_t{total} + damage);
}

Vec2 FightManager::SamplePosition(Vec2 pos) { return GameUtils::SamplePosition(pos); }

Vec2 FightManager::RandomPosInScreen() { return SamplePosition(MyUtil::RandomPosInRect(Camera::View())); }

}  // namespace velkaro
