/*
 * Ties each feature id listed to the handler class that carries out its skill, by one factory call
 * a pair. The classes come from the included skill headers, so a new feature needs its header here
 * as well as its line. Nothing is computed or kept in this code: the factory receives the pairs,
 * and the order of the calls follows the numbers in the class names.
 */
#include "skills/weapons/weapon_features.h"

#include "rules/healther_skill_factory.h"
#include "skills/weapons/bayonet.h"
#include "skills/weapons/crowd_pleaser.h"
#include "skills/weapons/delayed_regards.h"
#include "skills/weapons/dragons_breath.h"
#include "skills/weapons/gravecaller.h"
#include "skills/weapons/grenade_launcher.h"
#include "skills/weapons/harpoon.h"
#include "skills/weapons/hush_darts.h"
#include "skills/weapons/quake_hammer.h"
#include "skills/weapons/rail_beam.h"
#include "skills/weapons/stat_features.h"

namespace velkaro {

void RegisterWeaponFeatures() {
  using enum FeatureId;
  using HealtherSkillFactory::RegisterFeature;
  // The number in a class name and the enumerator beside it are matched by hand, so a slip here
  // gives a feature another one's skill.
  RegisterFeature<Id1WeaponFeatureSkillHandler>(kAccelerator);
  RegisterFeature<Id2WeaponFeatureSkillHandler>(kHeavyHitter);
  RegisterFeature<Id3WeaponFeatureSkillHandler>(kBonebreaker);
  RegisterFeature<Id4WeaponFeatureSkillHandler>(kGravecaller);
  RegisterFeature<Id5WeaponFeatureSkillHandler>(kHarpoon);
  RegisterFeature<Id6WeaponFeatureSkillHandler>(kPocketSingularity);
  RegisterFeature<Id7WeaponFeatureSkillHandler>(kQuakeHammer);
  RegisterFeature<Id8WeaponFeatureSkillHandler>(kCrowdPleaser);
  RegisterFeature<Id9WeaponFeatureSkillHandler>(kHandCannon);
  RegisterFeature<Id10WeaponFeatureSkillHandler>(kRailBeam);
  RegisterFeature<Id11WeaponFeatureSkillHandler>(kGrenadeLauncher);
  RegisterFeature<Id12WeaponFeatureSkillHandler>(kDelayedRegards);
  RegisterFeature<Id13WeaponFeatureSkillHandler>(kRicochet);
  RegisterFeature<Id14WeaponFeatureSkillHandler>(kSpecOpsBayonet);
  RegisterFeature<Id15WeaponFeatureSkillHandler>(kHeavyRepeater);
  RegisterFeature<Id16WeaponFeatureSkillHandler>(kHushDarts);
  RegisterFeature<Id17WeaponFeatureSkillHandler>(kDragonsBreath);
  RegisterFeature<Id18WeaponFeatureSkillHandler>(kColdSnap);
}

}  // namespace velkaro
