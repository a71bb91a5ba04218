/*
 * Takes one weapon from the list to a workshop job, with the whole screen drawn from a few fields.
 * The click handlers change the weapon, the remake type, the feature or the material and then call
 * Refresh, which hides the panels and shows those the fields call for. RefreshWeaponList has to
 * run first, since sorting, rows and weapon views read _equipedWeapons to tell what is carried.
 * Refresh does not rebuild the feature list, so RefreshFeatureList must be called when the weapon
 * changes or a change of feature begins. StartRemake and StartLevelUp check and pay, then BeginJob
 * records the job and takes the weapon away.
 */
#include "ui/buildings/remake/build_weapon_remake_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/global_keys.h"
#include "config/item_rows.h"
#include "config/tables.h"
#include "rules/table_helper.h"
#include "ui/buildings/remake/build_weapon_remake_view.h"
#include "ui/buildings/remake/remake_cards.h"
#include "ui/buildings/remake/remake_catalogues.h"
#include "ui/buildings/remake/remake_pickers.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/states/disable_view.h"
#include "ui/framework/views/tip_dialog3.h"

namespace velkaro {
namespace {

// The highest level a feature can be raised to here: at 9 the level-up panel still opens and
// previews 10, at 10 the button is disabled and its click does nothing.
constexpr int kTopLevel = 10;

constexpr TextId kDoesNotFit{"2390"};
constexpr TextId kGiveTip{"2392"};
constexpr TextId kChangeTip{"2402"};
constexpr TextId kLacking{"2393"};
constexpr TextId kStarted{"2395"};
constexpr TextId kLevelUp{"2397"};
constexpr TextId kAtTopLevel{"2744"};
constexpr TextId kWorkshopTooLow{"2508"};
constexpr TextId kHelpTitle{"2576"};
constexpr TextId kHelpContent{"2577"};

constexpr AudioId kOpenSound{"468"};
constexpr AudioId kCloseSound{"476"};
constexpr AudioId kBackSound{"2000013"};
constexpr AudioId kChooseWeaponSound{"501"};
constexpr AudioId kPickSound{"502"};
constexpr AudioId kStartSound{"506"};

const std::string kChoose = "Content/Choose/";
const std::string kFeatures = "Content/Choose/ChooseFeature/";
const std::string kDet = "Content/Choose/ChooseFeature/Det/";
const std::string kLevelUpPanel = "Content/Choose/LevelUp/";

std::string LevelLine(int level) { return fmt::format("Lv.{}", level); }

BuildInst& Workshop() { return *Camp().WuQiBuild(); }

}  // namespace

BuildWeaponRemakeModal& BuildWeaponRemakeModal::Show() {
  return Canvas().ShowModal<BuildWeaponRemakeModal>("Prefabs/Game/UIPanel/Weapon/BuildWeaponRemakeModal");
}

void BuildWeaponRemakeModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  // Without a weapon, Refresh hides the whole Content/Choose branch, which leaves the player at
  // the weapon list.
  AddEventListener(kChoose + "ChooseType/Back").PlaySound(kBackSound).OnClick(this, [this] {
    _chooseWeapon = nullptr;
    Refresh();
  });
  // The type is set before the list is rebuilt, because RefreshFeatureList leaves out the weapon's
  // current feature only under Remake. SetRemakeType alone would redraw the panels but keep the
  // old list.
  AddEventListener(kChoose + "ChooseType/RemakeOtherBtn").OnClick(this, [this] {
    _remakeType = ShengHuaRemakeType::Remake;
    RefreshFeatureList();
    Refresh();
  });
  AddEventListener(kChoose + "ChooseType/DuanZaoBtn").OnClick(this, [this] {
    SetRemakeType(ShengHuaRemakeType::DuanZao);
  });
  AddEventListener(kChoose + "ChooseType/LevelUpBtn").OnClick(this, [this] {
    if (_chooseWeapon->FeatureInst.level < kTopLevel) SetRemakeType(ShengHuaRemakeType::LevelUp);
  });
  for (const char* help : {"ChooseType/Help", "DuanZao/Help", "DuanZaoPreview/Help"})
    AddEventListener(kChoose + help).PlaySound(kOpenSound).OnClick(this, &BuildWeaponRemakeModal::ShowHelp);
  AddEventListener(kFeatures + "Back")
      .PlaySound(kBackSound)
      .OnClick(this, &BuildWeaponRemakeModal::BackFromFeatureList);
  AddEventListener(kLevelUpPanel + "Back").PlaySound(kBackSound).OnClick(this, [this] {
    SetRemakeType(ShengHuaRemakeType::No);
  });
  AddEventListener(kDet + "OkBtn").OnClick(this, &BuildWeaponRemakeModal::StartRemake);
  AddEventListener(kLevelUpPanel + "OkBtn").OnClick(this, &BuildWeaponRemakeModal::StartLevelUp);
  // Both slots write the same _chooseCaiLiao, so the level-up panel and the feature panel share
  // one choice of material. Refresh then updates the slot and its OkBtn.
  for (const std::string& slot : {kLevelUpPanel + "CaiLiao", kDet + "CaiLiao"}) {
    Get<BuildChooseCaiLiaoView>(slot).Set({this, [this](const ItemPtr& item) {
                                             _chooseCaiLiao = item;
                                             Refresh();
                                           }});
  }
  AddEventListener(kChoose + "DuanZao/Back").OnClick(this, [this] { SetRemakeType(ShengHuaRemakeType::No); });
  // Goes back one step, to the list of second weapons, and lets go of the material so that the
  // next preview starts with an empty slot.
  AddEventListener(kChoose + "DuanZaoPreview/Back").OnClick(this, [this] {
    _duanZaoCaiLiao = nullptr;
    SetRemakeType(ShengHuaRemakeType::DuanZao);
  });
  AddEventListener(kChoose + "DuanZaoPreview/CaiLiao")
      .PlaySound(kOpenSound)
      .OnClick(this, &BuildWeaponRemakeModal::ChooseDuanZaoCaiLiao);
  AddEventListener(kChoose + "DuanZaoPreview/OkBtn").OnClick(this, &BuildWeaponRemakeModal::StartDuanZao);

