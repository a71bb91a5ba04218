/*
 * Covers the small fence with flames and, when the fuse has run out, damages the zombies inside it
 * a single time. OnStart lays the tiles and sets the timer for Burn, which deals the damage and
 * goes straight on to FadeOut, and that ends the object.
 */
#include "skills/props/prop19.h"

#include <algorithm>

#include "buildings/builds.h"
#include "combat/healther_controller.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/scene/attributes.h"
#include "engine/scene/template.h"
#include "night/field/fences.h"
#include "night/fight_manager.h"
#include "rules/damage_context.h"
#include "rules/ids.h"

namespace velkaro {
namespace {

// An even grid of like flames would look like wallpaper.
constexpr float kFlameScatter = 0.2f;
constexpr float kFlameSizeSpread = 0.25f;
constexpr float kFlamePaceSpread = 0.15f;

std::vector<Rect> BuildingBounds() {
  std::vector<Rect> bounds;
  for (const HealtherPtr& building : Builds::Instance().FightHealthers()) {
    if (building->HasTransform()) bounds.push_back(building->Controller()->Body()->Bounds());
  }
  return bounds;
}

}  // namespace

void Prop19::Configure(const Attributes& attributes) {
  attributes.Read("fire", _firePrefab);
  attributes.Read("x-step", _xStep);
  attributes.Read("y-step", _yStep);
}

void Prop19::OnStart() {
  const Rect fence = SmallFence();
  const std::vector<Rect> buildings = BuildingBounds();
  // Running one step past the far edge covers the whole width: from 0 to 1.2 in steps of 0.5, x
  // takes 0, 0.5, 1.0 and 1.5. Both steps must be above zero, or the loops would not end.
  for (float x = fence.min.x; x < fence.max.x + _xStep; x += _xStep) {
    for (float y = fence.min.y; y < fence.max.y + _yStep; y += _yStep) {
      const Vec2 point(x, y);
      const auto covers = [point](const Rect& building) { return building.Contains(point); };
      // Only the grid point is tested; the scatter can still move a flame up to 0.2 towards a
      // building.
      if (std::ranges::none_of(buildings, covers)) LightTile(point);
    }
  }
  After(GlobalSeconds(kPetrolFuseTime), &Prop19::Burn);
}

void Prop19::LightTile(Vec2 position) {
  Skeleton& flame = Instantiate(_firePrefab, Self(), position).Get<Skeleton>("Flame");
  flame.Self().SetLocalPosition(_flicker.InsideUnitCircle() * kFlameScatter);
  flame.Self().SetScale(1 + _flicker.Range(-kFlameSizeSpread, kFlameSizeSpread));
  flame.SetTimeScale(1 + _flicker.Range(-kFlamePaceSpread, kFlamePaceSpread));
  flame.Play("on");
  flame.Queue("loop", true);
}

void Prop19::Burn() {
  const Rect fence = SmallFence();
  const float share = ParseFloat(Tables().TbProp[kPetrolBarrel].Param0);
  // Walks a copy, in case a death changes the fight's own list.
  for (const ZombiePtr& zombie : ZombieList(Fight().Zombies())) {
    if (!zombie->HasTransform() || !fence.Contains(zombie->Controller()->Position())) continue;
    // A share of the initial health, not of what is left: 0.3 of 200 is 60, even for a wounded
    // zombie.
    const float damage = share * static_cast<float>(zombie->FinalInitHealth());
    zombie->Controller()->OnDamage(DamageContext(nullptr, zombie, damage));
  }
  FadeOut();
}

void Prop19::FadeOut() {
  const float fadeDuration = GlobalSeconds(kPetrolFadeTime);
  for (const Ref<Skeleton>& flame : Self().AllInChildren<Skeleton>()) {
    TweenFade(*flame, 0, fadeDuration).SetEase(Ease::Linear);
  }
  Self().DestroyAfter(fadeDuration);
}

}  // namespace velkaro
