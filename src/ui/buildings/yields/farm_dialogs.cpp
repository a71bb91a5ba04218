/*
 * Runs the dialogs that sow the farm, bring its crop in and tell what a night's rest gives. Sowing
 * pays the seed food, draws the yield and stores it on the farm together with the days to wait;
 * harvesting later pays out that stored number. The farm's own fields are the link between the two
 * steps, so both need a camp that has a farm.
 */
#include "ui/buildings/yields/farm_dialogs.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/build_rows.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/random.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr int kSeedParam = 1;
constexpr int kLeastYieldParam = 2;
constexpr int kYieldBoundParam = 3;  // never reached
constexpr int kDaysParam = 4;

constexpr TextId kTooLittleFood{"2198"};

constexpr AudioId kCancelSound{"2000013"};
constexpr AudioId kTooLittleSound{"477"};
constexpr AudioId kSowSound{"478"};
constexpr AudioId kHarvestSound{"2000012"};
constexpr AudioId kCloseSound{"476"};

BuildInst& Farm() { return *Camp().FarmerBuild(); }

}  // namespace

void BuildFarmerConfirmModal::OnCreate() {
  AddCloseListener("Content/CancelBtn", kCancelSound);
  AddEventListener("Content/OkBtn").OnClick(this, &BuildFarmerConfirmModal::Sow);
  // The draw never reaches the bound, so the most that a crop can give is one less.
  FormatArgs args = Farm().paramsShow();
  args.at(kYieldBoundParam) = Farm().paramLevelValueInt(kYieldBoundParam, Farm().level) - 1;
  SetLabelArgs("Content/Text", std::move(args));
}

void BuildFarmerConfirmModal::Sow() {
  BuildInst& farm = Farm();
  const int level = farm.level;
  // The food is taken in this test, before anything on the farm changes, so a refusal leaves the
  // farm unsown and the dialog open.
  if (!Camp().Warehouse().ReduceItem(ItemIdVal::Food, farm.paramLevelValueInt(kSeedParam, level))) {
    PlayAudioEffect(kTooLittleSound);
    Canvas().ShowTip2(kTooLittleFood);
    return;
  }
  PlayAudioEffect(kSowSound);
  // Drawn once and kept, so the harvest pays what its text names. With a least of 4 and a bound of
  // 9 this gives 4 to 8.
  farm.num = Random().Range(farm.paramLevelValueInt(kLeastYieldParam, level),
                            farm.paramLevelValueInt(kYieldBoundParam, level));
  // The whole record is replaced, so fields not named here go back to their defaults.
  farm.extFunData = {
      .isBuild = true, .processVal = level, .remainDay = farm.paramLevelValueInt(kDaysParam, level)};
  Canvas().CloseModal();
  Game().NotifyBuildChange();
}

void BuildFarmerFinishModal::OnCreate() {
  AddEventListener("Content/OkBtn").OnClick(this, &BuildFarmerFinishModal::Harvest);
  SetLabelArgs("Content/Text", {Farm().num});
}

void BuildFarmerFinishModal::Harvest() {
  PlayAudioEffect(kHarvestSound);
  ++Stats().farmerCounter;
  BuildInst& farm = Farm();
  farm.extFunData.isBuild = false;
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(kFoodSupply.Key()), farm.num);
  Canvas().CloseModal();
  Game().NotifyBuildChange();
}

void BuildSuSheTipModal::OnCreate() {
  AddCloseListener("Content/OkBtn", kCloseSound);
  const BuildPtr dormitory = Camp().SuSheBuild();
  const bool isMissing = !dormitory || dormitory->IsUnderConstruction();
  SetLabelArgs("Content/Title", {Translate(TextId(Tables().TbBuild[kDormitory.Key()].Name)),
                                 isMissing ? 0 : dormitory->level});
  int recovery = Global(kRestEnergyGain);
  // A dormitory whose status is not Normal adds nothing but keeps its level in the title: at level
  // 3 under repair, the title says 3 and the text gives the plain gain.
  if (!isMissing && dormitory->status == BuildStatus::Normal) recovery += dormitory->suSheAddEnergy();
  SetLabelArgs("Content/Text", {recovery});
}

}  // namespace velkaro
