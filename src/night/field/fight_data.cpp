/*
 * Holds the night's pooled blood splats and each fighter's stack of tips. A new tip pushes the
 * older plates up, and each physics step moves the tips along with their fighter. A tip that ends
 * reports back through AttrTipDestroyed, which also drops a fighter's entry once it is empty.
 */
#include "night/field/fight_data.h"

#include "combat/healther_controller.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace velkaro {
namespace {

constexpr int kSplatPictures = 5;
constexpr size_t kMaxTipsPerFighter = 3;
constexpr Vec2 kTipOffset{0, -0.8f};
constexpr Vec2 kBuildTipOffset{0, -0.6f};

}  // namespace

Ref<FightData> FightData::Find() { return Service<Ref<FightData>>(); }

void FightData::OnCreate() {
  Service<Ref<FightData>>() = this;
  _finishDestoryParent = Self().AddChild("FinishDestoryParent");
  _bloodPool.emplace(Template::Load("Prefabs/Game/Night/Blood"));
}

void FightData::ShowBlood(Vec2 position, bool isBig) {
  Object& splat = _bloodPool->Take(Self(), position);
  const int number = Random().RangeInclusive(1, kSplatPictures);
  splat.Get<Sprite>().SetPicture(fmt::format("Image/blood/{}/{}", isBig ? "big" : "small", number));
}

void FightData::HideBlood(Object& splat) { _bloodPool->Release(splat); }

Vec2 FightData::AttrTipPos(const HealtherController& fighter) {
  return fighter.Position() + (fighter.GetHealther()->IsBuild() ? kBuildTipOffset : kTipOffset);
}

void FightData::ShowAttrTip(AttrType attrType, const HealtherController& fighter, int value) {
  AttrTip& tip = AttrTip::Create(attrType, AttrTipPos(fighter), value);
  std::vector<Ref<AttrTip>>& tips = _mapHealthToAttrTips[fighter.GetHealther()];
  // With three tips showing, the oldest goes, the other two rise, and the new one makes three
  // again.
  if (tips.size() >= kMaxTipsPerFighter) {
    tips.front()->Self().Destroy();
    // Taken out by hand, so that the tip does not rise or count any more. Its own report on
    // destruction then finds nothing to erase.
    tips.erase(tips.begin());
  }
  // The older ones rise on their plates: a tip itself must stay with its fighter.
  for (const Ref<AttrTip>& older : tips) older->Rise();
  tips.emplace_back(tip);
}

void FightData::AttrTipDestroyed(const AttrTip& tip) {
  for (auto& [fighter, tips] : _mapHealthToAttrTips) {
    if (std::erase(tips, &tip) == 0) continue;
    // The key is copied because `fighter` refers into the entry being erased. The loop must not go
    // on after that, hence the return.
    if (tips.empty()) _mapHealthToAttrTips.Erase(HealtherPtr(fighter));
    return;
  }
}

void FightData::OnPhysicsStep() {
  for (const auto& [fighter, tips] : _mapHealthToAttrTips) {
    if (!fighter->HasTransform()) continue;
    for (const Ref<AttrTip>& tip : tips) tip->Self().SetPosition(AttrTipPos(*fighter->Controller()));
  }
}

void FightData::ClearFightData() {
  _bloodPool->Clear();
  for (const Ref<Object>& child : Self().Children()) {
    if (child != _finishDestoryParent) child->Destroy();
  }
}

}  // namespace velkaro
