/*
 * Fills one row of the building list from a building's state and lets its news fade after a few
 * seconds. Set copies the state into the row's marks; OnStart then looks at which news marks are
 * up and starts a timed tween for them, so Set has to come first. The flags on the building are
 * cleared when a tween completes, which is what stops a rebuilt row from showing the same news
 * again. A click leads to a tip, the building's sheet or the outcome of a finished project.
 */
#include "ui/day/day_build_item.h"

#include "app/translation.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/build_rows.h"
#include "config/tables.h"
#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"
#include "rules/my_helper.h"
#include "ui/buildings/build_det_modal.h"
#include "ui/buildings/build_electric_use_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/states/disable_view.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr TextId kStillBeingBuilt{"2719"};

constexpr float kNewsSeconds = 5;
constexpr float kNewsLeaveSeconds = 0.3f;
constexpr float kVacancyFadeSeconds = 0.5f;
constexpr Vec2 kTipOffset{30, 0};

bool HasElectricity() { return MyHelper::IsGe(Camp().Electric(), 1); }

std::string IconOf(const std::string& build) { return "BuildIcon/" + build; }

}  // namespace

void DayBuildItem::Set(BuildPtr build, Action rebuildList) {
  _build = std::move(build);
  _rebuildList = std::move(rebuildList);
  Self().SetName(_build->id);
  SetLabel("Name", TextId{_build->buildData().Name});
  SetLabel("Text", fmt::format("Lv.{}", _build->level));
  SetImage(kIconPlace, IconOf(_build->id));
  ShowAdministrator();
  // ShowJob reads the repair mark that ShowWork sets, so these two must stay in this order.
  ShowWork();
  ShowJob();
}

std::vector<std::string> DayBuildItem::Icons() {
  std::vector<std::string> icons;
  for (const cfg::Build& kind : Tables().TbBuild.DataList()) icons.push_back(IconOf(kind.Id));
  return icons;
}

void DayBuildItem::OnCreate() {
  AddEventListener(Self()).OnClick(this, &DayBuildItem::OnClick);
  AddEventListener("Building/ElectricUseBtn").OnClick(this, &DayBuildItem::OnElectricUse);
  // Electricity also comes by day, from batteries and air drops.
  Game().OnElectricChange.Connect(this, &DayBuildItem::ShowElectricity);
}

// Not in `Set`, because the list is also rebuilt at night, where nobody sees it.
void DayBuildItem::OnStart() {
  if (Child("GlyTip").IsActiveSelf()) RetireVacancyNews();
  if (Child("BuildFinish").IsActiveSelf()) RetireBuiltNews();
  if (Child("RepairFinish").IsActiveSelf()) RetireRepairedNews();
}

// A killed tween does not reach its completion, so the news flag stays set and a later row can
// show the news again.
void DayBuildItem::OnDisable() { KillTweens(this); }

// GlyHas and GlyNo exclude each other, and a building whose post is still locked shows neither.
void DayBuildItem::ShowAdministrator() {
  const bool hasPost = _build->IsUnlockGly();
  SetShown("GlyHas", hasPost && _build->HasGly());
  SetShown("GlyNo", hasPost && !_build->HasGly());
  SetShown("GlyTip", hasPost && _build->isGlyTip);
}

void DayBuildItem::ShowElectricity() { Get<DisableView>("Building/ElectricUseBtn").Enable(HasElectricity()); }

void DayBuildItem::ShowWork() {
  const BuildInst& build = *_build;
  ShowDaysLeft("Building", build.IsUnderConstruction(), build.buildRemainDay);
  ShowElectricity();
  SetShown("BuildFinish", !build.IsUnderConstruction() && build.isBuildFinishTip);

  ShowDaysLeft("LevelUping", build.levelUpRemainDay > 0, build.levelUpRemainDay);

  // These marks test one status field, so no two of them can be up together.
  SetShown("Destroy", build.status == BuildStatus::Destroy);
  ShowDaysLeft("Repairing", build.status == BuildStatus::Repairing, build.repairRemainDay);
  SetShown("RepairFinish", build.status == BuildStatus::Normal && build.isRepairFinishTip);
}

