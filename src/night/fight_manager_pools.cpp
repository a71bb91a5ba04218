/*
 * Turns zombie data into objects on the field and takes them back again. Scheduled batches and
 * extra calls meet in one routine, which places each zombie on a pooled object, waits for leftover
 * behaviours to go, and adds fresh ones. Until the whole batch is through, its zombies stand in
 * the arriving list, which keeps the night from counting as finished. Taking and releasing find
 * the pool by the same data id.
 */
#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "combat/visuals/healther_bar.h"
#include "config/tables.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "night/fight_manager.h"
#include "night/zombies/zombie_attack_ai.h"
#include "night/zombies/zombie_controller.h"
#include "night/zombies/zombie_kinds.h"
#include "night/zombies/zombie_move.h"
#include "night/zombies/zombie_prey.h"
#include "rules/my_util.h"

namespace velkaro {
namespace {

constexpr float kSpawnRingWidth = 1;

// Each of the four strips around the view is equally likely whatever its length, so a short side
// gets more zombies for its length than a long one. The strips run the full outer length, so each
// corner belongs to two of them.
Vec2 RandomPosInSpawnRing() {
  const Rect inner = Camera::View();
  const Rect outer = inner.Grown(kSpawnRingWidth);
  const Rect top{{outer.min.x, inner.max.y}, outer.max};
  const Rect left{outer.min, {inner.min.x, outer.max.y}};
  const Rect bottom{outer.min, {outer.max.x, inner.min.y}};
  const Rect right{{inner.max.x, outer.min.y}, outer.max};
  const std::array sides{top, left, bottom, right};
  return MyUtil::RandomPosInRect(Random().Pick(sides));
}

// The object may have been a boss or shrunk in its last life.
void ResetLook(Object& object, const ZombieInst& zombie) {
  object.SetName(fmt::format("zombie-{}-{}", zombie.DataId(), zombie.Id()));
  object.Get<Label>("ID").SetText(zombie.DataId());
  // Done before the scale is set, as a tween left running on the object could overwrite it.
  KillTweens(object);
  object.SetScale(zombie.IsBoss() ? ZombieKinds::kBossScale : 1);
  object.Child(ZombieKinds::kBossMarker).SetActive(zombie.IsBoss());
  // A horde of full bars would hide the fight, so the others show theirs only when they are hurt.
  object.Get<HealtherBar>("HealthBar").SetAlpha(zombie.IsBoss() ? 1 : 0);
  // A boss's arms grow with it, but not how far it spits.
  const bool keepsReach = zombie.IsBoss() && zombie.IsRemoteAttack();
  // Scales multiply from parent to child: if the boss scale were 2, the child would get 0.5 and
  // end up at 1.
  object.Child(ZombieKinds::kAttackChild).SetScale(keepsReach ? 1 / ZombieKinds::kBossScale : 1);
}

}  // namespace

void FightManager::GenZombie(std::string_view dataId, int num, bool isBoss, ZombieCreatorPtr creator) {
  const cfg::Zombie& kind = Tables().TbZombie[dataId];
  ZombieList zombies;
  for (int i = 0; i < num; ++i) {
    zombies.push_back(std::make_shared<ZombieInst>(kind, Camp().ZombieLevel(), isBoss));
  }
  // Counted before anything is placed, so a zombie whose setup fails is still in the total.
  AddZombieStatTotal(dataId, num);
  StartRoutine(CreateZombieComponents(std::move(zombies), std::move(creator)));
}

Routine FightManager::CreateZombieComponents(ZombieList zombies, ZombieCreatorPtr creator) {
  if (!creator) creator = std::make_shared<EmptyZombieCreator>();
  // The whole batch is entered before the first wait. Otherwise the field could look empty between
  // two zombies and the night could end early.
  _arriving.insert(_arriving.end(), zombies.begin(), zombies.end());
  for (const ZombiePtr& zombie : zombies) {
    // One zombie that cannot be made must not keep the night from ending.
    Ref<Object> object;
    Guarded([&] { object = PlaceZombie(*zombie, *creator); });
    if (!object) continue;
    // The behaviours of a zombie that has just died stay on its object until the frame ends.
    while (object->Has<ZombieController>()) {
      // Hidden while it waits, since it already stands at its start; SetUpZombie shows it again.
      // The rest of the batch waits along with it.
      object->SetActive(false);
      co_await NextFrame();
    }
    Guarded([&] { SetUpZombie(*object, zombie, *creator); });
  }
  for (const ZombiePtr& zombie : zombies) {
    // RemoveZombie may have struck a zombie off during a wait, and then it must not join the
    // living. One without a controller failed its setup and is dropped here.
    const bool wasRemoved = std::erase(_arriving, zombie) == 0;
    if (!wasRemoved && zombie->Controller()) _zombies.push_back(zombie);
  }
  // If nobody in the batch made it, no death will follow to start this check.
  CheckEndGame();
}

Object& FightManager::PlaceZombie(ZombieInst& zombie, IZombieCreator& creator) {
  RollIgnoredSurvivors(zombie);
  const Vec2 start = RandomPosInSpawnRing();
  Object& object = PoolOf(zombie.DataId()).Take(Self(), start);
  // A creator that returns true has placed the object itself; otherwise the point in the ring
  // stands.
  if (!creator.OnSetPosition(object)) object.SetLocalPosition(start);
  ResetLook(object, zombie);
  return object;
}

void FightManager::RollIgnoredSurvivors(ZombieInst& zombie) {
  for (const SurvivorPtr& survivor : _shengHua8Survivors) {
    // Rolled once for each zombie and survivor, and the outcome stays with the zombie. A dead
    // survivor uses up no draw from this stream.
    if (!survivor->IsDead() && _shengHua8Random.Value() <= survivor->ShengHua().LevelParam()) {
      zombie.IgnoreTargetIds.push_back(survivor->Id());
    }
  }
}

void FightManager::SetUpZombie(Object& object, const ZombiePtr& zombie, IZombieCreator& creator) {
  object.SetActive(true);
  auto& controller = object.Add<ZombieController>();
  controller.SetHealther(zombie);
  auto& move = object.Add<ZombieMove>(Get<ZombiePrey>());
  if (ZombieKinds::Lurches(zombie->DataId())) move.SetMoveByEvent();
  move.Init();
  object.Child(ZombieKinds::kAttackChild).Add<ZombieAttackAI>();

  // The creator's two hooks lie on either side of InitFight. The first comes after the clearing,
  // so what it sets is not cleared again here.
  controller.ClearFightStatus();
  creator.OnPreInit(controller);
  controller.InitFight();
  creator.OnInit(controller);
  // Listeners get a zombie that is set up but still in the arriving list, so Zombies() does not
  // hold it yet.
  Game().NotifyNightNewHealther(*zombie);
}

// A kind without a template of its own gets a separate pool of plain zombies under its own id, so
// the template is looked up once per kind. Adding to a std::map leaves references to other pools
// valid.
ObjectPool& FightManager::PoolOf(const std::string& dataId) {
  if (const auto pool = _zombieObjectPool.find(dataId); pool != _zombieObjectPool.end()) return pool->second;
  std::string path = ZombieKinds::TemplatePath(dataId);
  if (!Template::Exists(path)) path = ZombieKinds::TemplatePath(kPlainZombie.Key());
  return _zombieObjectPool.emplace(dataId, ObjectPool(Template::Load(path))).first->second;
}

void FightManager::RemoveZombie(ZombieInst& zombie) {
  // The lists may hold the last owners, so this pointer keeps the zombie alive until the end of
  // the method.
  const auto kept = std::static_pointer_cast<ZombieInst>(zombie.shared_from_this());
  std::erase(_zombies, kept);
  std::erase(_arriving, kept);

  HealtherController* controller = zombie.Controller();
  const auto pool = _zombieObjectPool.find(zombie.DataId());
  if (controller && pool != _zombieObjectPool.end()) {
    // The behaviours come off before the object returns to its pool, because SetUpZombie adds new
    // ones for the next life.
    controller->ClearFightStatus();
    if (HealtherAttackAI* attack = controller->AttackAI()) attack->Remove();
    if (HealtherMove* move = controller->Move()) {
      move->StopMove();
      move->Remove();
    }
    controller->Remove();
    pool->second.Release(controller->Self());
  }
  zombie.ClearActor();
}

}  // namespace velkaro
