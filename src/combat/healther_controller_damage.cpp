// The way of every hit in the night, and the other changes of health.
#include <algorithm>

#include "camp/survivors/survivor_inst.h"
#include "combat/healther_controller.h"
#include "combat/visuals/damage_text.h"
#include "combat/visuals/healther_bar.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "engine/render/sprite.h"
#include "night/fight_manager.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {
namespace {

// Alpha 0x90 is 144 of 255, about 0.56, so the skin is tinted rather than painted over.
constexpr Color kSkinFlash = Color::Rgb(0xFF1F1F, 0x90 / 255.0f);
constexpr Color kSpriteFlash = Color::Rgb(0xFF0000);
constexpr float kFlashSeconds = 0.2f;
constexpr TextId kMissWord{"night.miss"};

// An attacker that has died or left the scene has no say in its hit any more.
HealtherController* LiveAttacker(const DamageContext& hit) {
  return hit.from && hit.from->HasTransform() ? hit.from->Controller() : nullptr;
}

// Gives an empty list without a live attacker, so loops over it simply do nothing. It asks afresh
// on each call: an attacker that falls midway through a hit has no part in the later steps.
SkillHandlerList AttackerSkills(const DamageContext& hit) {
  return LiveAttacker(hit) ? hit.from->ValidSkillHandlers() : SkillHandlerList{};
}

// Goes by `hit.from` itself and not by `LiveAttacker`, so a blow still counts for an attacker that
// has died since. The damage is what got through the shield, and it is not cut to the health that
// was left: 25 against 10 health counts as 25.
void CountHit(const DamageContext& hit, int damage, bool killed) {
  if (!hit.from) return;
  if (const cfg::Zombie* kind = hit.from->ZombieData()) FightManager::AddZombieStatDamage(kind->Id, damage);
  if (killed && hit.from->Is<SurvivorInst>()) FightManager::AddSurvivorKillCount(hit.from->Id());
}

}  // namespace

// The way in for a normal attack: the attacker's skills raise or lower the attack, the defence is
// set against it, and the finished hit goes to the overload below, which does the harm.
void HealtherController::OnDamage(HealtherPtr attackFrom, float attack) {
  if (_healther->IsDead()) return;
  DamageContext hit(std::move(attackFrom), _healther, 0);
  hit.position = Position();
  HealtherController* attacker = LiveAttacker(hit);
  // Each skill gets the number the one before it left, so their order matters. `*attacker` is only
  // reached when the list has entries, which means that the attacker is there.
  for (const auto& skill : AttackerSkills(hit)) {
    attack = skill->OnModifyAttack(*attacker, attack);
    attack = skill->OnModifyAttack2(hit, attack);
  }
  // Kept from before the defence is set against it, while `damage` holds the result after it.
  hit.inputAttack = attack;
  hit.damage = FloatNumeric(GameUtils::CalDamage(attack, DefenseAgainstAttack()));
  hit.isNormalAttack = true;
  OnDamage(hit);
}

// Skills come first and pass a plain number along. Effects and the unit's modifiers then work on
// one shared `FloatNumeric`, which `Update` turns into the final value.
float HealtherController::DefenseAgainstAttack() {
  auto base = static_cast<float>(_healther->FinalDefense());
  for (const auto& skill : SkillHandlers()) base = skill->OnModifyDefense(*this, base);
  FloatNumeric defense(base);
  for (const auto& [tag, interceptor] : ActiveEffects()) interceptor->OnModifyDefense(tag, *this, defense);
  for (const auto& modifier : _healther->EffectModifiers()) modifier->OnModifyDefense(*_healther, defense);
  return defense.Update();
}

// Takes a hit whose damage is already worked out. Hooks shape it, then come the shield, the
// health, a possible death and the reports, in that order.
void HealtherController::OnDamage(DamageContext& hit) {
  if (_healther->IsDead()) return;
  hit.position = Position();
  ShapeHit(hit);
  // A hook has struck a blow of its own, and that one has killed.
  if (_healther->IsDead()) return;
  // Both ways out come before the shield and the health are touched, and neither reaches
  // `ReportHit`. A hit with both flags set goes to `OnGeDang`.
  if (hit.IsGeDang) return OnGeDang(hit);
  if (hit.isMiss) return OnMiss(hit);

  const int oldHealth = _healther->Health();
  // Negative damage becomes 0 before the shield sees it, so a hit can never heal or add shield.
  // With 30 damage and a shield of 20, 10 is taken from the health.
  const int damage = AbsorbWithShield(std::max(0, SaturateToInt(hit.damage.Update())));
  // Widened to 64 bits, so that the subtraction cannot overflow before the result is brought back
  // into range.
  _healther->SetHealth(SaturateToInt(int64_t{oldHealth} - damage));
  OnHealthChange(oldHealth, _healther->Health(), false);
  OnReduceHealth();
  // Read only after `OnReduceHealth`, which may run `PrepareDead`. A skill can call the death off
  // there, and then the hit is not reported as a kill.
  const bool killed = _healther->IsDead();
  OnTakeDamage(hit);
  ReportHit(hit, damage, killed);
}

// Lets both sides change the hit before any harm is done: the attacker's effects, the victim's
// skills, the victim's effects, and last the attacker's skills, which see what the others made of
// it.
void HealtherController::ShapeHit(DamageContext& hit) {
  if (HealtherController* attacker = LiveAttacker(hit)) {
    for (const auto& [tag, interceptor] : attacker->ActiveEffects()) {
      interceptor->OnModifyDamageEx(tag, *attacker, hit);
    }
  }
  for (const auto& skill : SkillHandlers()) skill->OnDamage(hit);
  for (const auto& [tag, interceptor] : ActiveEffects()) {
    interceptor->OnModifyDamage(tag, *this, hit.damage);
    interceptor->OnModifyDamageEx(tag, *this, hit);
  }
  for (const auto& skill : AttackerSkills(hit)) skill->OnCauseDamage(hit);
}