  // Before anything is shown, so that the first look already knows who carries what.
  RefreshWeaponList();
  SetLabelArgs(kLevelUpPanel + "Tip", {GlobalText(kFeatureLevelUpDays)});
}

// Opens the modal on a weapon that the caller has already chosen; it must not be null. The feature
// list is built here because the weapon did not come through PickWeapon, and the way back to the
// weapon list is hidden.
void BuildWeaponRemakeModal::Set(ItemPtr weapon) {
  _isLockWeapon = true;
  _chooseWeapon = std::move(weapon);
  RefreshFeatureList();
  SetShown(kChoose + "ChooseType/Back", false);
  Refresh();
}

// The weapons

void BuildWeaponRemakeModal::RefreshWeaponList() {
  // Rebuilt from nothing before WeaponItems is called, since that method starts from this list and
  // sorts by it. Weapons of survivors who are away are left out, so they are not offered from here
  // and count as not carried.
  _equipedWeapons.clear();
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (survivor->IsGoOut() || !survivor->HasWeapon()) continue;
    _equipedWeapons.push_back(survivor->Weapon());
  }
  Get<ListContext>("Content/WeaponList/Viewport/Content")
      .Refresh(WeaponItems(), this, &BuildWeaponRemakeModal::BindWeapon);
}

