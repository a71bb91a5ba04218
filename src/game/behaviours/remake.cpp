/*
 * Registers the views, lists, detail dialogs and pickers used for remaking equipment at a
 * building.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/buildings/remake/build_sheng_hua_remake_modal.h"
#include "ui/buildings/remake/build_weapon_remake_modal.h"
#include "ui/buildings/remake/build_weapon_remake_view.h"
#include "ui/buildings/remake/remake_cards.h"
#include "ui/buildings/remake/remake_catalogues.h"
#include "ui/buildings/remake/remake_pickers.h"

namespace velkaro {

void RegisterRemakeBehaviours() {
  // ShengHuaView is separate from ShengHuaCont, which is registered with the camp widgets. The
  // batches below keep the `ShengHua` dialogs apart from the weapon ones.
  RegisterBehaviours<ShengHuaView, BuildChooseCaiLiaoView, BuildWeaponRemakeView>();
  RegisterBehaviours<BuildShengHuaRemakeModal, BuildWeaponRemakeModal>();
  RegisterBehaviours<BuildShengHuaListModal, BuildShengHuaDetModal, BuildShengHuaChooseDetModal>();
  RegisterBehaviours<BuildWeaponListModal, BuildWeaponDetModal, BuildWeaponChooseDetModal>();
  RegisterBehaviours<BuildWeaponLookModal, BuildWeaponDuanZaoChooseCaiLiaoModal>();
}

}  // namespace velkaro
