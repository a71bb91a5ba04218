/*
 * Draws a survivor's card and opens further detail when its badge or weapon is tapped. Filling the
 * card stores the survivor and the sheet's offset first, because the drawing steps and the later
 * clicks read them from there. Clicks that come before a survivor is set do nothing. The card does
 * not watch the survivor, so a change shows only after the next `SetSurvivor`.
 */
#include "ui/widgets/survivor_det.h"

#include "camp/survivors/survivor_inst.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/image.h"
#include "night/survivors/survivor_skin.h"
#include "rules/game_utils.h"
#include "ui/framework/ui_geometry.h"
#include "ui/widgets/items/weapon_det_modal.h"
#include "ui/widgets/occupation_det_modal.h"

namespace velkaro {
namespace {

constexpr Vec2 kWeaponSheetShift{10, -50};
constexpr float kOccupationIconSize = 80;

// An attack of 12 with a growth of 3 reads "12(+3)", with the "+3" in green.
std::string WithGrowth(const FormatArg& value, int growth) {
  return fmt::format("{}(<color=#A4DC77>+{}</color>)", value.Text(), growth);
}

}  // namespace

void SurvivorDet::SetSurvivor(const SurvivorPtr& survivor, Vec2 weaponOffset) {
  _survivor = survivor;
  _weaponOffset = weaponOffset;
  SetLabel("Name", _survivor->NickNameLocalization());
  SetLabel("Top/Level", _survivor->Level());
  auto& occupation = Get<Image>("Top/IconBg/OccIcon");
  occupation.SetPicture(GameUtils::RoleIcon(_survivor->RoleId().Key()));
  MyUtil::ImageFitParent(occupation, kOccupationIconSize);
  SetLabel("TalentLevel", fmt::format("Lv.{}", _survivor->FinalOccupationLevel()));
  SetSkin(Get<Skeleton>("Icon"), *_survivor);
  ShowStats();
  ShowWeapon();
}

void SurvivorDet::OpenWeaponSheet() {
  if (!_survivor || !_survivor->Weapon()) return;
  Object& content = WeaponDetModal::Show(_survivor->Weapon()).Child("Content");
  // The sheet is first moved onto this card, and its anchored position is read after that, so the
  // offsets add to the new place. With the two lines swapped, the offsets would be lost.
  content.SetPosition(MyHelper::CenterPos(Self()));
  content.SetAnchoredPosition(content.AnchoredPosition() + _weaponOffset + kWeaponSheetShift);
}

void SurvivorDet::OnCreate() {
  AddEventListener("Top/IconBg").OnClick(this, [this] {
    if (_survivor) OccupationDetModal::Show(*_survivor);
  });
  AddEventListener("Weapon").OnClick(this, &SurvivorDet::OpenWeaponSheet);
}

void SurvivorDet::ShowStats() const {
  SetLabel("Attack/Value", WithGrowth(_survivor->FinalAttack(), _survivor->AttackGrowth));
  SetLabel("Defense/Value", WithGrowth(_survivor->FinalDefense(), _survivor->DefenseGrowth));
  SetLabel("Health/Value", WithGrowth(_survivor->FinalInitHealth(), _survivor->HealthGrowth));
}

void SurvivorDet::ShowWeapon() const {
  const ItemPtr weapon = _survivor->Weapon();
  // Set both ways, so that a card reused for a survivor without a weapon hides the old one.
  SetShown("Weapon", weapon != nullptr);
  if (!weapon) return;
  SetImage("Weapon/Icon", GameUtils::WeaponIcon(weapon->ID));
  SetLabel("Weapon/LevelBg/Num", fmt::format("Lv.{}", weapon->Level));
}

}  // namespace velkaro