std::vector<ItemPtr> BuildWeaponRemakeModal::WeaponItems() const {
  std::vector<ItemPtr> weapons = _equipedWeapons;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Type == ItemType::Weapon) weapons.push_back(slot->Item());
  }
  // A carried Lv.3 comes before a stored Lv.9, which comes before a stored Lv.5. Being stable, the
  // sort keeps weapons that tie on both counts in the order they were gathered, so rows do not
  // swap between refreshes of unchanged data.
  std::ranges::stable_sort(weapons, [this](const ItemPtr& a, const ItemPtr& b) {
    const bool aCarried = IsAmong(*a, _equipedWeapons);
    const bool bCarried = IsAmong(*b, _equipedWeapons);
    if (aCarried != bCarried) return aCarried;
    return a->Level > b->Level;
  });
  return weapons;
}

// Fills one row for both the main list and the forging list, and adds no listeners, because a
// click means something different in each. Paired parts are switched both ways, so a row filled
// earlier for another weapon shows nothing stale.
void BuildWeaponRemakeModal::RefreshWeaponItem(Object& row, const InventoryItem& weapon) const {
  SetImage(row.Child("Icon"), TableHelper::InventoryIcon(weapon.Icon()));
  SetLabel(row.Child("Name"), TextId(weapon.Name));
  SetLabel(row.Child("Level"), LevelLine(weapon.Level));
  const bool carried = IsAmong(weapon, _equipedWeapons);
  row.Child("Equip").SetActive(carried);
  row.Child("NoEquip").SetActive(!carried);
  const bool hasFeature = weapon.HasFeature();
  row.Child("No").SetActive(!hasFeature);
  row.Child("FeatureName").SetActive(hasFeature);
  row.Child("FeatureLevel").SetActive(hasFeature);
  if (hasFeature) {
    SetLabel(row.Child("FeatureName"), TextId(weapon.FeatureInst.Data().Name));
    SetLabel(row.Child("FeatureLevel"), LevelLine(weapon.FeatureInst.level));
  }
}

// A click on the row opens a closer look, from which the weapon can still be picked; ChooseBtn
// picks it at once. The handlers capture the pointer by value, because they run long after this
// call has ended.
void BuildWeaponRemakeModal::BindWeapon(const ItemPtr& weapon, Object& row) {
  RefreshWeaponItem(row, *weapon);
  AddEventListener(row).PlaySound(kOpenSound).OnClick(this, [this, weapon] {
    BuildWeaponLookModal::Show().Set(weapon, {this, [this, weapon] { PickWeapon(weapon); }});
  });
  AddEventListener(row.Child("ChooseBtn")).PlaySound(kChooseWeaponSound).OnClick(this, [this, weapon] {
    PickWeapon(weapon);
  });
}

void BuildWeaponRemakeModal::PickWeapon(const ItemPtr& weapon) {
  _chooseWeapon = weapon;
  RefreshFeatureList();
  Refresh();
}

// The features on offer: those that fit first, then the others, greyed

void BuildWeaponRemakeModal::RefreshFeatureList() {
  // There is nothing to match against until a weapon is chosen.
  if (!_chooseWeapon) return;
  std::vector<const cfg::WeaponFeature*> fitting;
  std::vector<const cfg::WeaponFeature*> others;
  // The lists hold pointers to the table's rows, not copies, and _chooseFeature later keeps one of
  // them, so the rows must outlive the modal. Rows without a name are not offered.
  for (const cfg::WeaponFeature& row : Tables().TbWeaponFeature.DataList()) {
    if (row.Name.empty()) continue;
    // A change to the feature the weapon already has is no change. With feature 7 on the weapon,
    // row 7 is skipped under Remake and listed otherwise.
    if (_remakeType == ShengHuaRemakeType::Remake && _chooseWeapon->FeatureInst.id == row.Id) continue;
    (TableHelper::WeaponFeatureMatch(row, *_chooseWeapon) ? fitting : others).push_back(&row);
  }
  fitting.insert(fitting.end(), others.begin(), others.end());
  Get<ListContext>(kFeatures + "List/Viewport/Content")
      .Refresh(fitting, this, &BuildWeaponRemakeModal::BindFeature);
}

