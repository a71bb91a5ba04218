/*
 * Keeps the zombies inside a trigger circle as targets and attacks one of them whenever the attack
 * is ready. Entering, leaving and becoming ready lead to CheckAttack, which picks the victim;
 * OnAttack then plays the sound and chooses between a blow, a bullet and a fan of pellets. The
 * bullet template, animation and sound that skills ask for are read once, in OnStart, and no
 * attack goes out before that. Skills can also fire in the weapon's place or alter the bullet on
 * each shot.
 */
#include "night/survivors/survivor_attack_ai.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/item_rows.h"
#include "engine/anim/tweens.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "night/survivors/survivor_base_move.h"
#include "night/survivors/survivor_controller.h"
#include "night/weapon_bullet.h"
#include "rules/float_numeric.h"
#include "rules/game_utils.h"
#include "rules/healther_skill_handler.h"
#include "rules/my_util.h"

namespace velkaro {
namespace {

constexpr int kPistolType = 3;
constexpr int kShotgunType = 8;

constexpr AudioId kPunchSound{"203"};
constexpr std::string_view kMeleeAnim = "Melee attack";
constexpr std::string_view kLongGunAnim = "Remote attack";
constexpr std::string_view kPistolAnim = "Remote attack2";
constexpr std::string_view kShotgunAnim = "霰弹射击";

constexpr std::string_view kBulletTemplate = "Prefabs/Game/Weapon/WeaponBullet";
constexpr std::string_view kPelletTemplate = "Prefabs/Game/Weapon/WeaponBullet8";
constexpr std::string_view kFrostSpray = "冰雾喷射_SkeletonData";
constexpr float kFrostSprayScale = 3;
constexpr float kBladeFlashSeconds = 0.3f;

bool IsShotgun(const InventoryItem& weapon) { return weapon.WeaponData().WeaponType == kShotgunType; }

// Both conditions must hold: the same feature on another type of weapon leaves its usual sound and
// bullet in place.
bool SpraysFrost(const InventoryItem& weapon) {
  return IsShotgun(weapon) && weapon.FeatureInst.Is(FeatureId::kColdSnap);
}

float FlySpeed(const InventoryItem& weapon) {
  return GameUtils::ConvertPxToUnit(static_cast<float>(weapon.WeaponData().FlySpeed));
}

// The first that is not empty, even from a skill that is suppressed just now.
template <class Ask>
std::string FirstAnswer(const Healther& unit, Ask ask) {
  // Skills are asked in list order, so if two of them name a bullet, the earlier one has its way.
  for (const auto& skill : unit.SkillHandlers) {
    if (std::string answer = ask(*skill); !answer.empty()) return answer;
  }
  return {};
}

}  // namespace

// The cast is unchecked, so this component belongs only under a SurvivorController, which adds it
// in InitFightData.
SurvivorController& SurvivorAttackAI::Figure() const {
  return static_cast<SurvivorController&>(*_healtherController);
}

void SurvivorAttackAI::OnStart() {
  Game().OnSurvivorWeaponChange.Connect(this, &SurvivorAttackAI::OnSurvivorWeaponChange);
  SurvivorController& figure = Figure();
  const Healther& unit = figure.Survivor();
  const std::string bullet =
      FirstAnswer(unit, [&](auto& skill) { return skill.OnCreateBulletTemplate(figure); });
  // A non-null template also tells CheckAttack that the start is over, so it has to be set before
  // the call at the end of this method.
  _bulletPrefab = &Template::Load(bullet.empty() ? kBulletTemplate : bullet);
  _attackAnim = FirstAnswer(unit, [&](auto& skill) { return skill.AttackAnim(figure); });
  _attackAudio = FirstAnswer(unit, [&](auto& skill) { return skill.AttackAudio(figure).String(); });

  // The circle is older than this, and may have met some already.
  for (const Ref<Collider>& other : Get<Collider>().Touching()) {
    const HealtherController* zombie = other ? HealtherController::Of(*other) : nullptr;
    if (zombie && zombie->GetHealther()) AddTarget(zombie->GetHealther());
  }
  CheckAttack();
}

void SurvivorAttackAI::OnSurvivorWeaponChange(SurvivorInst& survivor) {
  // The signal comes for any survivor's weapon, so changes that belong to others are dropped here.
  if (&survivor == &Figure().Survivor()) RefreshColliderRadius();
}

// --- Whom ---

void SurvivorAttackAI::OnTriggerEnter(Collider& other) {
  const HealtherController* zombie = HealtherController::Of(other);
  if (!zombie || !zombie->GetHealther()) return;
  AddTarget(zombie->GetHealther());
  CheckAttack();
}

void SurvivorAttackAI::OnTriggerExit(Collider& other) {
  const HealtherController* zombie = HealtherController::Of(other);
  // A dying boss or quarry is chosen before the living, and holds a ready attack back until it is gone.
  if (zombie && RemoveTarget(zombie->GetHealther())) CheckAttackSoon();
}

void SurvivorAttackAI::CheckAttack() {
  const bool hasStarted = _bulletPrefab != nullptr;
  if (Targets().empty() || !_isAttackReady || !hasStarted || !IsEnabled()) return;
  // The zombie that the survivor is walking to goes first if it is inside the circle; otherwise
  // the figure chooses among those in reach. There is no fight move during the opening stroll, and
  // then the figure's choice decides too.
  const SurvivorBaseMove* move = Figure().FightMove();
  const bool isQuarryInReach = move && std::ranges::find(Targets(), move->Target()) != Targets().end();
  Attack(isQuarryInReach ? move->Target() : Figure().ChooseTarget(Targets()));
}

// --- How ---

void SurvivorAttackAI::OnAttack(const HealtherPtr& target) {
  HealtherAttackAI::OnAttack(target);
  const HealtherController* victim = target->Controller();
  // A victim that has lost its figure gives no position to aim at, so neither sound nor animation
  // follows.
  if (!victim) return;
  // Read before the skills run, so pellets head for where the victim stood even if a skill moves
  // it.
  const Vec2 targetPos = victim->Position();
  const ItemPtr weapon = Figure().Survivor().Weapon();
  PlayAttackSound(weapon.get());

  // Blows may be struck with bare hands. Everything below dereferences the weapon, so a remote
  // attack has to imply that there is one.
  if (!GetHealther()->IsRemoteAttack()) return Strike(*target, weapon.get());
  if (IsShotgun(*weapon)) {
    // A skill that answers true takes the place of the pellets, but the animation plays either
    // way. A shotgun's animation ignores what the skills asked for.
    if (!IsFiredBySkill(*target)) FirePellets(targetPos, weapon);
    PlayAttackAnim(kShotgunAnim);
    return;
  }
  if (!IsFiredBySkill(*target)) FireBullet(target, weapon);
  const std::string_view usualAnim =
      weapon->WeaponData().WeaponType == kPistolType ? kPistolAnim : kLongGunAnim;
  PlayAttackAnim(_attackAnim.empty() ? usualAnim : _attackAnim);
}

void SurvivorAttackAI::PlayAttackSound(const InventoryItem* weapon) const {
  // In order of rank: a skill's sound, the punch for bare hands, the feature's sound for a frost
  // shotgun, and last the weapon's own.
  if (!_attackAudio.empty()) return PlayAudioEffect(AudioId{_attackAudio});
  if (!weapon) return PlayAudioEffect(kPunchSound);
  PlayAudioEffect(
      AudioId{SpraysFrost(*weapon) ? weapon->FeatureInst.Data().Audio1 : weapon->WeaponData().AttackAudio});
}

void SurvivorAttackAI::Strike(Healther& target, const InventoryItem* weapon) {
  // Without a weapon the plain melee animation is used, even if a skill has asked for another.
  PlayAttackAnim(weapon && !_attackAnim.empty() ? _attackAnim : kMeleeAnim);
  if (weapon && weapon->FeatureInst.Is(FeatureId::kGravecaller)) FlashBlade();
  if (HealtherController* victim = target.Controller()) {
    victim->OnDamage(GetHealther(), GetHealther()->FinalAttack());
  }
}

void SurvivorAttackAI::FlashBlade() const {
  Sprite& flash = Figure().Get<Sprite>("Skin/DaoGuang");
  // A flash may still be running from the last blow, and two tweens must not pull at the same
  // alpha. The new one rises for 0.3 s and falls back for 0.3 s, 0.6 s in all.
  KillTweens(flash);
  flash.SetColor(kWhite.WithAlpha(0));
  TweenFade(flash, 1, kBladeFlashSeconds).SetEase(Ease::Linear).Loops(2, LoopKind::Yoyo);
}

bool SurvivorAttackAI::IsFiredBySkill(Healther& target) const {
  // Stops at the first skill that answers true, so those after it are not asked and at most one
  // stands in for the shot.
  return std::ranges::any_of(Figure().SkillHandlers(), [&](const auto& skill) {
    return skill->OnFire(Figure(), *GetHealther(), target);
  });
}

void SurvivorAttackAI::FireBullet(const HealtherPtr& target, const ItemPtr& weapon) const {
  WeaponBullet& bullet = WeaponBullet::Create(*_bulletPrefab, Self().Position());
  for (const auto& skill : Figure().SkillHandlers()) skill->OnInitWeaponBullet(Figure(), bullet);
  // Starts from the weapon's speed and passes through each skill in turn; the result is read once,
  // after the last of them has had its say.
  FloatNumeric speed(FlySpeed(*weapon));
  for (const auto& skill : Figure().SkillHandlers()) skill->OnModifyBulletFlySpeed(Figure(), speed);
  bullet.SetFromTo(GetHealther(), target, speed.Update(), weapon);
}

void SurvivorAttackAI::FirePellets(Vec2 targetPos, const ItemPtr& weapon) const {
  const Vec2 aim = Normalized(targetPos - Self().Position());
  const Template& look = Template::Load(kPelletTemplate);
  // Pellets fly as far as the circle reaches, so a change of its radius changes their range as
  // well.
  const float reach = Get<Collider>().Radius();
  for (const Vec2 direction : MyUtil::Shoot(aim, Global(kShotgunPellets), Global(kShotgunPelletAngle))) {
    WeaponBullet& pellet = WeaponBullet::Create(look, Self().Position());
    // Under frost the pellets still fly with the same speed and reach; only their sprites are
    // hidden, and one spray is shown for the whole fan.
    if (SpraysFrost(*weapon)) pellet.Get<Sprite>().SetEnabled(false);
    pellet.SetFrom(GetHealther(), weapon).Move(direction, FlySpeed(*weapon), reach);
  }
  if (!SpraysFrost(*weapon)) return;

  // Aimed left, the angle is 180 and the spray is turned by 180 - 180 = 0; aimed right, 0 - 180 =
  // -180 turns it round.
  Object& spray = Figure().PlayEffect(kFrostSpray);
  // It is drawn pointing left.
  spray.SetRotation(AngleOf(aim) - 180);
  spray.SetScale(kFrostSprayScale);
}

}  // namespace velkaro
