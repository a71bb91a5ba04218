/*
 * Fills the day screen's counters, talent markers, building and prop lists and side buttons from
 * the camp. The Wire methods attach the taps, while the Show and Update methods read the camp
 * afresh and write it into the widgets. No figure is cached here, so a change in the camp appears
 * only once the matching method runs again. Building rows get the list's own refresh as their
 * callback, which lets a row have the whole list redrawn.
 */
#include <algorithm>

#include "app/log_files.h"
#include "app/preference_keys.h"
#include "camp/camp_manager.h"
#include "config/tables.h"
#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "ui/buildings/build_list_modal.h"
#include "ui/day/day_build_item.h"
#include "ui/day/day_panel.h"
#include "ui/day/prop_use_item.h"
#include "ui/features/expedition/tan_suo_modal.h"
#include "ui/features/outing_uses.h"
#include "ui/features/props/prop_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/ui_geometry.h"
#include "ui/widgets/hints.h"
#include "ui/widgets/items/inventory_list_modal.h"
#include "ui/widgets/items/weapon_modal.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

constexpr TextId kAboutDay{"1855"};
constexpr TextId kAboutFood{"1856"};
constexpr TextId kAboutCoins{"1857"};
constexpr TextId kAboutElectricity{"2279"};
constexpr TextId kAboutWater{"2559"};
// For developers, so in one language only: "The log has been written."
constexpr const char* kCanvasDumped = "已打印日志";

constexpr AudioId kTalentBonusSound{"2000014"};
constexpr AudioId kAddBuildSound{"135"};
constexpr AudioId kSuppliesSound{"63"};
constexpr AudioId kPropsSound{"114"};
constexpr AudioId kWeaponsSound{"88"};
constexpr AudioId kMaterialsSound{"114"};
constexpr AudioId kExpeditionsSound{"353"};

// The wiring, the update and the hiding all use these paths, so a marker that moves in the
// template is changed here alone.
constexpr std::string_view kFoodBonus = "Top/Info2/OccTrigger";
constexpr std::string_view kWaterBonus = "Top/Water/OccTrigger";
constexpr std::string_view kCoinBonus = "Top/Info3/OccTrigger";

constexpr int kInfoBoxOffset = -180;
constexpr float kInfoBoxSeconds = 2;
constexpr int kTapsForCanvasDump = 5;
// One to go and one to mind the camp.
constexpr size_t kAtHomeForExpeditionHint = 2;

// The toast waits at x = 377, slides to 0 in 0.3 s, and starts back 2.3 s after the beginning. It
// thus stands still for about 2 s and is parked again at 2.6 s.
constexpr float kToastParkedX = 377;
constexpr float kToastSlideSeconds = 0.3f;
constexpr float kToastLeavesAfter = 2.3f;

// In the order of the list.
std::vector<BuildPtr> SortedBuilds() {
  std::vector<BuildPtr> builds;
  for (const cfg::Build& kind : Tables().TbBuild.DataList()) {
    // A kind the camp does not have comes back as null and is left out, so the result holds no
    // null pointers and at most one entry for each table row.
    if (BuildPtr build = Camp().FindBuild(BuildId{kind.Id})) builds.push_back(std::move(build));
  }
  // Being stable, the sort leaves buildings with an equal Sort value in table order, so rows do
  // not swap places between refreshes.
  std::ranges::stable_sort(builds, {}, [](const BuildPtr& build) { return build->buildData().Sort; });
  return builds;
}

}  // namespace

// The top bar