void BuildWeaponRemakeModal::BindFeature(const cfg::WeaponFeature* feature, Object& row) {
  // The row shows the feature as this weapon would get it, so its level and the numbers in its
  // description come from the weapon as well as from the table.
  const WeaponFeatureInst next = _chooseWeapon->NextWeaponFeature(feature->Id);
  const bool fits = TableHelper::WeaponFeatureMatch(*feature, *_chooseWeapon);
  SetImage(row.Child("Icon/Image"), TableHelper::WeaponFeatureTypeSprite(*feature));
  SetLabel(row.Child("Name"), TextId(feature->Name));
  SetLabel(row.Child("Desc"), {TextId(feature->Desc), next.DescParams()});
  SetLabel(row.Child("Level"), LevelLine(next.level));
  row.Get<DisableView>().Enable(fits);
  // Warns only where the feature could be picked but none of its recipe's material is held. A
  // feature that does not fit is greyed already.
  row.Child("Warning").SetActive(fits && RemakeMaterials::Held(RemakeMaterials::RecipeOf(*feature)) == 0);
  // A feature that does not fit stays clickable to explain why, but the early return keeps it from
  // ever reaching PickFeature.
  if (!fits) {
    const UiText tip{kDoesNotFit,
                     {Translate(TextId(feature->WeaponTypeDesc)), Translate(TextId(_chooseWeapon->Name))}};
    for (Object* part : {&row, &row.Child("ChooseBtn")})
      AddEventListener(*part).OnClick(this, [tip] { Canvas().ShowTip2(tip); });
    return;
  }
  AddEventListener(row).PlaySound(kOpenSound).OnClick(this, [this, feature, next] {
    BuildWeaponChooseDetModal::Show().Set(next, {this, [this, feature] { PickFeature(feature); }});
  });
  AddEventListener(row.Child("ChooseBtn")).PlaySound(kPickSound).OnClick(this, [this, feature] {
    PickFeature(feature);
  });
}

void BuildWeaponRemakeModal::PickFeature(const cfg::WeaponFeature* feature) {
  _chooseFeature = feature;
  Refresh();
}

// The panels

void BuildWeaponRemakeModal::Refresh() {
  if (!_chooseWeapon) {
    SetShown("Content/Choose", false);
    return;
  }
  const bool hasFeature = _chooseWeapon->HasFeature();
  // A locked weapon without a feature starts at the feature list, and there is no earlier step to
  // return to. ShowPicked brings the button back while a feature is picked.
  if (_isLockWeapon && !hasFeature) SetShown(kFeatures + "Back", false);
  SetShown("Content/Choose", true);
  for (const char* panel : {"ChooseFeature", "LevelUp", "CancelRemake", "DuanZao", "DuanZaoPreview"})
    SetShown(kChoose + panel, false);
  SetShown(kChoose + "Weapon", true);
  Get<BuildWeaponRemakeView>(kChoose + "Weapon").Set(_chooseWeapon, _equipedWeapons);
  // Must follow the view's Set, which shows one of these two parts. The modal shows the feature in
  // its own panel instead.
  SetShown(kChoose + "Weapon/Feature", false);
  SetShown(kChoose + "Weapon/FeatureNo", false);
  SetShown(kChoose + "WeaponFeature", hasFeature);
  SetShown(kChoose + "FeatureNo", !hasFeature);
  if (hasFeature) {
    ShowFeaturePanel();
    SetShown(kChoose + "ChooseType", _remakeType == ShengHuaRemakeType::No);
    if (_remakeType == ShengHuaRemakeType::No) {
      const bool atTop = _chooseWeapon->FeatureInst.level >= kTopLevel;
      SetLabel(kChoose + "ChooseType/LevelUpBtn", atTop ? kAtTopLevel : kLevelUp);
      Get<DisableView>(kChoose + "ChooseType/LevelUpBtn").Enable(!atTop);
    } else if (_remakeType == ShengHuaRemakeType::LevelUp) {
      SetShown(kChoose + "LevelUp", true);
    } else if (_remakeType == ShengHuaRemakeType::Remake) {
      SetShown(kChoose + "ChooseFeature", true);
    }
  } else {
    // Without a feature there is nothing to level up or change, so the choice of job is skipped
    // and the feature list opens directly, whatever the remake type is.
    SetShown(kChoose + "ChooseType", false);
    SetShown(kChoose + "ChooseFeature", true);
  }
  if (_remakeType == ShengHuaRemakeType::LevelUp && hasFeature) ShowLevelUp();
  // Det and List share the ChooseFeature panel, and one of them is shown at a time: a picked
  // feature's details, or the list to pick from.
  if (_chooseFeature) {
    ShowPicked();
  } else {
    SetShown(kFeatures + "Det", false);
    SetShown(kFeatures + "List", true);
  }
  // Forging comes last because its preview hides parts that were shown above.
  if (_remakeType == ShengHuaRemakeType::DuanZaoPreview) {
    ShowDuanZaoPreview();
  } else if (_remakeType == ShengHuaRemakeType::DuanZao) {
    ShowDuanZao();
  }
}

