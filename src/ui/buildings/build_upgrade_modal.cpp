/*
 * Sells a building's next level, shows an upgrade under way, and offers and tracks a repair. The
 * three classes work on a shared building record and read their state from it: levelUpRemainDay
 * above 0 means an upgrade is running, and status tells a fallen building from one under repair.
 * The setter has to come before a button is pressed, since the handlers go straight to the
 * building. A purchase takes the coins first, then adds to the lifetime cost, writes the record,
 * and tells the game last.
 */
#include "ui/buildings/build_upgrade_modal.h"

#include "app/audio_manager.h"
#include "app/rich_text.h"
#include "app/translation.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/build_rows.h"
#include "config/global_keys.h"
#include "rules/my_helper.h"
#include "ui/buildings/build_det_modal.h"
#include "ui/buildings/build_electric_use_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/nearby.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

constexpr TextId kCost{"756"};
constexpr TextId kLabelValue{"widgets.label_value"};
constexpr TextId kLevel{"757"};
constexpr TextId kNotEnoughCoins{"762"};
constexpr TextId kMainHouseFirst{"2003"};
constexpr TextId kUpgradeStarted{"2205"};
constexpr TextId kUpgrading{"2206"};
constexpr TextId kRepairQuestion{"2252"};
constexpr TextId kRepairNoCoins{"2278"};
constexpr TextId kRepairOk{"1839"};
constexpr TextId kCancel{"67"};

constexpr AudioId kUpgradeNoCoinsSound{"134"};
constexpr AudioId kUpgradeSound{"133"};
constexpr AudioId kCloseSound{"132"};
constexpr AudioId kTalentSound{"2000014"};
constexpr AudioId kRepairSound{"492"};
constexpr AudioId kRepairStartSound{"493"};
constexpr AudioId kRepairCancelSound{"476"};
constexpr AudioId kRepairOkSound{};  // silence: the repair has its own sound

constexpr std::string_view kNameColor = "#FFEA00";

std::string NameOf(const BuildInst& build) { return Translate(TextId{build.buildData().Name}); }

std::string LevelText(int level) { return fmt::format("Lv.{}", level); }

bool HasElectricity() { return MyHelper::IsGe(Camp().Electric(), 1); }

}  // namespace

// The upgrade

void BuildUpgradeModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddCloseListener("Content/CancelBtn", kCloseSound);
  AddEventListener("Content/OkBtn").OnClick(this, &BuildUpgradeModal::Confirm);
  AddEventListener("Content/CostOccTrigger")
      .PlaySound(kTalentSound)
      .OnClick(this, &BuildUpgradeModal::OnTalent);
}

void BuildUpgradeModal::SetBuild(BuildPtr buildInst) {
  _buildInst = std::move(buildInst);
  const BuildInst& build = *_buildInst;
  SetLabel("Content/CostBg/Cost", {kLabelValue, {Translate(kCost), build.levelUpCost()}});
  SetShown("Content/CostOccTrigger", Camp().OccupationLevel(kBuilderRole) > 0);

  Object& list = Child("Content/List/Viewport/Content");
  // Rows left from an earlier call go first, or the new ones would join them.
  ClearChildImmediate(list);
  // The level row leads and the building's own handler adds to it. A building at level 3 shows
  // "Lv.3" and "Lv.4" here.
  BuildLevelUpInfos rows{{std::string(kLevel.Key()), LevelText(build.level), LevelText(build.level + 1)}};
  BuildHandlerFactory::CreateHandler(build.Kind())->OnAddLevelUpInfos(build, rows);
  for (const BuildLevelUpInfo& row : rows) {
    BuildDetModal::AddLevelUpProp(list, row, "Prefabs/Game/Day/Build/UpgradeItemBig");
  }
}

void BuildUpgradeModal::Confirm() {
  BuildInst& build = *_buildInst;
  const int amount = build.levelUpCost();
  // The main house sets the limit for the others. With the house at level 3, a building at 2 may
  // go to 3, but one already at 3 is refused before any coins are taken.
  if (!build.isHouse() && build.level >= Camp().HouseBuild()->level) {
    Canvas().ShowTip(kMainHouseFirst);
    return;
  }
  // UseCoins both tests and takes the sum, so on a refusal the record and the statistics are still
  // untouched.
  if (!Camp().Coins().UseCoins(amount)) {
    PlayAudioEffect(kUpgradeNoCoinsSound);
    Canvas().ShowTip2({kNotEnoughCoins, {WrapColor(NameOf(build), kNameColor)}});
    return;
  }
  PlayAudioEffect(kUpgradeSound);
  Stats().buildCostJinBi += amount;
  // The level itself does not rise here. Setting the days is what marks the upgrade as running for
  // BuildLevelUpingView.
  build.levelUpRemainDay = Global(kBuildingUpgradeDays);
  Canvas().CloseModal();
  Canvas().ShowTip2({kUpgradeStarted, {NameOf(build), build.levelUpRemainDay}});
  Game().NotifyBuildChange();
}

