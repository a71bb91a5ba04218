/*
 * Fills a card with a weapon feature's icon, name, description and level; the overload for an
 * instance only unpacks its row and level for the one that draws.
 */
#include "ui/widgets/items/sheng_hua_cont.h"

#include "camp/traits/weapon_feature_inst.h"
#include "config/item_rows.h"
#include "rules/param_show.h"
#include "rules/table_helper.h"
#include "ui/framework/base_ui.h"

namespace velkaro {
namespace {

constexpr TextId kFeatureLevel{"2055"};

}  // namespace

void ShengHuaCont::Set(const WeaponFeatureInst& inst) { Set(inst.Data(), inst.level); }

void ShengHuaCont::Set(const cfg::WeaponFeature& feature, int level) {
  // A card may lack this icon, and then just the labels are filled.
  if (const Ref<Object> icon = Find("Icon"))
    BaseUi::SetImage(*icon, TableHelper::WeaponFeatureTypeSprite(feature));
  BaseUi::SetLabel(Child("Name"), TextId(feature.Name));
  BaseUi::SetLabel(Child("Desc"), {TextId(feature.Desc), TableHelper::DescParams(feature, level)});
  BaseUi::SetLabel(Child("Level"), {kFeatureLevel, {level}});
}

}  // namespace velkaro