void BuildWeaponRemakeModal::ShowFeaturePanel() const {
  const WeaponFeatureInst& feature = _chooseWeapon->FeatureInst;
  const cfg::WeaponFeature& row = feature.Data();
  SetLabel(kChoose + "WeaponFeature/Name", TextId(row.Name));
  SetImage(kChoose + "WeaponFeature/Icon/Image", TableHelper::WeaponFeatureTypeSprite(row));
  SetLabel(kChoose + "WeaponFeature/Desc", {TextId(row.Desc), feature.DescParams()});
  SetLabel(kChoose + "WeaponFeature/Lv", LevelLine(feature.level));
}

void BuildWeaponRemakeModal::ShowLevelUp() const {
  const WeaponFeatureInst& feature = _chooseWeapon->FeatureInst;
  const std::string& recipe = RemakeMaterials::RecipeOf(feature.Data());
  auto& card = Get<ShengHuaView>(kLevelUpPanel + "WeaponFeatureItem");
  // Previews the next level on a temporary feature, so a weapon at level 4 shows 5 on the card
  // while its own stays at 4.
  card.Set(WeaponFeatureInst{feature.id, feature.level + 1}, /*warn=*/true);
  card.ShowCaiLiao1Warning(RemakeMaterials::Held(recipe) < 1);
  ShowMaterialSlot(kLevelUpPanel, recipe);
}

void BuildWeaponRemakeModal::ShowPicked() const {
  if (_isLockWeapon) SetShown(kFeatures + "Back", true);
  SetShown(kFeatures + "Det", true);
  SetShown(kFeatures + "List", false);
  const std::string& recipe = RemakeMaterials::RecipeOf(*_chooseFeature);
  auto& card = Get<ShengHuaView>(kDet + "WeaponFeatureItem");
  card.Set(_chooseWeapon->NextWeaponFeature(_chooseFeature->Id), /*warn=*/true);
  card.ShowCaiLiao1Warning(RemakeMaterials::Held(recipe) < 1);
  ShowMaterialSlot(kDet, recipe);
  if (_chooseWeapon->HasFeature()) {
    SetLabel(kDet + "Tip", {kChangeTip, {GlobalText(kFeatureChangeDays)}});
  } else {
    SetLabel(kDet + "Tip", {kGiveTip, {GlobalText(kFeatureGiveDays)}});
  }
}

// The panel path must end in a slash, as kLevelUpPanel and kDet do, because the part names are
// appended directly. OkBtn is enabled only once a material is chosen, and the start methods check
// the same thing again.
void BuildWeaponRemakeModal::ShowMaterialSlot(const std::string& panel, const std::string& recipe) const {
  Get<DisableView>(panel + "OkBtn").Enable(_chooseCaiLiao != nullptr);
  Get<BuildChooseCaiLiaoView>(panel + "CaiLiao").Refresh(recipe, _chooseCaiLiao);
}

