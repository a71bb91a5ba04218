/*
 * Cancels the damage to a unit through an interceptor and shows this with a dome component on the
 * same figure. OnEffect adds the two together and OnRemoveEffect takes both away, also when the
 * unit dies. The absorbing does not depend on the animation, whose two flags only decide when a
 * shudder may play.
 */
#include "skills/props/fang_hu_zao_effect.h"

#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/scene.h"
#include "rules/float_numeric.h"

namespace velkaro {
namespace {

constexpr std::string_view kDome = "防护罩_SkeletonData";
constexpr std::string_view kStandingAnim = "sustained";
constexpr float kDomeScale = 0.7f;
constexpr Vec2 kDomeOffset{0, -0.21f};

}  // namespace

void FangHuZaoEffect::OnEffect(const EffectTag& tag, HealtherController& unit) {
  // The interceptor is registered as a shared pointer to this object, so the effect itself has to
  // be owned by a shared_ptr already.
  unit.AddEffectInterceptor(tag.key, {shared_from_this(), {}});
  unit.AddEffectComponent<FangHuZaoEffectAnim>();
}

void FangHuZaoEffect::OnRemoveEffect(const EffectTag& tag, HealtherController& unit) {
  unit.RemoveEffectInterceptor(tag.key);
  unit.RemoveEffectComponent<FangHuZaoEffectAnim>();
}

void FangHuZaoEffect::OnModifyDamage(const EffectTag&, HealtherController& unit, FloatNumeric& damage) {
  if (const auto dome = unit.GetEffectComponent<FangHuZaoEffectAnim>()) dome->PlayDamageAnim();
  damage.SetBase(0);
}

// Poison and bleeding get through. The fallen are not told when the time is up, and their plot keeps its
// figure, so the shield would guard the rebuilt building for good.
void FangHuZaoEffect::OnDead(const EffectTag& tag, HealtherController& unit) { OnRemoveEffect(tag, unit); }

void FangHuZaoEffectAnim::OnStart() {
  Skeleton& dome = GameUtils::CreateSkeletonEffect(kDome);
  dome.Self().SetScale(kDomeScale);
  dome.Self().SetLocalPosition(kDomeOffset);
  dome.Self().SetParent(Self());
  dome.Play("on")->OnComplete.Connect(this, [this] { _isOnAnimFinish = true; });
  dome.Queue(kStandingAnim, true);
  _skeletonAnimation = dome;
}

void FangHuZaoEffectAnim::PlayDamageAnim() {
  // A hit during the rise or during another shudder shows nothing new, but OnModifyDamage still
  // cancels it.
  if (!_isOnAnimFinish || _isPlayingDamageAnim) return;
  _isPlayingDamageAnim = true;
  _skeletonAnimation->Play("affected")->OnComplete.Connect(this, [this] { _isPlayingDamageAnim = false; });
  _skeletonAnimation->Queue(kStandingAnim, true);
}

void FangHuZaoEffectAnim::OnDestroy() {
  // While the whole scene is being torn down, no new effect is spawned.
  if (Scene().IsTearingDown()) return;
  // The standing dome is a child of this object, so the sinking is played by a separate effect
  // placed at the same spot in the world.
  GameUtils::PlaySkeletonEffect(kDome, Self().Position() + kDomeOffset, "off").SetScale(kDomeScale);
}

}  // namespace velkaro
