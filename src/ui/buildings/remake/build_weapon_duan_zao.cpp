// Forging (DuanZao): two weapons of one kind and a material go in, and one weapon comes out.

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/global_keys.h"
#include "config/item_rows.h"
#include "rules/table_helper.h"
#include "ui/buildings/remake/build_weapon_remake_modal.h"
#include "ui/buildings/remake/build_weapon_remake_view.h"
#include "ui/buildings/remake/remake_pickers.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/states/disable_view.h"

namespace velkaro {
namespace {

constexpr int kForgingMaterialKind = 1;

constexpr TextId kNoMaterial{"2578"};
constexpr TextId kMaterialTitle{"2579"};
constexpr TextId kPicked{"2582"};
constexpr TextId kStarted{"2584"};

constexpr AudioId kStartSound{"520"};

const std::string kPanel = "Content/Choose/DuanZao/";
const std::string kPreview = "Content/Choose/DuanZaoPreview/";

}  // namespace

// Offers every other weapon of the chosen one's WeaponType as the second half of the forging.
// Refresh calls this last, after it has hidden all the panels, so this method shows its own.
// _chooseWeapon must be set, which Refresh checks before it gets here.
void BuildWeaponRemakeModal::ShowDuanZao() {
  SetShown("Content/Choose/DuanZao", true);
  const int kind = _chooseWeapon->WeaponData().WeaponType;
  std::vector<ItemPtr> seconds = WeaponItems();
  // The chosen weapon is dropped by comparing the items, not the pointers, so it cannot be paired
  // with itself. With a chosen weapon of kind 2 and others of kinds 2, 2 and 3, two rows remain.
  std::erase_if(seconds, [&](const ItemPtr& weapon) {
    return *weapon == *_chooseWeapon || weapon->WeaponData().WeaponType != kind;
  });
  Get<ListContext>(kPanel + "List/Viewport/Content")
      .Refresh(seconds, [this](const ItemPtr& weapon, Object& row) {
        RefreshWeaponItem(row, *weapon);
        for (Object* part : {&row, &row.Child("ChooseBtn")})
          AddEventListener(*part).OnClick(this, [this, weapon] { PickSecondWeapon(weapon); });
      });
}

void BuildWeaponRemakeModal::PickSecondWeapon(const ItemPtr& weapon) {
  _duanZaoWeapon2 = weapon;
  SetRemakeType(ShengHuaRemakeType::DuanZaoPreview);
}

// Draws both weapons going in and the one that would come out. It runs again after a material is
// picked, so the slot has to be right both with and without one.
void BuildWeaponRemakeModal::ShowDuanZaoPreview() {
  const bool picked = _duanZaoCaiLiao != nullptr;
  SetShown(kPreview + "CaiLiao/Image", picked);
  SetShown(kPreview + "CaiLiao/Add", !picked);
  if (picked) {
    SetImage(kPreview + "CaiLiao/Image", TableHelper::InventoryIcon(_duanZaoCaiLiao->Icon()));
    SetLabel(kPreview + "CaiLiao/Text", {kPicked, {Translate(TextId(_duanZaoCaiLiao->Name))}});
  } else {
    SetLabel(kPreview + "CaiLiao/Text", kNoMaterial);
  }
  Get<DisableView>(kPreview + "OkBtn").Enable(picked);
  // Refresh has just shown the single-weapon parts, so they are hidden here, after it, to make
  // room for the three weapon views.
  for (const char* part : {"Weapon", "FeatureNo", "WeaponFeature"})
    SetShown(std::string("Content/Choose/") + part, false);
  SetShown("Content/Choose/DuanZaoPreview", true);
  Get<BuildWeaponRemakeView>(kPreview + "LeftWeapon1").Set(_chooseWeapon, _equipedWeapons);
  Get<BuildWeaponRemakeView>(kPreview + "LeftWeapon2").Set(_duanZaoWeapon2, _equipedWeapons);
  // The result is worked out for display only; the job that StartDuanZao records holds the two
  // weapons that go in, not this item.
  Get<BuildWeaponRemakeView>(kPreview + "RightWeapon")
      .Set(_chooseWeapon->DuanZaoItem(*_duanZaoWeapon2), _equipedWeapons);
}

// The picker's own empty text stands: nothing is held back for a recipe here.
void BuildWeaponRemakeModal::ChooseDuanZaoCaiLiao() {
  BuildWeaponDuanZaoChooseCaiLiaoModal::Show().Set(kForgingMaterialKind, kMaterialTitle,
                                                   {this, [this](const ItemPtr& item) {
                                                      _duanZaoCaiLiao = item;
                                                      Refresh();
                                                    }});
}

// Writes the job record itself instead of going through BeginJob, because two weapons and a
// material leave the camp's stock. Without a material nothing happens, so nothing is counted or
// taken.
void BuildWeaponRemakeModal::StartDuanZao() {
  if (!_duanZaoCaiLiao) return;
  PlayAudioEffect(kStartSound);
  Canvas().ShowTip2(kStarted);
  ++Stats().weaponRemakeCounter;
  // The record takes hold of both weapons before they are removed from their carriers and the
  // warehouse below.
  Camp().WuQiBuild()->extFunData = {.isBuild = true,
                                    .remainDay = Global(kForgingDays),
                                    .isDuanZao = true,
                                    .weapon = _chooseWeapon,
                                    .weapon2 = _duanZaoWeapon2};
  // Either weapon may be in a survivor's hands, so each carrier is disarmed before the warehouse
  // is cleared of both.
  for (const ItemPtr& weapon : {_chooseWeapon, _duanZaoWeapon2}) {
    if (const SurvivorPtr carrier = weapon->EquipSurvivor()) carrier->SetWeapon(nullptr);
  }
  Warehouse& warehouse = Camp().Warehouse();
  warehouse.RemoveItem(*_chooseWeapon);
  warehouse.RemoveItem(*_duanZaoWeapon2);
  warehouse.RemoveItem(*_duanZaoCaiLiao);
  Canvas().Close(Self());
}

}  // namespace velkaro
