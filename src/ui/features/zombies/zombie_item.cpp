/*
 * Fills one cell from a config row: the name, the marks, the portrait, and the frame and mask that
 * fit the row's grade.
 */
#include "ui/features/zombies/zombie_item.h"

#include <array>

#include "camp/camp_manager.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "rules/ids.h"
#include "ui/widgets/zombie_portrait.h"

namespace velkaro {
namespace {

// The index is the grade: grade 2 shows BgA and MaskA and hides the other six parts, and a number
// outside 0 to 3 shows none of them.
constexpr std::array kGradeLetters{"C", "B", "A", "S"};

}  // namespace

std::vector<std::string> ZombieItem::ShownKinds() {
  std::vector<std::string> kinds = Camp().ZombieStorage();
  kinds.emplace_back(kPlainZombie.Key());
  return kinds;
}

void ZombieItem::Set(const cfg::Zombie& zombieData) {
  SetLabel("Name", TextId{zombieData.Name});
  SetShown("New", zombieData.Id == Camp().ZombieStorageNewId());
  for (size_t grade = 0; grade < kGradeLetters.size(); ++grade) {
    const bool isGrade = static_cast<int>(grade) == zombieData.Grade;
    SetShown(std::string("Bg") + kGradeLetters[grade], isGrade);
    SetShown(std::string("Mask") + kGradeLetters[grade], isGrade);
  }
  SetShown("BuHuo", Camp().IsZombieBuHuo(zombieData.Id));
  ShowZombiePortrait(zombieData, Get<Skeleton>("SkinMask/Skin"));
}

}  // namespace velkaro
