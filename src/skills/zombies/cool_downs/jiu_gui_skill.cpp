/*
 * Lets the drunkard leave a puddle that slows the units inside it. The cool-down skill plays the
 * vomiting, whose event creates the puddle under the drunkard's position. From there the puddle
 * runs by itself: it times its own animations and end, keeps a list of the units within, and takes
 * its effects off them when they leave or when it is destroyed.
 */
#include "skills/zombies/cool_downs/jiu_gui_skill.h"

#include <algorithm>

#include "combat/effects/stat_modifiers.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "night/field/fight_data.h"
#include "rules/table_helper.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr std::string_view kVomitAnim = "skil";
constexpr std::string_view kPuddleTemplate = "Prefabs/Game/Zombie/Zombie7OuTuRegion";
constexpr std::string_view kSpreadAnim = "呕吐物";
constexpr std::string_view kLieAnim = "呕吐物维持状态";
constexpr std::string_view kDryUpAnim = "呕吐物消失";
constexpr std::string_view kSlowKey = "jg";
constexpr float kDrawnWidth = 0.73f;

}  // namespace

void JiuGuiSkillHandler::OnInit(HealtherController& zombie) {
  zombie.AddEffectComponent<JiuGuiSkillComponent>().Set(zombie, _zombieData,
                                                        ParseFloat(_zombieData.SkillParam2));
}

bool JiuGuiSkillComponent::OnTriggerSkill() {
  PlaySkillAudio(*_zombieData);
  if (const AnimationEntryPtr vomit = Perform(*_healtherController, kVomitAnim)) {
    vomit->OnEvent.Connect(this, &JiuGuiSkillComponent::MakePuddle);
  }
  return true;
}

void JiuGuiSkillComponent::MakePuddle() {
  // The puddle hangs under the fight's object and not under the drunkard, so it is not removed
  // along with its maker.
  Object& puddle = Instantiate(kPuddleTemplate, FightData::Instance().Self());
  puddle.SetPosition(_healtherController->Position());
  puddle.Add<JiuGuiOuTuRegionComponent>().Set(*_healtherController);
}

void JiuGuiOuTuRegionComponent::Set(const HealtherController& drunkard) {
  const cfg::Zombie& row = *drunkard.GetHealther()->ZombieData();
  // The id is copied because the statuses must be taken off by it later, when the drunkard may be
  // gone.
  _drunkardId = drunkard.GetHealther()->Id();
  _targetMoveSpeedPercent = ParseFloat(row.SkillParam0);
  // The art is 0.73 wide at scale 1, so a width of 1.46 from the table gives a scale of 2.
  Self().SetScale(TableHelper::ParamPxToFloatUnit(row.SkillParam3) / kDrawnWidth);

  auto& skin = Get<Skeleton>("Skin");
  // It catches units by their middles, but is seen under their feet.
  skin.Self().SetPosition(Self().Position() + kFeet);
  skin.Play(kSpreadAnim);
  skin.Queue(kLieAnim, true);

  const float life = ParseFloat(row.SkillParam1);
  // Drying up starts early enough to finish as the puddle goes: with a life of 5 seconds and an
  // animation of 0.5, it starts at 4.5. The life in the table must therefore be longer than that
  // animation.
  After(life - skin.AnimationLength(kDryUpAnim), &JiuGuiOuTuRegionComponent::PlayDisappare);
  Self().DestroyAfter(life);
}

void JiuGuiOuTuRegionComponent::PlayDisappare() { Get<Skeleton>("Skin").Play(kDryUpAnim); }

void JiuGuiOuTuRegionComponent::OnTriggerEnter(Collider& other) {
  HealtherController* unit = HealtherController::Of(other);
  if (!unit || !unit->GetHealther()) return;
  // Each unit slowed is noted here, since the list is what OnTriggerExit and OnDestroy go by to
  // undo the slow.
  _targetControllers.emplace_back(unit);
  Healther& wader = *unit->GetHealther();
  wader.AddEffectModifier(kSlowKey, std::make_shared<EffectSpeedModifier>(_targetMoveSpeedPercent));
  wader.AddFightStatus(EffectFightStatusEnum::JianSu, _drunkardId);
}

void JiuGuiOuTuRegionComponent::OnTriggerExit(Collider& other) {
  HealtherController* unit = HealtherController::Of(other);
  const auto entry = std::ranges::find(_targetControllers, unit, &Ref<HealtherController>::Get);
  // The null test matters even after a match, as a null unit could equal an entry whose figure is
  // gone.
  if (!unit || entry == _targetControllers.end()) return;
  _targetControllers.erase(entry);
  RemoveEffect(*unit);
}

void JiuGuiOuTuRegionComponent::OnDestroy() {
  // Units still inside at the end are freed here. The list is emptied before the loop, so an exit
  // that arrives meanwhile finds no entry and removes nothing twice.
  for (const Ref<HealtherController>& unit : std::exchange(_targetControllers, {})) {
    if (unit) RemoveEffect(*unit);
  }
}

void JiuGuiOuTuRegionComponent::RemoveEffect(HealtherController& unit) const {
  // While the whole scene is being torn down, the units may be going too, and there is nothing
  // left to restore.
  if (Scene().IsTearingDown()) return;
  unit.GetHealther()->RemoveEffectModifier(kSlowKey);
  unit.GetHealther()->RemoveFightStatus(EffectFightStatusEnum::JianSu, _drunkardId);
}

}  // namespace velkaro