void DayPanel::WireTopBar() {
  const auto explain = [this](std::string_view counter, TextId about) {
    AddEventListener(counter).OnClick(this, [about](Object& tapped) {
      Canvas().ShowInfoTip(about, tapped, kInfoBoxOffset, kInfoBoxSeconds);
    });
  };
  explain("Top/Info1", kAboutDay);
  explain("Top/Info2", kAboutFood);
  explain("Top/Info3", kAboutCoins);
  explain("Top/Info4", kAboutElectricity);
  explain("Top/Water", kAboutWater);

  // Each marker opens what its talent made of last night: nothing without it, the bonus with it.
  const auto explainBonus = [this](std::string_view marker, RoleId role, int CampManager::*bonus) {
    AddEventListener(Child(marker).Child("Content"))
        .PlaySound(kTalentBonusSound)
        .OnClick(this, [role, bonus] {
          TalnetTriggerModal::Show(
              role, [] { return std::string("0"); }, [bonus] { return std::to_string(Camp().*bonus); });
        });
  };
  explainBonus(kFoodBonus, kFarmerRole, &CampManager::farmerAddFood);
  // Water has no figure of its own: its marker shows the same farmer bonus as food, here and in
  // UpdateTalentAddTip.
  explainBonus(kWaterBonus, kFarmerRole, &CampManager::farmerAddFood);
  explainBonus(kCoinBonus, kThiefRole, &CampManager::xiaoTouAddJinBi);
}

void DayPanel::ShowTop() {
  LogInfo("ShowTop");
  const CampManager& camp = Camp();
  SetLabelArgs("Top/Info1/Text", {camp.Day()});
  SetLabel("Top/Water/Text", camp.Warehouse().WaterNum());
  SetLabel("Top/Info2/Text", camp.Warehouse().FoodNum());
  SetLabel("Top/Info3/Text", camp.Coins().GetCurrentCoins());
  SetLabel("Top/Info4/Text", FormatShort(camp.Electric()));
}

void DayPanel::UpdateTalentAddTip() {
  ShowTalentBonus(kFoodBonus, Camp().farmerAddFood);
  ShowTalentBonus(kWaterBonus, Camp().farmerAddFood);
  ShowTalentBonus(kCoinBonus, Camp().xiaoTouAddJinBi);
}

// Only the markers are hidden. The bonuses stay in the camp, so a later UpdateTalentAddTip brings
// back those above zero.
void DayPanel::HideTalentAddTips() {
  for (const std::string_view marker : {kFoodBonus, kWaterBonus, kCoinBonus}) SetShown(marker, false);
}

void DayPanel::ShowTalentBonus(std::string_view marker, int bonus) {
  // A bonus of 3 shows the marker with "+3"; zero hides it, and the "+0" written next stays out of
  // sight.
  SetShown(marker, bonus > 0);
  SetLabel(Child(marker).Child("Content/Text"), fmt::format("+{}", bonus));
}

// The lists

void DayPanel::UpdateBuildList() {
  auto& list = Get<ListContext>(kBuildRows);
  const std::vector<BuildPtr> builds = SortedBuilds();
  list.Refresh(builds, [this](const BuildPtr& build, Object& row) {
    // The row's callback runs this method again, which repeats the lookup and the sort, so a
    // building that was added or removed is picked up as well.
    row.Get<DayBuildItem>().Set(build, {this, &DayPanel::UpdateBuildList});
  });
  // Each kind gives at most one building, so equal sizes mean that none is left to add. With 10
  // kinds and 7 built, the list gets 7 rows and the add row; with 10 built, the add row is left
  // out.
  if (builds.size() == Tables().TbBuild.Size()) return;

  Object& add = Instantiate(kAddBuildTemplate, list.Self());
  // Made after the building rows, the add row would otherwise come last; index 0 puts it at the
  // head of the list.
  add.SetSiblingIndex(0);
  AddEventListener(add).PlaySound(kAddBuildSound).OnClick(this, &DayPanel::OnAddBuild);
}

void DayPanel::OnAddBuild() {
  // Tapping the add row is what the hint asks for, so the hint is finished before the modal covers
  // it.
  FinishHintIfShown(Child("GuideBuild"), SK_GuideBuild);
  OfferZombieGuide();
  Canvas().ShowModal<BuildListModal>();
}