// Gives what gets through.
int HealtherController::AbsorbWithShield(int damage) {
  if (_shield <= 0) return damage;
  // Shield 20 and damage 30: 20 is absorbed, the shield drops to 0 and 10 is returned. With damage
  // 5 the shield keeps 15 and 0 is returned.
  const int absorbed = std::min(_shield, damage);
  _shield -= absorbed;
  // The shield is already lowered here, so the old value is got back by adding what was absorbed.
  OnShieldChange(_shield + absorbed, _shield, false);
  return damage - absorbed;
}

// The attacker's list is taken once, so the skills that hear of the damage are the same ones that
// hear of the kill.
void HealtherController::ReportHit(DamageContext& hit, int damage, bool killed) {
  const SkillHandlerList attackerSkills = AttackerSkills(hit);
  for (const auto& skill : attackerSkills) skill->OnCauseDamageAfter(hit, damage);
  if (killed) {
    for (const auto& skill : attackerSkills) skill->OnKill(hit);
  }
  for (const auto& skill : SkillHandlers()) skill->OnDamageAfter(hit);
  CountHit(hit, damage, killed);
}

void HealtherController::OnMiss(DamageContext&) {
  DamageText::Create(Position(), kMissWord, kZombieDamageColor);
}

// --- Health ---

void HealtherController::SetHealth(int health) {
  // Sets the value outright, and a positive one also brings a dead unit back. Zero does not start
  // a death here, as `OnReduceHealth` is not called; `Kill` is the way to that.
  const int oldHealth = _healther->Health();
  _healther->SetHealth(health);
  if (health > 0) {
    _healther->SetIsDead(false);
    ShowHealthBar(true);
  }
  OnHealthChange(oldHealth, health, oldHealth < health);
}

// A negative amount is a loss that passes the shield and the hit hooks by, but it still flashes
// and can kill.
void HealtherController::AddHealth(int add) {
  if (_healther->IsDead()) return;
  const int oldHealth = _healther->Health();
  _healther->AddHealth(add);
  OnHealthChange(oldHealth, _healther->Health(), add > 0);
  if (add < 0) OnReduceHealth();
}

// Returns by how much the maximum really moved, measured before and after, and 0 for a dead unit.
// The current health is reported only if it moved as well.
int HealtherController::AddInitHealth(int add) {
  if (_healther->IsDead()) return 0;
  const int oldHealth = _healther->Health();
  const int oldMaximum = _healther->InitHealth();
  _healther->AddInitHealth(add);
  const int newHealth = _healther->Health();
  if (newHealth != oldHealth) OnHealthChange(oldHealth, newHealth, add > 0);
  if (add < 0 && newHealth < oldHealth) OnReduceHealth();
  return _healther->InitHealth() - oldMaximum;
}

// No shield, defence or hit hook can soften this, but a unit with `IsIgnoreDead` still does not
// enter `PrepareDead`.
void HealtherController::Kill() {
  if (_healther->IsDead()) return;
  const int oldHealth = _healther->Health();
  _healther->SetHealth(0);
  OnHealthChange(oldHealth, 0, false);
  OnReduceHealth();
}

// The bar reads the unit and not the arguments, so the new health must be stored before this is
// called.
void HealtherController::OnHealthChange(int /*oldHealth*/, int /*newHealth*/, bool /*add*/) {
  if (_healtherBar) _healtherBar->UpdateHealthChange(*_healther);
}

// The number is shown without a sign, and the colour tells the direction: from 80 to 50 with `add`
// false shows 30 in `lossColor`.
void HealtherController::ShowChangeNumber(int oldValue, int newValue, bool add, Color lossColor) const {
  const int64_t gain = int64_t{newValue} - oldValue;
  // A heal that finds nothing to mend.
  if (add && gain == 0) return;
  DamageText::Create(Position(), add ? gain : -gain, add ? kHealColor : lossColor);
}

// Call it after the lower health is stored, since the death is decided from that. A flash that is
// still running is left alone, so quick hits do not restart it.
void HealtherController::OnReduceHealth() {
  if (!_damageFlash.IsActive()) FlashDamage();
  if (_healther->Health() <= 0 && !_healther->IsIgnoreDead) PrepareDead();
}

void HealtherController::FlashDamage() {
  if (Skeleton* skin = SkeletonAnimation()) {
    // The yoyo ends where it began, so the skin has to start from white, or a leftover tint would
    // stay.
    skin->SetColor(kWhite);
    _damageFlash = TweenColor(*skin, kSkinFlash, kFlashSeconds)
                       .SetEase(Ease::Linear)
                       .Loops(2, LoopKind::Yoyo)
                       .Link(this);
  } else if (const Ref<Sprite> sprite = _spriteRenderer) {
    // The alpha is left to whoever fades a fallen building out.
    sprite->SetColor(kSpriteFlash.WithAlpha(sprite->Alpha()));
    // The alpha is read again at the end, because a fade may have moved it during the flash.
    _damageFlash = Tween(this, kFlashSeconds).OnComplete(sprite, [sprite] {
      sprite->SetColor(kWhite.WithAlpha(sprite->Alpha()));
    });
  }
}

}  // namespace velkaro
