/*
 * Keeps a list of the units inside a zombie's trigger collider and turns a ready attack into a
 * shot, an area blow or a strike. Units coming and going, the start and the end of a cooldown all
 * lead to CheckAttack, which picks a target by the kind's preference; OnAttack then plays the
 * animation and branches by attack type. Each branch starts the cooldown itself. Damage may wait
 * for an animation event, so a single target is checked again before it is hit.
 */
#include "night/zombies/zombie_attack_ai.h"

#include <algorithm>
#include <limits>

#include "app/audio_manager.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "combat/healther_move.h"
#include "combat/layers.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/template.h"
#include "night/field/fight_data.h"
#include "night/weapon_bullet.h"
#include "night/zombies/zombie_inst.h"
#include "night/zombies/zombie_kinds.h"
#include "rules/game_utils.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {
namespace {

// Two keys, so that the end of a swing does not lift the stop that an area effect holds, nor the
// other way round.
constexpr std::string_view kSwingStop = "atk";
constexpr std::string_view kAreaEffectStop = "skill";
constexpr size_t kMostHitByOneBlow = 50;
constexpr Vec2 kAtTheFeet{0, -0.5f};
constexpr LayerMask kDefenderLayers = kPlayerLayer | kDummyLayer | kObstacleLayer;

bool IsAnybody(const Healther&) { return true; }
bool IsPerson(const Healther& unit) { return unit.Is<HealtherSurvivorProtocol>(); }
bool IsBuilding(const Healther& unit) { return unit.IsBuild(); }

bool IsBrawler(const Healther& unit) {
  // Null for a unit without a zombie row, which is then no brawler.
  const cfg::Zombie* kind = unit.ZombieData();
  return kind && kind->Id == ZombieKinds::kBrawler;
}

}  // namespace

ZombieInst& ZombieAttackAI::Zombie() const { return static_cast<ZombieInst&>(*GetHealther()); }

void ZombieAttackAI::Init() {
  HealtherAttackAI::Init();
  // Shoot, HitArea and Strike each call StartAttackCd, because only Strike has to add the length
  // of its swing.
  _isManualAttackCd = true;
  // A kind that fights by skills alone has its trigger switched off, so nobody enters its target
  // list.
  Get<Collider>().SetEnabled(Zombie().AttackType() != ZombieAttackKind::kSkillOnly);
}

void ZombieAttackAI::OnTriggerEnter(Collider& other) {
  const HealtherController* controller = HealtherController::Of(other);
  if (!controller) return;
  const HealtherPtr& unit = controller->GetHealther();
  // For attacks the ignore list is asked only here, as a unit enters; ChooseTarget does not ask
  // again. Brawlers do not take each other as targets.
  if (Zombie().IsIgnoreTarget(unit->Id()) || (IsBrawler(*unit) && IsBrawler(Zombie()))) return;
  AddTarget(unit);
  CheckAttack();
}

void ZombieAttackAI::OnTriggerExit(Collider& other) {
  const HealtherController* controller = HealtherController::Of(other);
  if (!controller || !RemoveTarget(controller->GetHealther())) return;
  // Whoever left may have been all that held a ready attack back. A unit can leave in the middle of the hit
  // that fells it, or of the scene's end, so the look comes afterwards.
  CheckAttackSoon();
}

void ZombieAttackAI::CheckAttack() {
  if (_isAttackReady && !IsDoomed()) Attack(ChooseTarget());
}

bool ZombieAttackAI::HasSurvivor() const {
  return std::ranges::any_of(Targets(), [](const HealtherPtr& unit) { return IsPerson(*unit); });
}

HealtherPtr ZombieAttackAI::HouseTarget() const {
  const auto building = std::ranges::find_if(Targets(), &Healther::IsBuild);
  return building == Targets().end() ? nullptr : *building;
}

// People first and people only are alike here: both turn to anybody when no person is in reach.
// HasSurvivor also counts a person who is out of the fight, so with one of those and a building in
// reach the filter is IsPerson, the result is null, and the building is spared until that person
// leaves.
HealtherPtr ZombieAttackAI::ChooseTarget() const {
  switch (Zombie().AttackTargetType()) {
    case ZombiePreference::kNearest: return NearestFighting(IsAnybody);
    case ZombiePreference::kPeopleFirst:
    case ZombiePreference::kPeopleOnly: return NearestFighting(HasSurvivor() ? IsPerson : IsAnybody);
    case ZombiePreference::kBuildingsFirst:
      if (HealtherPtr building = HouseTarget()) return building;
      return NearestFighting(IsAnybody);
    case ZombiePreference::kBuildingsOnly: return NearestFighting(IsBuilding);
  }
  // Reached when the table holds a number outside the enumeration, since the preference is cast
  // from it unchecked.
  return nullptr;
}

HealtherPtr ZombieAttackAI::NearestFighting(Filter suits) const {
  return GameUtils::FindMinDistance(
      Targets(), Self().Position(), [](const HealtherPtr& unit) { return unit->Controller()->Position(); },
      [&](const HealtherPtr& unit) { return unit->HasTransform() && unit->CheckIsFight() && suits(*unit); });
}

void ZombieAttackAI::OnAttack(const HealtherPtr& target) {
  HealtherAttackAI::OnAttack(target);
  const AnimationEntryPtr swing = PlayAttackAnim(_healtherController->AttackAnim());
  if (const std::string& sound = Zombie().ZombieData()->AttackAudio; !sound.empty()) {
    PlayAudioEffect(AudioId(sound));
  }
  // The order leaves Strike for everything that is neither projectile nor area, unknown numbers
  // included.
  if (Zombie().IsRemoteAttack()) {
    Shoot(target, swing.get());
  } else if (Zombie().AttackType() == ZombieAttackKind::kArea) {
    HitArea(swing.get());
  } else {
    Strike(target, swing.get());
  }
}

