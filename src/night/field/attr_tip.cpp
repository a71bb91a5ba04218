#include "night/field/attr_tip.h"

#include "engine/anim/tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "night/field/fight_data.h"

namespace velkaro {
namespace {

constexpr float kFadeSeconds = 1.5f;
constexpr float kRise = 1;
constexpr float kRiseSeconds = 0.5f;
// By `AttrType`.
constexpr std::array kIcons{"IconPower", "IconMuscle", "IconTiZhi", "IconDurable"};

}  // namespace

AttrTip& AttrTip::Create(AttrType attrType, Vec2 pos, int value) {
  Object& tip = Instantiate("Prefabs/Game/Night/AttrTip", FightData::Instance().Self(), pos);
  const Object& plate = tip.Child("Canvas/Bg");
  plate.Get<Label>("Value").SetText(value);
  plate.Child(kIcons.at(static_cast<size_t>(attrType))).SetActive(true);
  return tip.Get<AttrTip>();
}

void AttrTip::OnCreate() { _plateY = Child("Canvas").LocalPosition().y; }

void AttrTip::Rise() {
  // Bound for a place of its own, so that a rise that comes while the last is under way adds to it.
  _plateY += kRise;
  TweenLocalMoveY(Child("Canvas"), _plateY, kRiseSeconds);
}

void AttrTip::OnStart() {
  TweenFade(Get<Widget>("Canvas"), 0, kFadeSeconds).OnComplete(&Self(), &Object::Destroy);
}

void AttrTip::OnDestroy() {
  if (const Ref<FightData> root = FightData::Find()) root->AttrTipDestroyed(*this);
}

}  // namespace velkaro
