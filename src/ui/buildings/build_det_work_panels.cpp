// The panels of the building sheet that stand in for the skill of the farm, the mutation lab and the weapon
// workshop: the job that is running there, or the button that starts one.

#include "app/audio_manager.h"
#include "app/rich_text.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "night/survivors/survivor_skin.h"
#include "rules/my_helper.h"
#include "rules/table_helper.h"
#include "ui/buildings/build_det_modal.h"
#include "ui/buildings/build_electric_use_modal.h"
#include "ui/buildings/remake/build_sheng_hua_remake_modal.h"
#include "ui/buildings/remake/build_weapon_remake_modal.h"
#include "ui/buildings/remake/remake_catalogues.h"
#include "ui/buildings/remake/remake_pickers.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/items/show_det_modal.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kYieldHeading{"2186"};
constexpr TextId kNoCrop{"2195"};
constexpr TextId kGrowing{"2199"};
constexpr TextId kRipe{"2201"};
constexpr TextId kLabHeading{"2315"};
constexpr TextId kLabIdle{"2317"};
constexpr TextId kDaysLeft{"2331"};
constexpr TextId kWorkshopHeading{"2384"};
constexpr TextId kWorkshopIdle{"2380"};
constexpr TextId kForging{"2583"};
constexpr TextId kForgingResult{"2586"};

constexpr AudioId kOpenSound{"468"};
constexpr AudioId kHarvestSound{"479"};

constexpr std::string_view kResultColor = "#FFF55D";

// Each of these numbers serves twice: as the number of a building parameter and as the place of
// that value among the arguments from paramsShow. The two must keep the same numbering, and the
// arguments must reach at least place 4.
constexpr int kLeastParam = 2;    // the least of the harvest
constexpr int kHarvestParam = 3;  // the most, which it never reaches
// While a crop grows, this place holds the days that remain.
constexpr int kDaysParam = 4;

// The same threshold of one unit at which BuildElectricUseModal::Open refuses, so the look of the
// button and its answer agree.
bool HasElectricity() { return MyHelper::IsGe(Camp().Electric(), 1); }

void OpenByPath(std::string_view path) { Canvas().ShowModal(path); }

// A name of Axe at level 3 gives "Axe (Lv.3)", with only the bracketed part coloured.
std::string WithLevel(std::string name, int level) {
  return name + " " + WrapColor(fmt::format("(Lv.{})", level), kResultColor);
}

}  // namespace

// Runs once, from OnCreate, when no building is set yet. The handlers therefore look up _buildInst
// and its job at the press and must not take them from here.
void BuildDetModal::WireWorkPanels() {
  AddEventListener("Content/Farmer/StartBtn").PlaySound(kOpenSound).OnClick(this, [] {
    OpenByPath("Prefabs/Game/UIPanel/BuildFarmerConfirmModal");
  });
  AddEventListener("Content/Farmer/TakeBtn").PlaySound(kHarvestSound).OnClick(this, [] {
    OpenByPath("Prefabs/Game/UIPanel/BuildFarmerFinishModal");
  });
  // No control is passed, so a refusal for want of electricity appears in mid-screen.
  AddEventListener("Content/Farmer/TipBtn/ElectricBtn").OnClick(this, [this] {
    BuildElectricUseModal::Open(_buildInst, ElectricUseType::Farmer);
  });

  AddEventListener("Content/ShengHua/StartBtn").PlaySound(kOpenSound).OnClick(this, [] {
    BuildShengHuaRemakeModal::Show();
  });
  AddEventListener("Content/ShengHua/Tip").PlaySound(kOpenSound).OnClick(this, [] {
    BuildShengHuaListModal::Show();
  });
  AddEventListener("Content/ShengHua/Remaking/Tip").PlaySound(kOpenSound).OnClick(this, [this] {
    const ExtFunData& job = _buildInst->extFunData;
    // The subject may no longer be found while the job still names it; then nothing opens. A job
    // that removes a mutation does not come here, since ShowShengHua hides this tip when the id is
    // 0.
    if (const SurvivorPtr subject = Camp().FindSurvivor(job.survivorId)) {
      BuildShengHuaDetModal::Show().Set(subject->NextShengHua(job.shengHuaId));
    }
  });
  AddEventListener("Content/ShengHua/Remaking/Icon")
      .PlaySound(kOpenSound)
      .OnClick(this, &BuildDetModal::OnShengHuaSubject);
  AddEventListener("Content/ShengHua/Remaking/ElectricBtn").OnClick(this, &BuildDetModal::OnShengHuaElectric);

  AddEventListener("Content/Weapon/StartBtn").PlaySound(kOpenSound).OnClick(this, [] {
    BuildWeaponRemakeModal::Show();
  });
  AddEventListener("Content/Weapon/Tip").PlaySound(kOpenSound).OnClick(this, [] {
    BuildWeaponListModal::Show();
  });
  AddEventListener("Content/Weapon/Remaking/Tip").PlaySound(kOpenSound).OnClick(this, [this] {
    const ExtFunData& job = _buildInst->extFunData;
    if (!IsItem(job.weapon)) return;
    // Forging needs both weapons to reckon the result, and the preview comes from the same
    // DuanZaoItem call as the level on the label. The result is only to be looked at, so the
    // button for choosing it is hidden. Any other job shows the feature that shengHuaId names, at
    // the level it will reach.
    if (job.isDuanZao && IsItem(job.weapon2)) {
      BuildWeaponLookModal::Show()
          .Set(job.weapon->DuanZaoItem(*job.weapon2))
          .SetTitle(kForgingResult)
          .HideChooseBtn();
    } else {
      BuildWeaponDetModal::Show().Set(job.weapon->NextWeaponFeature(job.shengHuaId));
    }
  });
  AddEventListener("Content/Weapon/Remaking/Icon").PlaySound(kOpenSound).OnClick(this, [this] {
    // The weapon can be absent from the job, and then the press does nothing.
    if (IsItem(_buildInst->extFunData.weapon)) ShowDetModal(_buildInst->extFunData.weapon, false);
  });
  AddEventListener("Content/Weapon/Remaking/ElectricBtn").OnClick(this, &BuildDetModal::OnWeaponElectric);
}