void ZombieAttackAI::Shoot(const HealtherPtr& target, AnimationEntry* swing) {
  // Started before the template is looked for, so a kind without a bullet still waits out its
  // cooldown.
  StartAttackCd();
  const std::string bulletPath = ZombieKinds::TemplatePath(Zombie().DataId(), "Bullet");
  if (!Template::Exists(bulletPath)) return;
  // A hothead fires as the swing begins and needs no animation for it. The others fire at the
  // swing's event, and without a swing not at all.
  if (Zombie().DataId() == ZombieKinds::kHothead) {
    Fire(bulletPath, target);
  } else if (swing) {
    swing->OnEvent.Connect(this, [this, bulletPath, target] { Fire(bulletPath, target); });
  }
}

void ZombieAttackAI::Fire(const std::string& bulletPath, const HealtherPtr& target) {
  HealtherController* victim = target->Controller();
  // The target may have lost its controller between the start of the swing and its event.
  if (!victim) return;
  const float speed = GameUtils::ConvertPxToUnit(static_cast<float>(Zombie().FlySpeed()));
  WeaponBullet::Create(Template::Load(bulletPath), Self().Position())
      .SetFromTo(GetHealther(), target, speed, nullptr);
  // Skills hear of the shot as it leaves, not when it lands.
  TellSkills(*victim);
}

void ZombieAttackAI::HitArea(AnimationEntry* swing) {
  StartAttackCd();
  // Read once as the blow begins; a blow that waits for the event keeps this radius.
  const float radius = Get<Collider>().Radius();
  const std::string effectPath = ZombieKinds::TemplatePath(Zombie().DataId(), "Range");
  // A kind with an effect template hurts everybody in the circle at once, without a limit. One
  // without it waits for the event of its swing and hits at most 50.
  if (Template::Exists(effectPath)) {
    ShowAreaEffect(effectPath, radius);
    HitAllWithin(radius, std::numeric_limits<size_t>::max());
  } else if (swing) {
    swing->OnEvent.Connect(this, [this, radius] { HitAllWithin(radius, kMostHitByOneBlow); });
  }
}

void ZombieAttackAI::ShowAreaEffect(const std::string& path, float radius) {
  Object& effect = Instantiate(path, FightData::Instance().Self());
  _healtherController->SetEffectObjectParent(effect);
  effect.SetLocalPosition(kAtTheFeet);
  effect.SetScale(radius);
  // The zombie stands still until the effect's animation completes, which also destroys the
  // effect.
  _healtherController->SetStopMove(kAreaEffectStop, true);
  effect.Get<Skeleton>().Current()->OnComplete.Connect(this, [this, played = Ref(effect)] {
    _healtherController->SetStopMove(kAreaEffectStop, false);
    played->Destroy();
  });
}

void ZombieAttackAI::HitAllWithin(float radius, size_t limit) {
  auto victims = GameUtils::UnitsInCircle(Self().Position(), radius, kDefenderLayers);
  // With 60 found and a limit of 50, the last 10 of the query's order go unhurt. Neither the
  // target list nor the ignore list is asked, only the layers.
  if (victims.size() > limit) victims.resize(limit);
  for (const Ref<HealtherController>& victim : victims) Hit(*victim);
}

void ZombieAttackAI::Strike(const HealtherPtr& target, AnimationEntry* swing) {
  // The swing is added so that the pause counts from its end: a cooldown of 1.5 and a swing of 0.8
  // make 2.3.
  StartAttackCd(swing ? AttackCdTime() + swing->Length() : 0);
  if (swing) StandStillDuring(*swing);
  // A listed kind hurts at its animation's event; without a swing there is no event to wait for,
  // so it hits at once like the rest.
  if (swing && ZombieKinds::HitsOnEvent(Zombie().DataId())) {
    swing->OnEvent.Connect(this, [this, target] { TriggerDamage(target); });
  } else {
    TriggerDamage(target);
  }
}

void ZombieAttackAI::StandStillDuring(AnimationEntry& swing) {
  _healtherController->SetStopMove(kSwingStop, true, swing.Length());
  const Action walkOn(_healtherController, [controller = _healtherController] {
    // One swing ends in up to three ways, and only the first counts.
    if (controller->Move()->StopKeys().contains(kSwingStop)) controller->SetStopMove(kSwingStop, false);
  });
  swing.OnComplete.Connect(walkOn);
  swing.OnInterrupt.Connect(walkOn);
  swing.OnEnd.Connect(walkOn);
}

void ZombieAttackAI::TriggerDamage(const HealtherPtr& target) {
  // A blow at an event may come after the target has left the scene, and then there is no
  // controller to hit.
  if (target->HasTransform()) Hit(*target->Controller());
}

void ZombieAttackAI::Hit(HealtherController& victim) {
  // The attack value is read as the blow lands, not as the swing starts, and the damage comes
  // before the skills are told.
  victim.OnDamage(GetHealther(), Zombie().FinalAttack());
  TellSkills(victim);
}

void ZombieAttackAI::TellSkills(HealtherController& target) {
  for (const auto& skill : _healtherController->SkillHandlers())
    skill->OnAttack(*_healtherController, target);
}

}  // namespace velkaro
