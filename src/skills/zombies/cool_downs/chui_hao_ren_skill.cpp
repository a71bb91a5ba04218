/*
 * Hastens the zombies around the bugler each time its cool-down skill fires. The skill only starts
 * the animation and the sound; the haste is given out later, by the animation's event, to whoever
 * is in the circle at that moment.
 */
#include "skills/zombies/cool_downs/chui_hao_ren_skill.h"

#include "combat/effects/stat_modifiers.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "rules/table_helper.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr std::string_view kHasteKey = "zs27";
constexpr size_t kMostHastened = 50;

}  // namespace

void ChuiHaoRenSkillHandler::OnInit(HealtherController& zombie) {
  zombie.AddEffectComponent<ChuiHaoRenSkillComponent>().Set(zombie, _zombieData,
                                                            ParseFloat(_zombieData.SkillParam2));
}

bool ChuiHaoRenSkillComponent::OnTriggerSkill() {
  // No animation means no event to wait for, so neither sound nor haste follows.
  if (const AnimationEntryPtr call = Perform(*_healtherController, kSkillAnim)) {
    PlaySkillAudio(*_zombieData);
    call->OnEvent.Connect(this, &ChuiHaoRenSkillComponent::AddBuff);
  }
  return true;
}

void ChuiHaoRenSkillComponent::AddBuff() {
  const float radius = TableHelper::ParamPxToFloatUnit(_zombieData->SkillParam3);
  auto hearers = GameUtils::UnitsInCircle(_healtherController->Position(), radius, kZombieLayer);
  // The cut keeps the first 50 in the order the query gave them. The dead are passed over only
  // afterwards, so they count towards the 50.
  if (hearers.size() > kMostHastened) hearers.resize(kMostHastened);

  // One modifier object serves all the hearers of a call.
  const auto haste = std::make_shared<EffectSpeedAddModifier>(ParseFloat(_zombieData->SkillParam0));
  for (const Ref<HealtherController>& hearer : hearers) {
    Healther& zombie = *hearer->GetHealther();
    if (!zombie.IsDead()) zombie.AddEffectModifier(kHasteKey, haste, ParseFloat(_zombieData->SkillParam1));
  }
}

}  // namespace velkaro
