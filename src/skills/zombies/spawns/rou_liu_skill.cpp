/*
 * An event in the death animation calls up SkillParam0 plain zombies around the spot. One creator
 * places them all and remembers whether the right side is taken.
 */
#include "skills/zombies/spawns/rou_liu_skill.h"

#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "night/fight_manager.h"
#include "rules/ids.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr Vec2 kBeside{0.5f, 0};

}  // namespace

void RouLiuSkillHandler::OnDeadAnimEvent(HealtherController& zombie, std::string_view) {
  PlaySkillAudio(_zombieData);
  Fight().GenZombie(kPlainZombie.Key(), ParseInt(_zombieData.SkillParam0), false,
                    std::make_shared<RouLiuZombieCreator>(zombie.Position()));
}

bool RouLiuZombieCreator::OnSetPosition(Object& zombie) {
  // Around x = 4, the first comes up at 4.5 and those after it at 3.5.
  zombie.SetPosition(_isLeft ? _center - kBeside : _center + kBeside);
  _isLeft = true;
  return true;
}

void RouLiuZombieCreator::OnInit(HealtherController& zombie) { zombie.DrillOut(); }

}  // namespace velkaro
