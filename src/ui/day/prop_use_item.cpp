/*
 * Fills one row of the day screen's list from a prop in use: its icon, its days left or its
 * finished mark, and a tap that opens it. Icons come from two places, the prop table for the few
 * listed here and ready-made children of the template for the rest.
 */
#include "ui/day/prop_use_item.h"

#include <algorithm>
#include <array>

#include "camp/state/prop_use_inst.h"
#include "config/tables.h"
#include "rules/table_helper.h"
#include "ui/features/props/prop_use_view.h"

namespace velkaro {
namespace {

// The others have an icon of their own in the template.
constexpr std::array kShownByTableIcon{kNightSchoolCourse, kSeedFund, kSwapParcel, kMaterialConverter};

std::string IconOf(PropId prop) { return TableHelper::InventoryIcon(Tables().TbProp[prop.Key()].Icon); }

}  // namespace

std::vector<std::string> PropUseItem::Icons() {
  std::vector<std::string> icons;
  for (const PropId prop : kShownByTableIcon) icons.push_back(IconOf(prop));
  return icons;
}

// The click handler holds its own shared pointer, so the use stays alive for as long as the row
// can be tapped. With 0 days left the row shows Finish, with 3 it shows Day.
void PropUseItem::Set(const PropUsePtr& use) {
  AddEventListener(Self()).OnClick(this, [use] { OpenPropUse(use); });
  ShowIcon(*use);
  SetShown("Finish", use->RemainDay == 0);
  SetShown("Day", use->RemainDay > 0);
  // The converter keeps its time a secret.
  SetLabel("Day", use->Is(kMaterialConverter) ? UiText("?") : UiText(use->RemainDay));
}

void PropUseItem::ShowIcon(const PropUseInst& use) {
  // A prop is looked up in the list first; the rest switch on a child named after their id, so id
  // 12 would need a child called Icon12. If there is no such child, no icon is switched on.
  if (std::ranges::count(kShownByTableIcon, PropId{use.DataId}) > 0) {
    SetShown(kIconPlace, true);
    SetImage(kIconPlace, IconOf(PropId{use.DataId}));
  } else if (const Ref<Object> icon = Find(use.Is(kExpeditionUse) ? "IconTanSuo" : "Icon" + use.DataId)) {
    icon->SetActive(true);
  }
}

}  // namespace velkaro