void DayPanel::UpdatePropList() {
  const std::vector<PropUsePtr>& uses = Camp().PropUseInsts();
  // With nothing in use the whole block disappears, not just its cells. The refresh below still
  // runs on the empty list.
  SetShown("PropList", !uses.empty());
  Get<ListContext>(kPropRows).Refresh(uses, [this](const PropUsePtr& use, Object& cell) {
    cell.Get<PropUseItem>().Set(use);
    // The handler copies the pointer, because the reference belongs to this refresh and the tap
    // comes later.
    AddEventListener(cell).OnClick(this, [use] { OpenOutingUse(use); });
  });
}

// The warehouse (CangKu) and the expeditions

void DayPanel::WireRightButtons() {
  AddEventListener("Right/CangkuBtn").PlaySound(kSuppliesSound).OnClick(this, [] {
    Canvas().ShowModal<InventoryListModal>().SetItemType(ItemType::Supplies);
  });
  AddEventListener("Right/PropBtn").PlaySound(kPropsSound).OnClick(this, [] {
    Canvas().ShowModal<PropModal>();
  });
  AddEventListener("Right/WeaponBtn").PlaySound(kWeaponsSound).OnClick(this, [] {
    Canvas().ShowModal<WeaponModal>();
  });
  AddEventListener("Right/CaiLiaoBtn").PlaySound(kMaterialsSound).OnClick(this, [] {
    Canvas().ShowModal<InventoryListModal>().SetItemType(ItemType::CaiLiao);
  });
  // One button does three jobs: a tap finishes the expedition hint and opens the expeditions, and
  // five taps in a row also write the canvas dump.
  AddEventListener("Right/TanSuoBtn")
      .OnClick(this, &DayPanel::FinishGuideTanSuo)
      .OnClick(this, [] { Canvas().ShowModal<TanSuoModal>(); })
      .PlaySound(kExpeditionsSound)
      .OnContinueClick(kTapsForCanvasDump, this, &DayPanel::DumpCanvas);
}

void DayPanel::UpdateCangkuNew() {
  const Warehouse& warehouse = Camp().Warehouse();
  SetShown("Right/WeaponBtn/New", warehouse.HasNew(ItemType::Weapon));
  SetShown("Right/CangkuBtn/New", warehouse.HasNew(ItemType::Supplies));
  SetShown("Right/PropBtn/New", warehouse.HasNew(ItemType::Prop));
  SetShown("Right/CaiLiaoBtn/New", warehouse.HasNew(ItemType::CaiLiao));
}

void DayPanel::UpdateTanSuo() {
  // The test is for exactly two, not for two or more: with one or three survivors at home no hint
  // is offered.
  if (Camp().InHouseSurvivors().size() == kAtHomeForExpeditionHint)
    OfferHint(Child("GuideTanSuo"), SK_GuideTanSuo);
}

void DayPanel::FinishGuideTanSuo() { FinishHint(Child("GuideTanSuo"), SK_GuideTanSuo); }

void DayPanel::OnTanSuoStart() {
  Object& toast = Child("TanSuoTip");
  toast.SetActive(true);
  // A second expedition may start while the toast is still moving. Its old tweens are stopped and
  // it is put back at the parked place, so that they do not pull against the new pair.
  KillTweens(toast);
  MyUtil::SetAnchoredPositionX(toast, kToastParkedX);
  ManageTween(TweenAnchoredX(toast, 0, kToastSlideSeconds)).SetEase(Ease::Linear);
  ManageTween(TweenAnchoredX(toast, kToastParkedX, kToastSlideSeconds))
      .SetEase(Ease::Linear)
      .Delay(kToastLeavesAfter);
}

void DayPanel::DumpCanvas() {
  // The dump covers the canvas and not just this panel, and the tip tells the tester that it has
  // been written.
  Logs().WriteDiagnostic(StringUtil::PrintTransform(Canvas().Self()));
  Canvas().ShowTip(kCanvasDumped);
}

}  // namespace velkaro