void BuildUpgradeModal::OnTalent() const {
  // The closures hold the building and not this modal, so the popup does not depend on the modal
  // staying open. The second figure is the price that Confirm charges.
  const BuildPtr build = _buildInst;
  TalnetTriggerModal::Show(
      kBuilderRole, [build] { return std::to_string(build->levelUpCost(false)); },
      [build] { return std::to_string(build->levelUpCost()); });
}

// The level that is on its way

void BuildLevelUpingView::OnCreate() {
  AddEventListener("ElectricBtn").SetIgnoreButtonStatus().OnClick(this, &BuildLevelUpingView::OnElectric);
}

void BuildLevelUpingView::Set(BuildPtr build) {
  _build = std::move(build);
  const bool running = _build->levelUpRemainDay > 0;
  Self().SetActive(running);
  // The view and the upgrade button next to it trade places, so an upgrade cannot be ordered from
  // there while one is running.
  RequireNearby(Self(), "OkBtn")->SetActive(!running);
  if (!running) return;
  SetLabel(Self(), _build->levelUpRemainDay);
  // The level still has its old value while the work lasts, so a building at level 3 is announced
  // as on its way to 4.
  SetLabel(*RequireNearby(Self(), "LevelUpTip"), {kUpgrading, {_build->level + 1}});
  Get<DisableView>("ElectricBtn").Enable(HasElectricity());
}

// Inside the sheet a refusal is said in mid-screen, as for every electricity button there.
void BuildLevelUpingView::OnElectric() const {
  BuildElectricUseModal::Open(_build, ElectricUseType::LevelUp);
}

// The repair

void BuildRepairView::OnCreate() {
  AddEventListener("Destroy/OkBtn").PlaySound(kRepairSound).OnClick(this, &BuildRepairView::OnRepair);
  AddEventListener("Repairing/ElectricBtn")
      .SetIgnoreButtonStatus()
      .OnClick(this, &BuildRepairView::OnElectric);
}

void BuildRepairView::Set(BuildPtr buildInst) {
  _buildInst = std::move(buildInst);
  const BuildStatus status = _buildInst->status;
  // A building in normal state hides the whole view; otherwise the status picks which of the two
  // panels is seen.
  Self().SetActive(status != BuildStatus::Normal);
  SetShown("Destroy", status == BuildStatus::Destroy);
  SetShown("Repairing", status == BuildStatus::Repairing);
  if (status != BuildStatus::Repairing) return;
  SetLabelArgs("Repairing/Tip", {_buildInst->repairRemainDay});
  Get<DisableView>("Repairing/ElectricBtn").Enable(HasElectricity());
}

void BuildRepairView::OnRepair() {
  // In single precision, as the cost has always been reckoned.
  const float share = Global(kRepairCostShare);
  // Rounded down: with a share of 0.5 and an upgrade cost of 75, the 37.5 becomes 37.
  const int cost = FloorToInt(share * static_cast<float>(_buildInst->levelUpCost()));
  const int days = Global(kBuildingRepairDays);
  // The dialog's answer carries the cost and days worked out here, so the player is charged what
  // the question said.
  Canvas().ShowDialog({kRepairQuestion, {NameOf(*_buildInst), cost, days}}, kRepairOk, kCancel,
                      {this, [this, cost, days] { StartRepair(cost, days); }},
                      DialogParams{.OkAudioId = kRepairOkSound, .CancelAudioId = kRepairCancelSound});
}

void BuildRepairView::StartRepair(int cost, int days) {
  if (!Camp().Coins().UseCoins(cost)) {
    Canvas().ShowTip2(kRepairNoCoins);
    return;
  }
  PlayAudioEffect(kRepairStartSound);
  Stats().buildCostJinBi += cost;
  _buildInst->status = BuildStatus::Repairing;
  _buildInst->repairRemainDay = days;
  // Set takes its pointer by value, so the member can be passed to it. The call swaps the offer
  // for the days left without reopening the sheet.
  Set(_buildInst);
  Game().NotifyBuildChange();
}

void BuildRepairView::OnElectric() const { BuildElectricUseModal::Open(_buildInst, ElectricUseType::Repair); }

}  // namespace velkaro