void DayBuildItem::ShowJob() {
  const ExtFunData& job = _build->extFunData;
  if (_build->isFarmer()) {
    // The crop badge gives way to the news of a repair. It can return once RetireRepairedNews has
    // cleared that flag and had the list rebuilt.
    ShowJobBadge("TipFarmer", job.isBuild && !Child("RepairFinish").IsActiveSelf());
  } else {
    ShowJobBadge("Tip", job.isStartRemainDay);
  }
}

void DayBuildItem::ShowDaysLeft(std::string_view mark, bool shown, int days) {
  SetShown(mark, shown);
  SetLabel(Child(mark).Child("Day"), days);
}

void DayBuildItem::ShowJobBadge(std::string_view badge, bool shown) {
  const int days = _build->extFunData.remainDay;
  SetShown(badge, shown);
  // One badge has two faces: with 2 days left NoFinish shows the number 2, and with 0 left Finish
  // takes its place.
  Child(badge).Child("Finish").SetActive(days < 1);
  ShowDaysLeft(fmt::format("{}/NoFinish", badge), days >= 1, days);
}

void DayBuildItem::RetireVacancyNews() {
  auto& vacancy = Get<Widget>("GlyNo");
  // The vacancy mark starts invisible under the news. After 5 seconds the news goes and the mark
  // fades in over half a second, so the flag is cleared at 5.5 seconds.
  vacancy.SetOpacity(0);
  ManageTween(TweenFade(vacancy, 1, kVacancyFadeSeconds))
      .SetEase(Ease::Linear)
      .Delay(kNewsSeconds)
      .OnStart(this, [this] { SetShown("GlyTip", false); })
      .OnComplete(this, [this] { _build->isGlyTip = false; });
}

void DayBuildItem::RetireBuiltNews() {
  Object& banner = Child("BuildFinish/Image");
  ManageTween(TweenAnchoredX(banner, -banner.Get<Widget>().Width(), kNewsLeaveSeconds))
      .Delay(kNewsSeconds)
      .OnComplete(this, [this] { _build->isBuildFinishTip = false; });
}

void DayBuildItem::RetireRepairedNews() {
  ManageTween(TweenFade(Get<Widget>("RepairFinish"), 0, kNewsLeaveSeconds))
      .SetEase(Ease::Linear)
      .Delay(kNewsSeconds)
      .OnComplete(this, [this] {
        // Cleared before the rebuild, because the new row reads this flag and would otherwise
        // start the same news over.
        _build->isRepairFinishTip = false;
        _rebuildList();
      });
}

void DayBuildItem::OnElectricUse(Object& button) {
  BuildElectricUseModal::Open(_build, ElectricUseType::Build, &button);
}

void DayBuildItem::OnClick() {
  if (!_build->IsUnderConstruction()) return OpenBuilding();
  UITipParam tip({kStillBeingBuilt, {Translate(TextId{_build->buildData().Name})}});
  Canvas().ShowTip(
      tip.SetWorldPos().SetPos(MyHelper::RightPos(Self())).SetAnchorRight().SetOffset(kTipOffset));
}

// A project whose timed phase has run out opens its outcome over the sheet, which says nothing then.
void DayBuildItem::OpenBuilding() {
  const ExtFunData& job = _build->extFunData;
  // Both tests are needed: a remainDay of 0 with no project started opens the plain sheet, and a
  // project with 1 day left does too.
  const bool outcomeDue = job.isStartRemainDay && job.remainDay == 0;
  BuildDetModal::Show(_build, !outcomeDue);
  if (outcomeDue)
    BuildHandlerFactory::CreateHandler(_build->Kind())->OnOpenExtFunRemainDayFinishModal(*_build);
}

}  // namespace velkaro
