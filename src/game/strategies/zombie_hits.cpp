/*
 * Ties seventeen zombie ids to their skill handler types in HealtherSkillFactory, the same factory
 * that RegisterZombieAbilities fills. Eight of the ids come from ZombieKinds and the other nine
 * are defined here.
 */
#include "game/strategies/zombie_hits.h"

#include "night/zombies/zombie_kinds.h"
#include "rules/healther_skill_factory.h"
#include "skills/zombies/grabs/bao_shi_zhe_skill.h"
#include "skills/zombies/grabs/change_she_skill.h"
#include "skills/zombies/grabs/zhang_yu_skill.h"
#include "skills/zombies/grabs/zombie29_skill.h"
#include "skills/zombies/hits/bao_zao_ge_skill_handler.h"
#include "skills/zombies/hits/drain_skill_handlers.h"
#include "skills/zombies/hits/du_ye_skill_handler.h"
#include "skills/zombies/hits/fu_rou_tou_shou_skill_handler.h"
#include "skills/zombies/hits/huo_bao_skill_handler.h"
#include "skills/zombies/hits/liu_xue_skill_handler.h"
#include "skills/zombies/hits/resistance_skill_handlers.h"
#include "skills/zombies/hits/tony_skill_handler.h"
#include "skills/zombies/hits/zombie28_skill_handler.h"

namespace velkaro {
namespace {

// These are text keys like those in the abilities' list, and none of them occurs among the ids
// defined there. Keep it so when adding one, since both lists feed one factory.
constexpr ZombieId kSlasher{"2"};
constexpr ZombieId kTyreMan{"5"};
constexpr ZombieId kAdder{"16"};
constexpr ZombieId kCarrionPitcher{"17"};
constexpr ZombieId kOctopus{"21"};
constexpr ZombieId kScreamingChicken{"23"};
constexpr ZombieId kSledge{"24"};
constexpr ZombieId kLiveWire{"28"};
constexpr ZombieId kPuzzler{"29"};

}  // namespace

void RegisterZombieHitSkills() {
  using HealtherSkillFactory::RegisterZombie;
  RegisterZombie<LiuXueSkillHandler>(kSlasher);
  // Two handlers reduce damage: the remote one goes to ZombieKinds::kRoadblock, the JinZhan one to
  // kTyreMan below. Both are registered in the same form, so swapping them would still compile.
  RegisterZombie<ReduceRemoteDamageSkillHandler>(ZombieKinds::kRoadblock);
  RegisterZombie<HuoBaoSkillHandler>(ZombieKinds::kHothead);
  RegisterZombie<ReduceJinZhanDamageSkillHandler>(kTyreMan);
  RegisterZombie<ChangeSheSkillHandler>(ZombieKinds::kIceCreamMan);
  RegisterZombie<TonySkillHandler>(ZombieKinds::kBarber);
  RegisterZombie<BaoShiZheSkillHandler>(ZombieKinds::kGlutton);
  RegisterZombie<DuYeSkillHandler>(kAdder);
  RegisterZombie<FuRouTouShouSkillHandler>(kCarrionPitcher);
  RegisterZombie<DaTouGuaiSkillHandler>(ZombieKinds::kBighead);
  RegisterZombie<ZhangYuSkillHandler>(kOctopus);
  RegisterZombie<ShaRenFengSkillHandler>(ZombieKinds::kKillerBee);
  RegisterZombie<JianJiaoJiSkillHandler>(kScreamingChicken);
  RegisterZombie<ChuiGeSkillHandler>(kSledge);
  RegisterZombie<BaoZaoGeSkillHandler>(ZombieKinds::kBrawler);
  // This handler and the next are named by number, and the numbers agree with the ids: "28" for
  // kLiveWire and "29" for kPuzzler.
  RegisterZombie<Zombie28SkillHandler>(kLiveWire);
  RegisterZombie<Zombie29SkillHandler>(kPuzzler);
}

}  // namespace velkaro
