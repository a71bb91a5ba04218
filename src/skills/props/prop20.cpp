/*
 * Shrinks the zombies that are fighting when the ray goes off, then weakens them once the
 * shrinking is over. OnStart remembers them in `_struck`, and Weaken gives each the defence
 * modifier and, if it is shrunk, a second one whose removal makes it grow back. The shrunk mark on
 * the figure keeps a second ray from shrinking it twice.
 */
#include "skills/props/prop20.h"

#include "app/audio_manager.h"
#include "combat/effects/stat_modifiers.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "night/fight_manager.h"
#include "night/zombies/zombie_kinds.h"
#include "rules/ids.h"

namespace velkaro {
namespace {

constexpr std::string_view kDefenseKey = "prop20";
constexpr std::string_view kScaleKey = "prop20Scale";
// A tally rather than an effect object, which a zombie loses when it cheats death.
constexpr std::string_view kShrunkMark = "prop20Shrunk";

const cfg::Prop& Ray() { return Tables().TbProp[kShrinkRay]; }
float DefenseShare() { return ParseFloat(Ray().Param0); }
float SecondsSmall() { return ParseFloat(Ray().Param1); }
float SmallScale() { return ParseFloat(Ray().Param2); }

bool IsShrunk(const HealtherController& figure) { return figure.UserDataInt(kShrunkMark) > 0; }

void Shrink(const ZombieInst& zombie) {
  HealtherController& figure = *zombie.Controller();
  if (IsShrunk(figure)) return;
  figure.AddUserDataInt(kShrunkMark, 1);
  // The mark is dropped as regrowth begins, so a new ray may find that tween still running; two of
  // them would pull at the same scale.
  KillTweens(figure.Self());
  const float fullScale = zombie.IsBoss() ? ZombieKinds::kBossScale : 1;
  TweenScale(figure.Self(), SmallScale() * fullScale, GlobalSeconds(kShrinkTime));
}

}  // namespace

void Prop20::OnStart() {
  for (const ZombiePtr& zombie : Fight().Zombies()) {
    if (!zombie->CheckIsFight() || !zombie->Controller()) continue;
    _struck.push_back(zombie);
    Shrink(*zombie);
  }
  PlayAudioEffect(AudioId(Ray().UseAudio));
  GameUtils::PlaySkeletonEffect("缩小光线_SkeletonData", Vec2(0));
  After(GlobalSeconds(kShrinkTime), &Prop20::Weaken);
}

void Prop20::Weaken() {
  const float regrowth = GlobalSeconds(kShrinkTime);
  for (const ZombiePtr& zombie : _struck) {
    // Lasts through the regrowth as well: with 5 seconds small and 1 of regrowth, the scale
    // modifier ends at 5, and size and defence are both back at 6.
    zombie->AddEffectModifier(kDefenseKey, std::make_shared<EffectReduceDefenseModifier>(DefenseShare()),
                              SecondsSmall() + regrowth);
    // A ray that came just before the last one wore off has shrunk nothing.
    if (!zombie->HasTransform() || !IsShrunk(*zombie->Controller())) continue;
    zombie->AddEffectModifier(kScaleKey, std::make_shared<Prop20ScaleEffect>(SmallScale(), regrowth),
                              SecondsSmall());
  }
  Self().Destroy();
}

void Prop20ScaleEffect::OnRemoveEffect(const std::string&, HealtherController& unit) {
  if (unit.GetHealther()->IsDead()) return;
  // Dividing undoes the factor without asking whether this is a boss: a scale of 0.5 times
  // kBossScale, over 0.5, is kBossScale again.
  TweenScale(unit.Self(), unit.Self().Scale() / _scalePct, _duration);
  unit.AddUserDataInt(kShrunkMark, -1);
}

}  // namespace velkaro
