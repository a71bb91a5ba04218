/*
 * Ties twelve zombie ids to their skill handler types in HealtherSkillFactory. Five of the ids
 * come from ZombieKinds and the other seven are defined here.
 */
#include "game/strategies/zombie_abilities.h"

#include "night/zombies/zombie_kinds.h"
#include "rules/healther_skill_factory.h"
#include "skills/zombies/charges/shi_ke_lang_skill.h"
#include "skills/zombies/charges/si_wang_wu_ya_skill.h"
#include "skills/zombies/charges/xue_xing_ma_li_skill.h"
#include "skills/zombies/cool_downs/chui_hao_ren_skill.h"
#include "skills/zombies/cool_downs/jiu_gui_skill.h"
#include "skills/zombies/cool_downs/ping_tou_ge_skill.h"
#include "skills/zombies/cool_downs/zhu_zhi_yi_shi_skill.h"
#include "skills/zombies/spawns/da_qiang_skill.h"
#include "skills/zombies/spawns/pang_pang_skill.h"
#include "skills/zombies/spawns/rou_liu_skill.h"
#include "skills/zombies/spawns/sheng_hua_bao_lang_skill.h"
#include "skills/zombies/spawns/zombie30_skill.h"

namespace velkaro {
namespace {

// The ids are text, so they are keys to match and not numbers to reckon with. A wrong one still
// compiles, and ties the skill to another zombie or to none.
constexpr ZombieId kDungBeetle{"10"};
constexpr ZombieId kCrowOfDeath{"11"};
constexpr ZombieId kPhysician{"19"};
constexpr ZombieId kChangeling{"20"};
constexpr ZombieId kBigRoach{"26"};
constexpr ZombieId kBugler{"27"};
constexpr ZombieId kThreeHearts{"30"};

}  // namespace

// The handler type is the template argument, so a new skill of this sort needs its header and one
// line here. The compiler does not notice a line that is left out.
void RegisterZombieAbilities() {
  using HealtherSkillFactory::RegisterZombie;
  RegisterZombie<JiuGuiSkillHandler>(ZombieKinds::kDrunkard);
  RegisterZombie<ShiKeLangSkillHandler>(kDungBeetle);
  RegisterZombie<SiWangWuYaSkillHandler>(kCrowOfDeath);
  RegisterZombie<PangPangSkillHandler>(ZombieKinds::kGasbag);
  RegisterZombie<RouLiuSkillHandler>(ZombieKinds::kLump);
  RegisterZombie<XueXingMaLiSkillHandler>(ZombieKinds::kBloodyMary);
  RegisterZombie<PingTouGeSkillHandler>(ZombieKinds::kHoneyBadger);
  RegisterZombie<ZhuZhiYiShiSkillHandler>(kPhysician);
  RegisterZombie<ShengHuaBaoLangSkillHandler>(kChangeling);
  RegisterZombie<DaQiangSkillHandler>(kBigRoach);
  RegisterZombie<ChuiHaoRenSkillHandler>(kBugler);
  // kThreeHearts is id "30", the number in its handler's name.
  RegisterZombie<Zombie30SkillHandler>(kThreeHearts);
}

}  // namespace velkaro
