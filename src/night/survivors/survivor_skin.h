#pragma once

// How a survivor looks, on the field and on every screen.
namespace velkaro {

class Skeleton;
class SurvivorInst;

// Dresses a skeleton of the survivors' kind in this one's look, mutation and weapon.
void SetSkin(Skeleton& skeleton, const SurvivorInst& survivor);
// Stills and greys a dressed portrait.
void SetSkinDeadColor(Skeleton& skeleton);
// A fanfare, and sparks about the survivor's figure if there is one.
void ShowLevelUpEffect(const SurvivorInst& survivor);

}  // namespace velkaro
