/*
 * Works through two hooks of a fighter's hits: one may mark an incoming blow as blocked, the other
 * puts a timed effect on whoever the fighter has hurt. The effect's interceptor then lowers the
 * victim's defence and switches its mark on and off.
 */
#include "combat/skills/jin_zhan_skill_handler.h"

#include "combat/healther_controller.h"
#include "engine/core/clock.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

constexpr int kBlockPercent = 51;
constexpr std::string_view kArmourBreak = "jzpf";
constexpr float kArmourBreakSeconds = 3;
constexpr float kArmourBreakShare = 0.5f;

void ShowMark(const HealtherController& unit, bool show) {
  if (const Ref<Object> mark = unit.Find("PoFang")) mark->SetActive(show);
}

}  // namespace

void PoFangEffectInterceptor::OnEffect(const EffectTag&, HealtherController& unit) { ShowMark(unit, true); }

void PoFangEffectInterceptor::OnRemoveEffect(const EffectTag&, HealtherController& unit) {
  ShowMark(unit, false);
}

void PoFangEffectInterceptor::OnModifyDefense(const EffectTag&, HealtherController&, FloatNumeric& defense) {
  defense.AddShare(-kArmourBreakShare);
}

// The ticks differ at every reading, so fighters who are armed together do not block in unison.
JinZhanSkillHandler::JinZhanSkillHandler() : _random(Clock().Ticks()) {}

void JinZhanSkillHandler::OnDamage(DamageContext& hit) {
  // Rolls of 0 to 50 block, higher ones do not. Other kinds of attack draw no number at all.
  if (hit.isNormalAttack && _random.Range(0, 100) < kBlockPercent) hit.IsGeDang = true;
}

void JinZhanSkillHandler::OnCauseDamageAfter(DamageContext& hit, int /*damage*/) {
  if (HealtherController* victim = hit.ToHealtherController()) {
    // One interceptor serves all victims of this fighter, which works because its hooks are handed
    // the unit and it adds no fields.
    victim->AddEffect(kArmourBreak, kArmourBreakSeconds, {_effectInterceptor});
  }
}

}  // namespace velkaro
