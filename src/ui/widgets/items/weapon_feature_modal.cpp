/*
 * Shows the feature of a weapon and leads to the workshop. Set keeps a copy of the feature as it
 * stands; when the sheet becomes active again, OnActiveModal compares the weapon's present feature
 * with that copy and closes the sheet if they differ.
 */
#include "ui/widgets/items/weapon_feature_modal.h"

#include "camp/builds/build_inst.h"
#include "camp/camp_manager.h"
#include "config/item_rows.h"
#include "rules/table_helper.h"
#include "ui/buildings/remake/build_weapon_remake_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/items/weapon_modal.h"

namespace velkaro {
namespace {

constexpr TextId kFeatureLevel{"2055"};
constexpr AudioId kCloseSound{"2000013"};

}  // namespace

void WeaponFeatureModal::Set(ItemPtr weaponInst) {
  _weaponInst = std::move(weaponInst);
  _oldFeature = _weaponInst->FeatureInst;
  // This sets only how the button looks. Its clicks arrive even when disabled, and Remake asks for
  // the refusal again to show the reason.
  Get<DisableView>("Content/RemakeBtn").Enable(!WorkshopRefusal());

  const cfg::WeaponFeature& feature = _oldFeature.Data();
  SetLabel("Content/Name", TextId(feature.Name));
  SetLabel("Content/Desc", {TextId(feature.Desc), _oldFeature.DescParams()});
  SetLabel("Content/Title/Text", TextId(feature.WeaponTypeDesc));
  SetImage("Content/Title/Icon", TableHelper::WeaponFeatureTypeSprite(feature));
  SetLabel("Content/Level", {kFeatureLevel, {_oldFeature.level}});
}

void WeaponFeatureModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/RemakeBtn").SetIgnoreButtonStatus().OnClick(this, &WeaponFeatureModal::Remake);
}

// Back from the workshop with another feature.
void WeaponFeatureModal::OnActiveModal() {
  // A return without a change keeps the sheet open, and activation before Set is ignored.
  if (_weaponInst && !(_weaponInst->FeatureInst == _oldFeature)) Canvas().Close(Self());
}

void WeaponFeatureModal::Remake() {
  if (const std::optional<UiText> refusal = WorkshopRefusal()) {
    return Canvas().ShowTip2(*refusal);
  }
  BuildWeaponRemakeModal::Show().Set(_weaponInst);
}

}  // namespace velkaro
