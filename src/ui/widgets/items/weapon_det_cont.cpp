/*
 * Draws the card of one weapon: picture and texts, attack figures, feature, and arrows against
 * another weapon. SetData runs the four parts in turn; they work only from the items passed in, so
 * the card keeps no weapon between calls and must be given it again after a change.
 */
#include "ui/widgets/items/weapon_det_cont.h"

#include "camp/items/inventory_item.h"
#include "config/item_rows.h"
#include "engine/core/numbers.h"
#include "engine/ui/image.h"
#include "rules/table_helper.h"
#include "ui/framework/ui_geometry.h"
#include "ui/widgets/items/sheng_hua_cont.h"

namespace velkaro {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

// Turns the pause between attacks into a rate: a pause of 400 gives 1000 / 400 = 2.5, and 300
// gives 3.33 after rounding to two places. The pause must not be zero.
float AttacksPerSecond(const cfg::Weapon& row) {
  return RoundTo(kMillisecondsPerSecond / static_cast<float>(row.AttackCd), 2);
}

}  // namespace

void WeaponDetCont::SetData(const InventoryItem& weapon, const InventoryItem* cmpWeapon) {
  ShowHead(weapon);
  ShowStats(weapon);
  ShowFeature(weapon);
  // Without a rival the weapon meets itself, so each comparison is equal and the arrows go out.
  ShowComparison(weapon, cmpWeapon ? *cmpWeapon : weapon);
}

void WeaponDetCont::ShowHead(const InventoryItem& weapon) const {
  auto& icon = Get<Image>("Head/Icon/Image");
  icon.SetPicture(TableHelper::InventoryIcon(weapon.Icon()));
  MyUtil::ImageFitParent(icon);
  SetLabel("Head/Txt1", TextId(weapon.Name));
  SetLabel("Head/Lv", fmt::format("Lv.{}", weapon.Level));
  SetLabel("Head/Desc", TextId(weapon.Intro));
  // Not each layout has this second place for the intro.
  if (const Ref<Object> intro = Find("Desc")) SetLabel(*intro, TextId(weapon.Intro));
}

void WeaponDetCont::ShowStats(const InventoryItem& weapon) const {
  SetLabel("Box/Attack/Value", weapon.WeaponAttack(false));
  SetLabel("Box/Speed/Value", AttacksPerSecond(weapon.WeaponData()));
  SetLabel("Box/Range/Value", weapon.WeaponData().AttackRange);
}

void WeaponDetCont::ShowFeature(const InventoryItem& weapon) const {
  Object& feature = Child("Feature");
  feature.Child("Empty").SetActive(!weapon.HasFeature());
  for (const char* part : {"Icon", "Name", "Level", "Desc"})
    feature.Child(part).SetActive(weapon.HasFeature());
  if (weapon.HasFeature()) feature.Get<ShengHuaCont>().Set(weapon.FeatureInst);
}

// Compares raw values, not the rounded ones on show: pauses of 1000 and 1001 both read as 1 attack
// per second, yet the speed arrow appears.
void WeaponDetCont::ShowComparison(const InventoryItem& weapon, const InventoryItem& other) const {
  ShowMark("Head/Lv", weapon.Level <=> other.Level);
  ShowMark("Box/Attack", weapon.WeaponAttack(false) <=> other.WeaponAttack(false));
  // The shorter pause is the better.
  ShowMark("Box/Speed", other.WeaponData().AttackCd <=> weapon.WeaponData().AttackCd);
  ShowMark("Box/Range", weapon.WeaponData().AttackRange <=> other.WeaponData().AttackRange);
}

// Sets both arrows each time, so an old one can't linger; equal values show neither.
void WeaponDetCont::ShowMark(std::string_view stat, std::strong_ordering merit) const {
  Child(stat).Child("Up").SetActive(std::is_gt(merit));
  Child(stat).Child("Down").SetActive(std::is_lt(merit));
}

}  // namespace velkaro
