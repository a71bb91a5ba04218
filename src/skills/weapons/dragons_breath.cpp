/*
 * Breathes a cone of flame in place of a shot. OnFire works out one FlameCone and passes it to
 * three things: five jets that follow the muzzle for half a second, a single scorch of the zombies
 * in the cone 0.2 seconds later, and a patch of burning ground. Both kinds of damage go through
 * Scorch, which reads the weapon's attack at the moment it strikes.
 */
#include "skills/weapons/dragons_breath.h"

#include "app/audio_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "combat/field_utils.h"
#include "combat/healther_attack_ai.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "config/global_keys.h"
#include "config/item_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "rules/damage_context.h"
#include "rules/my_util.h"
#include "skills/weapons/feature_tools.h"

namespace velkaro {
namespace {

constexpr std::string_view kFlameTemplate = "Prefabs/Game/Weapon/fire";
constexpr int kJets = 5;
constexpr float kBreathSeconds = 0.5f;
constexpr float kDamageDelay = 0.2f;
constexpr float kBurnInterval = 1;
// The ground that one flame stands for.
constexpr Vec2 kFlameCell{0.28f, 0.38f};
// Each flame on the ground is a little different, or they would look like wallpaper.
constexpr float kFlameScatter = 0.1f;
constexpr float kSmallestFlame = 0.8f;
constexpr float kLargestFlame = 1.3f;
constexpr float kFlickerSpread = 0.15f;

// `share` is of the weapon's own attack.
void Scorch(const HealtherPtr& shooter, const Ref<HealtherController>& zombie, float share) {
  // Scorch is called from timers, so by now the survivor may have no weapon attack and the figure
  // may be gone.
  const std::optional<float> attack = OwnWeaponAttack(*shooter);
  if (!attack || !zombie) return;
  // Held by its own pointer, since the damage may do away with the figure; the flame below asks
  // the unit for its figure afresh.
  const HealtherPtr unit = zombie->GetHealther();
  zombie->OnDamage(DamageContext(shooter, unit, share * *attack));
  if (HealtherController* figure = unit->Controller())
    RemoveWhenPlayed(figure->AddEffectObject("fire", kFlameTemplate));
}

// Looks for zombies when the delay is over, so one that has left the cone since the shot is spared
// and one that has walked in is hit. The circle only gathers candidates; the position decides.
void ScorchCone(const HealtherPtr& shooter, const FlameCone& cone, float share) {
  for (const Ref<HealtherController>& zombie :
       GameUtils::UnitsInCircle(cone.tip, cone.radius, kZombieLayer)) {
    if (zombie && cone.Contains(zombie->Position())) Scorch(shooter, zombie, share);
  }
}

void LightGroundFlame(Object& region, Vec2 cell) {
  Object& flame = Instantiate(kFlameTemplate, region, cell + Random().InsideUnitCircle() * kFlameScatter);
  flame.SetScale(Random().Range(kSmallestFlame, kLargestFlame));
  Skeleton& skeleton = flame.Get<Skeleton>();
  skeleton.SetSortingOrder(0);
  skeleton.Play("loop", true)->timeScale = Random().Range(1 - kFlickerSpread, 1 + kFlickerSpread);
}

}  // namespace

bool FlameCone::Contains(Vec2 point) const {
  return MyUtil::IsInSector(point, tip, direction, radius, angle);
}

void Id17WeaponFeatureSkillHandler::OnModifyWeaponAttack2(const InventoryItem&, FloatNumeric& attack,
                                                          bool fromSurvivorShow) {
  // A LevelParam of 0.3 adds a share of -0.7, so that the number on show comes down towards what
  // one scorch deals.
  if (fromSurvivorShow) attack.AddShare(-(1 - _featureInst.LevelParam()));
}

bool Id17WeaponFeatureSkillHandler::OnFire(HealtherController& controller, Healther& from, Healther& to) {
  const Vec2 targetPos = to.Controller()->Position();
  PlayAudioEffect(AudioId{_featureInst.Data().Audio1});
  BraceForShot(controller, targetPos, kBreathSeconds);

  // Five jets have four gaps between them: with a pellet angle of 10 the cone opens 40 degrees. It
  // starts at the muzzle, but its direction is taken from the figure's own position.
  const FlameCone cone{.tip = controller.WeaponFirePos(kMuzzleGap),
                       .direction = Normalized(targetPos - controller.Position()),
                       .radius = controller.AttackAI()->Get<Collider>().Radius(),
                       .angle = (kJets - 1) * Global(kShotgunPelletAngle)};
  const HealtherPtr shooter = from.shared_from_this();
  controller.AddEffectComponent<Id17FixFirePosComponent>().Breathe(controller, cone);
  // The shooter is held by a shared pointer and the cone is a copy, so the scorch falls where the
  // shot was aimed even if the survivor turns meanwhile.
  controller.After(kDamageDelay,
                   [shooter, cone, share = _featureInst.LevelParam()] { ScorchCone(shooter, cone, share); });

  Object& region = PlaceOnField("Prefabs/Game/Weapon/FireRegion", cone.tip);
  region.Add<Id17FireRegion>().Set(shooter, cone);
  region.DestroyAfter(ParseFloat(_featureInst.Data().Param1));
  return true;
}

// --- The jets ---

void Id17FixFirePosComponent::Breathe(HealtherController& controller, const FlameCone& cone) {
  _healtherController = controller;
  // Drops only the references; jets of an earlier breath go by their own timers.
  _fireObjs.clear();
  for (const Vec2 direction : MyUtil::Shoot(cone.direction, kJets, Global(kShotgunPelletAngle))) {
    Object& jet = PlaceOnField("Prefabs/Game/Weapon/WeaponFeature17", cone.tip);
    // It is drawn pointing left.
    jet.SetRotation(AngleOf(direction) + 180);
    jet.DestroyAfter(kBreathSeconds);
    _fireObjs.emplace_back(jet);
  }
}

void Id17FixFirePosComponent::OnPhysicsStep() {
  for (const Ref<Object>& jet : _fireObjs) {
    // A jet is destroyed after half a second but stays in the list, hence the test. Only its place
    // follows the muzzle, while its direction stays as fired.
    if (jet) jet->SetPosition(_healtherController->WeaponFirePos(kMuzzleGap));
  }
}

// --- The ground ---

void Id17FireRegion::Set(HealtherPtr shooter, const FlameCone& cone) {
  _survivorInst = std::move(shooter);
  SetSectorPoints(Get<Collider>(), cone.tip, cone.direction, cone.radius, cone.angle);
  // The grid spans the square around the full circle, 4 by 4 for a radius of 2, and the test below
  // keeps the cells inside the cone. The collider has the same sector, so flames and harm cover
  // the same ground.
  const Rect square{cone.tip - cone.radius, cone.tip + cone.radius};
  for (const Vec2 cell : MyUtil::DistributeInBox(square, kFlameCell.x, kFlameCell.y)) {
    if (cone.Contains(cell)) LightGroundFlame(Self(), cell);
  }
}

void Id17FireRegion::OnTriggerEnter(Collider& other) {
  const Ref<HealtherController> zombie = HealtherController::Of(other);
  // The first burn comes a second after the zombie enters, not at once. Each collider has its own
  // timer, so zombies burn independently of one another.
  if (zombie) _burning[&other].Repeat(kBurnInterval, kBurnInterval, {this, [this, zombie] { Burn(zombie); }});
}

void Id17FireRegion::Burn(const Ref<HealtherController>& zombie) const {
  const auto* survivor = _survivorInst->As<SurvivorInst>();
  const ItemPtr weapon = survivor ? survivor->Weapon() : nullptr;
  // The share comes from the weapon carried at this moment; without one, or with one that has no
  // feature, the ground does no harm.
  if (weapon && weapon->HasFeature()) Scorch(_survivorInst, zombie, weapon->FeatureInst.LevelParam());
}

}  // namespace velkaro