// Must run after ShowHeader, because the panels hide the skill's icon, title and description and
// put a heading of their own over them.
void BuildDetModal::ShowWorkPanels() const {
  SetShown("Content/Farmer", false);
  SetShown("Content/ShengHua", false);
  if (_buildInst->isFarmer()) ShowFarmer();
  if (_buildInst->isShengHua()) ShowShengHua();
  if (_buildInst->isWuQi()) ShowWeapon();
}

void BuildDetModal::ShowFarmer() const {
  const BuildInst& farm = *_buildInst;
  const ExtFunData& crop = farm.extFunData;
  SetShown("Content/Farmer", true);
  // The start button, the harvest button and the growing tip are all hidden first, and each branch
  // below shows just one of them. A refresh after a harvest or a sowing thus leaves nothing of the
  // former state.
  for (const char* part : {"Content/SkillIcon", "Content/SkilDesc", "Content/SkilTit",
                           "Content/Farmer/StartBtn", "Content/Farmer/TakeBtn", "Content/Farmer/TipBtn"})
    SetShown(part, false);
  SetLabel("Content/SkillTipBg", kYieldHeading);

  FormatArgs values = farm.paramsShow();
  // With nothing sown, the text keeps the numbers of the farm's present level.
  if (!crop.isBuild) {
    SetLabel("Content/Farmer/Tip", {kNoCrop, values});
    SetShown("Content/Farmer/StartBtn", true);
    return;
  }
  // The harvest is drawn between the bounds of the level that the farm had when it was sown.
  values[kLeastParam] = farm.paramLevelValueInt(kLeastParam, crop.processVal);
  // processVal is the level at sowing. A crop sown at level 2 keeps the bounds of level 2 even if
  // the farm has since reached level 3.
  values[kHarvestParam] = RoundToInt(farm.paramLevelValue(kHarvestParam, crop.processVal));
  // Electricity that takes remainDay to 0 leads here at the next refresh: the job is still there,
  // and the player collects it with the button.
  if (crop.remainDay < 1) {
    SetLabel("Content/Farmer/Tip", {kRipe, values});
    SetShown("Content/Farmer/TakeBtn", true);
    return;
  }
  // The full set of arguments goes to the text, so only this one is replaced: with 3 days to go,
  // place 4 reads 3 whatever the level's own value is.
  values[kDaysParam] = crop.remainDay;
  SetLabel("Content/Farmer/Tip", {kGrowing, values});
  SetShown("Content/Farmer/TipBtn", true);
  SetLabelArgs("Content/Farmer/TipBtn", values);
  Get<DisableView>("Content/Farmer/TipBtn/ElectricBtn").Enable(HasElectricity());
}

void BuildDetModal::ShowShengHua() const {
  const BuildInst& lab = *_buildInst;
  const ExtFunData& job = lab.extFunData;
  SetShown("Content/ShengHua", true);
  for (const char* part :
       {"Content/SkillIcon", "Content/SkilDesc", "Content/SkilTit", "Content/ShengHua/StartBtn",
        "Content/ShengHua/Remaking", "Content/ShengHua/Tip/Arrow"})
    SetShown(part, false);
  // The line speaks of the level to come: a lab at level 2 passes 3.
  SetLabelArgs("Content/ShengHua/LevelUpDesc", {lab.level + 1});
  SetLabel("Content/SkillTipBg", kLabHeading);

  if (!job.isBuild) {
    SetLabel("Content/ShengHua/Tip", kLabIdle);
    SetShown("Content/ShengHua/StartBtn", true);
    SetShown("Content/ShengHua/Tip/Arrow", true);
    return;
  }
  // A job with no days left that is still marked as running shows neither the start button nor the
  // running job, so no second job can be started over it from here.
  if (job.remainDay <= 0) return;
  SetShown("Content/ShengHua/Remaking", true);
  Get<DisableView>("Content/ShengHua/Remaking/ElectricBtn").Enable(HasElectricity());
  SetLabel("Content/ShengHua/Tip", {kDaysLeft, {job.remainDay}});
  // If the subject is gone, the icon keeps the skin it had.
  if (const SurvivorPtr subject = Camp().FindSurvivor(job.survivorId)) {
    SetSkin(Get<Skeleton>("Content/ShengHua/Remaking/Icon/Skin"), *subject);
  }
  // An id of 0 marks a job that removes a mutation. It has no row to name it, so the table must
  // not be asked, and a fixed tip is shown instead. OnShengHuaElectric tells the jobs apart by the
  // same test.
  const bool erasing = job.shengHuaId == 0;
  SetShown("Content/ShengHua/Remaking/TipNormal", erasing);
  SetShown("Content/ShengHua/Remaking/Tip", !erasing);
  if (!erasing) SetLabel("Content/ShengHua/Remaking/Tip", TextId{Tables().TbShengHua[job.shengHuaId].Name});
}

