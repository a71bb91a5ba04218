/*
 * Shows the warehouse's weapons and opens a weapon's sheet when it is tapped. The click is wired
 * once on creation, while the list is refilled before the "new" marks are cleared, so this showing
 * can still draw them. A free function beside it tells whether the weapon workshop can take work.
 */
#include "ui/widgets/items/weapon_modal.h"

#include "app/translation.h"
#include "camp/builds/build_inst.h"
#include "camp/camp_manager.h"
#include "config/tables.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/weapon_det_modal.h"
#include "ui/widgets/items/weapon_list_cont.h"

namespace velkaro {
namespace {

constexpr TextId kNoWorkshop{"1778"};
constexpr TextId kWorkshopDown{"2726"};
constexpr TextId kWorkshopBusy{"2727"};
constexpr AudioId kCloseSound{"91"};

}  // namespace

std::optional<UiText> WorkshopRefusal() {
  const std::string name = Translate(TextId(Tables().TbBuild[kWeaponWorkshop.Key()].Name));
  const BuildPtr workshop = Camp().WuQiBuild();
  // This test has to stay first, because the later ones read the workshop's fields without asking
  // for null. One day of building left refuses, zero passes.
  if (!workshop || workshop->buildRemainDay >= 1) return UiText(kNoWorkshop, {name});
  if (workshop->status != BuildStatus::Normal) return UiText(kWorkshopDown, {name});
  if (workshop->extFunData.remainDay > 0) return UiText(kWorkshopBusy, {name});
  return std::nullopt;
}

void WeaponModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  Get<WeaponListCont>("Content").OnWeaponClick.Connect(this, &WeaponModal::ShowWeapon);
}

void WeaponModal::OnActiveModal() {
  Get<WeaponListCont>("Content").UpdateList();
  Camp().Warehouse().ClearNew(ItemType::Weapon);
}

void WeaponModal::ShowWeapon(const ItemPtr& weapon) {
  Canvas().ShowModal<WeaponDetModal>().SetData(weapon, /*canEquip=*/true);
}

}  // namespace velkaro
