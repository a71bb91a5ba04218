/*
 * Dresses a survivor's skeleton from its current state, greys it for the dead, and plays the
 * level-up fanfare. SetSkin also adds or removes the fumes, so the same skeleton can be dressed
 * again and again for different survivors.
 */
#include "night/survivors/survivor_skin.h"

#include "app/audio_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "engine/anim/skeleton.h"

namespace velkaro {
namespace {

constexpr std::string_view kSurvivorSkeleton = "Skeleton/Role/boy_SkeletonData";
constexpr std::string_view kPlagueFumes = "shenghua2";
constexpr std::string_view kPlagueFumesAnim = "尸毒者能力";
constexpr Color kDeadColor{0.3f, 0.3f, 0.3f, 1};

constexpr AudioId kLevelUpSound{"299"};
constexpr std::string_view kLevelUpEffect = "万花筒_SkeletonData";
constexpr std::string_view kLevelUpAnim = "人物升级";

// They are an animation of the survivors' own skeleton, played on an undressed copy.
void ShowPlagueFumes(Object& figure, bool show) {
  // The child's name is the only record that fumes are showing. If they are wanted and already
  // there, they are left to play on, so dressing twice neither stacks a second copy nor restarts
  // the animation.
  const Ref<Object> existing = figure.Find(kPlagueFumes);
  // At once, because a portrait may be dressed as somebody else within the frame.
  if (existing && !show) existing->DestroyNow();
  if (existing || !show) return;

  Skeleton& fumes = figure.AddChild(std::string(kPlagueFumes)).Add<Skeleton>(kSurvivorSkeleton);
  fumes.SetSortingOrder(1);
  fumes.Play(kPlagueFumesAnim, true);
}

}  // namespace

void SetSkin(Skeleton& skeleton, const SurvivorInst& survivor) {
  skeleton.SetSkins(SkinNames(survivor));
  skeleton.SetToSetupPose();
  ShowPlagueFumes(skeleton.Self(), survivor.ShengHua().Is(MutationId::kPlaguebearer));
}

void SetSkinDeadColor(Skeleton& skeleton) {
  // A time scale of 0 holds the pose of the moment.
  skeleton.SetTimeScale(0);
  for (const SkeletonData::Slot& slot : skeleton.Data().slots) skeleton.SetSlotColor(slot.name, kDeadColor);
}

void ShowLevelUpEffect(const SurvivorInst& survivor) {
  PlayAudioEffect(kLevelUpSound);
  // The sound plays in either case, but a survivor without a figure gets no sparks.
  if (HealtherController* figure = survivor.Controller()) {
    figure->PlayEffect(kLevelUpEffect, kFeet, kLevelUpAnim);
  }
}

}  // namespace velkaro
