/*
 * Loads the skeleton whose path is built from the zombie's id, then shifts the figure for two ids;
 * other kinds stay where the frame put them.
 */
#include "ui/widgets/zombie_portrait.h"

#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "rules/ids.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr ZombieId kDungBeetle{"10"};
constexpr ZombieId kCrowOfDeath{"11"};

constexpr float kDungBeetleX = 25;
constexpr float kCrowDrop = 20;

}  // namespace

void ShowZombiePortrait(const cfg::Zombie& zombie, Skeleton& figure) {
  figure.SetData(fmt::format("Skeleton/Zombie/{0}/zombie{0}_SkeletonData", zombie.Id));
  GameUtils::FixZombieItemAnchoredPos(zombie, figure);
}

void GameUtils::FixZombieItemAnchoredPos(const cfg::Zombie& zombie, const Skeleton& figure) {
  if (zombie.Id == kDungBeetle) MyUtil::SetAnchoredPositionX(figure.Self(), kDungBeetleX);
  // Unlike the fixed X above, this shift is relative: a second call for the same figure would move
  // it by another -20.
  if (zombie.Id == kCrowOfDeath) MyUtil::AddAnchoredPositionY(figure.Self(), -kCrowDrop);
}

}  // namespace velkaro
