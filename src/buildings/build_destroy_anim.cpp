/*
 * Spawns the effect under the fight data's object, waits for its animation, fades it over 1.5
 * seconds and destroys it.
 */
#include "buildings/build_destroy_anim.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/scene/template.h"
#include "night/field/fight_data.h"

namespace velkaro {
namespace {

constexpr float kFadeSeconds = 1.5f;

}  // namespace

void BuildDestroyAnim::Show(Vec2 pos) {
  Instantiate("Prefabs/Game/Effect/BuildDestroyAnim", FightData::Instance().Self(), pos);
}

Routine BuildDestroyAnim::Play() {
  Skeleton& rubble = Get<Skeleton>();
  // This waits for the length of "on" but does not start it.
  co_await Seconds(rubble.AnimationLength("on"));
  co_await TweenFade(rubble, 0, kFadeSeconds);
  Self().Destroy();
}

}  // namespace velkaro