void BuildDetModal::ShowWeapon() const {
  const BuildInst& workshop = *_buildInst;
  const ExtFunData& job = workshop.extFunData;
  SetShown("Content/Weapon", true);
  for (const char* part : {"Content/SkillIcon", "Content/SkilDesc", "Content/SkilTit",
                           "Content/Weapon/StartBtn", "Content/Weapon/Remaking", "Content/Weapon/Tip/Arrow"})
    SetShown(part, false);
  SetLabelArgs("Content/Weapon/LevelUpDesc", {workshop.level + 1});
  SetLabel("Content/SkillTipBg", kWorkshopHeading);

  if (!job.isBuild) {
    SetLabel("Content/Weapon/Tip", kWorkshopIdle);
    SetShown("Content/Weapon/StartBtn", true);
    SetShown("Content/Weapon/Tip/Arrow", true);
    return;
  }
  // The weapon must be tested before the reference below is taken.
  if (job.remainDay <= 0 || !IsItem(job.weapon)) return;
  const InventoryItem& weapon = *job.weapon;
  SetShown("Content/Weapon/Remaking", true);
  Get<DisableView>("Content/Weapon/Remaking/ElectricBtn").Enable(HasElectricity());
  SetImage("Content/Weapon/Remaking/Icon/Image", TableHelper::InventoryIcon(weapon.Icon()));
  SetShown("Content/Weapon/Remaking/TipNormal", false);
  SetShown("Content/Weapon/Remaking/Tip", true);
  // Forging is told apart first, because its result is a whole item and not a feature. The item is
  // made here only to read its level.
  if (job.isDuanZao && IsItem(job.weapon2)) {
    SetLabel("Content/Weapon/Tip", {kForging, {job.remainDay}});
    SetLabel("Content/Weapon/Remaking/Tip",
             WithLevel(Translate(TextId{weapon.Name}), weapon.DuanZaoItem(*job.weapon2)->Level));
    return;
  }
  // The level that the job gives, as the job itself will reckon it when it ends.
  SetLabel("Content/Weapon/Tip", {kDaysLeft, {job.remainDay}});
  // In the workshop shengHuaId is the id of a weapon feature, though in the lab the same field
  // names a mutation; the building's kind decides which table it belongs to.
  SetLabel("Content/Weapon/Remaking/Tip",
           WithLevel(Translate(TextId{Tables().TbWeaponFeature[job.shengHuaId].Name}),
                     weapon.NextWeaponFeature(job.shengHuaId).level));
}

void BuildDetModal::OnShengHuaSubject() const {
  if (const SurvivorPtr subject = Camp().FindSurvivor(_buildInst->extFunData.survivorId)) {
    SurvivorDetModal::Show(subject, false);
  }
}

void BuildDetModal::OnShengHuaElectric(Object&) const {
  const ExtFunData& job = _buildInst->extFunData;
  // The removal is tested first, so an id of 0 counts as a removal whatever isShengHuaLevelUp
  // says. The kind chooses the dialog's texts; all three kinds end in the same ShengHuaFinish.
  const ElectricUseType kind = job.shengHuaId == 0     ? ElectricUseType::ShengHuaRemove
                               : job.isShengHuaLevelUp ? ElectricUseType::ShengHuaLevelUp
                                                       : ElectricUseType::ShengHua;
  BuildElectricUseModal::Open(_buildInst, kind);
}

void BuildDetModal::OnWeaponElectric(Object&) const {
  const ExtFunData& job = _buildInst->extFunData;
  // Forging takes precedence over the level-up flag, and a job with neither flag is a new feature.
  // Here too the kind changes only the texts, since all three end in WeaponFeatureFinish.
  const ElectricUseType kind = job.isDuanZao           ? ElectricUseType::WeaponDuanZao
                               : job.isShengHuaLevelUp ? ElectricUseType::WeaponLevelUp
                                                       : ElectricUseType::Weapon;
  BuildElectricUseModal::Open(_buildInst, kind);
}

}  // namespace velkaro
