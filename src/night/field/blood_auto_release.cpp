/*
 * A pooled splat comes back as its last fade left it, so each enabling kills old tweens, makes the
 * sprite white again and restarts both the fade and the timer.
 */
#include "night/field/blood_auto_release.h"

#include "engine/anim/tweens.h"
#include "engine/render/sprite.h"
#include "night/field/fight_data.h"

namespace velkaro {
namespace {

constexpr float kLieSeconds = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

void BloodAutoRelease::OnEnable() {
  _release.Restart(kLieSeconds + kFadeSeconds, {this, [this] { FightData::Instance().HideBlood(Self()); }});
  Sprite& sprite = Get<Sprite>();
  KillTweens(sprite);
  sprite.SetColor(kWhite);
  TweenFade(sprite, 0, kFadeSeconds).Delay(kLieSeconds).SetEase(Ease::Linear);
}

}  // namespace velkaro