void BuildWeaponRemakeModal::ShowHelp() {
  TipDialog3::Show().SetTitle(kHelpTitle).SetContent(kHelpContent).SetOkAudioId(kCloseSound);
}

// The way back

void BuildWeaponRemakeModal::SetRemakeType(ShengHuaRemakeType type) {
  _remakeType = type;
  Refresh();
}

// Undoes one step per press, the latest first. For a weapon with a feature, the first press drops
// the picked feature and shows the list, and the second returns to the choice of job. For one
// without, the second press lets go of the weapon.
void BuildWeaponRemakeModal::BackFromFeatureList() {
  if (_chooseFeature) {
    _chooseFeature = nullptr;
  } else if (_chooseWeapon->HasFeature()) {
    _remakeType = ShengHuaRemakeType::No;
  } else {
    _chooseWeapon = nullptr;
  }
  Refresh();
}

// The jobs

void BuildWeaponRemakeModal::StartRemake() {
  // Paying comes after the check for missing choices and before the sound, the counter and the
  // job, so a failed payment starts and counts nothing.
  if (!_chooseCaiLiao || !_chooseFeature) return;
  if (!RemakeMaterials::Pay(RemakeMaterials::RecipeOf(*_chooseFeature), *_chooseCaiLiao, kLacking)) return;
  PlayAudioEffect(kStartSound);
  ++Stats().weaponRemakeCounter;
  // The number of days depends on whether the weapon has a feature now: replacing one and giving a
  // first one have separate settings, the same two that ShowPicked names in its tip.
  BeginJob({.isBuild = true,
            .remainDay = Global(_chooseWeapon->HasFeature() ? kFeatureChangeDays : kFeatureGiveDays),
            .weapon = _chooseWeapon,
            .shengHuaId = _chooseFeature->Id});
}

void BuildWeaponRemakeModal::StartLevelUp() {
  if (!_chooseCaiLiao) return;
  const WeaponFeatureInst& feature = _chooseWeapon->FeatureInst;
  // The workshop's level caps the feature's. With a workshop at level 3, a feature at 2 can be
  // raised to 3, but one at 3 is refused. The check comes before Pay, so a refusal costs no
  // material.
  if (feature.level >= Workshop().level) {
    Canvas().ShowTip2(kWorkshopTooLow);
    return;
  }
  if (!RemakeMaterials::Pay(RemakeMaterials::RecipeOf(feature.Data()), *_chooseCaiLiao, kLacking)) return;
  PlayAudioEffect(kStartSound);
  ++Stats().weaponRemakeCounter;
  BeginJob({.isBuild = true,
            .remainDay = Global(kFeatureLevelUpDays),
            .weapon = _chooseWeapon,
            .shengHuaId = feature.id,
            .isShengHuaLevelUp = true});
}

// A new record each time: whatever held the last one must look again.
void BuildWeaponRemakeModal::BeginJob(ExtFunData job) {
  // The record takes the weapon before TakeWeapon removes it from its carrier and the warehouse.
  // The tip below still reads _chooseWeapon, so the job must be given a copy of that pointer, not
  // have it moved in.
  Workshop().extFunData = std::move(job);
  TakeWeapon(_chooseWeapon);
  Canvas().ShowTip2({kStarted, {Translate(TextId(_chooseWeapon->Name)), _chooseWeapon->Level}});
  Canvas().Close(Self());
  Game().NotifySurvivorChange();
}

// The carrier is asked for first, while the weapon still has one; a stored weapon has none and
// only leaves the warehouse.
void BuildWeaponRemakeModal::TakeWeapon(const ItemPtr& weapon) {
  if (const SurvivorPtr carrier = weapon->EquipSurvivor()) carrier->SetWeapon(nullptr);
  Camp().Warehouse().RemoveItem(*weapon);
}

}  // namespace velkaro
