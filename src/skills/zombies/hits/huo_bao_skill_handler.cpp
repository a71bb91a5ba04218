/*
 * Makes a zombie stronger with the hits it takes. OnDamage counts them in the zombie's user data,
 * and the attack and defence hooks read that count through Angered.
 */
#include "skills/zombies/hits/huo_bao_skill_handler.h"

#include "combat/healther_controller.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

constexpr std::string_view kHitsTaken = "hb";
constexpr std::string_view kFumeAnim = "buff";
constexpr float kSharePerHit = 0.01f;

float Angered(const HealtherController& zombie, float value) {
  // Grows in a straight line from the value passed in, without compounding: 25 hits turn 40 into
  // 40 + 25 * 40 * 0.01 = 50.
  return value + static_cast<float>(zombie.UserDataInt(kHitsTaken)) * value * kSharePerHit;
}

}  // namespace

void HuoBaoSkillHandler::OnDamage(DamageContext& hit) {
  HealtherController* zombie = hit.ToHealtherController();
  if (!zombie) return;
  zombie->AddUserDataInt(kHitsTaken, 1);
  zombie->PlayTempAnim(kFumeAnim);
}

float HuoBaoSkillHandler::OnModifyAttack(HealtherController& zombie, float attack) {
  return Angered(zombie, attack);
}

float HuoBaoSkillHandler::OnModifyDefense(HealtherController& zombie, float defense) {
  return Angered(zombie, defense);
}

}  // namespace velkaro
