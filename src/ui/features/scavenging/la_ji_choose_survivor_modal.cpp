/*
 * Lists the survivors who can be sent to a pile and returns the one picked. Set filters the
 * survivors at home and has BindRow fill a row for each. A tap on a row opens the survivor's
 * details, while its add button checks the energy and closes the dialog with the survivor as the
 * result, which LaJiModal takes up in OnResultData.
 */
#include "ui/features/scavenging/la_ji_choose_survivor_modal.h"

#include "app/audio_manager.h"
#include "app/rich_text.h"
#include "camp/camp_manager.h"
#include "camp/outings/la_ji_inst.h"
#include "camp/survivors/survivor_inst.h"
#include "config/day_rows.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "night/piles/la_jis.h"
#include "night/survivors/survivor_skin.h"
#include "rules/my_util.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kTapSound{"468"};
constexpr AudioId kCancelSound{"476"};
constexpr TextId kTooTired{"2662"};

constexpr std::string_view kLow = "#EB4040";
constexpr std::string_view kFine = "#F8BD3D";
// Infection is a float that settles near whole percents.
constexpr float kInfectionTolerance = 1e-4f;

}  // namespace

void LaJiChooseSurvivorModal::OnCreate() { AddCloseListener("Content/Close", kCancelSound); }

void LaJiChooseSurvivorModal::Set(const std::shared_ptr<LaJiInst>& laJiInst) {
  SurvivorList candidates = Camp().InHouseSurvivorsDefSort();
  // A survivor whose id is among the working ones is already at a pile and must not be offered
  // twice.
  std::erase_if(candidates, [](const SurvivorPtr& survivor) {
    return LaJis::Instance().WorkingSurvivorIds.contains(survivor->Id());
  });
  Get<ListContext>("Content/List/Viewport/Content")
      .Refresh(candidates,
               [&](const SurvivorPtr& survivor, Object& row) { BindRow(laJiInst, survivor, row); });
}

void LaJiChooseSurvivorModal::BindRow(const std::shared_ptr<LaJiInst>& pile, const SurvivorPtr& survivor,
                                      Object& row) const {
  row.SetName(survivor->Id());
  SetLabel(row.Child("Name"), survivor->NickNameLocalization());
  SetLabel(row.Child("Level"), fmt::format("Lv.{}", survivor->Level()));
  const int energy = survivor->Energy();
  // Energy equal to the threshold already counts as fine.
  SetLabelArgs(row.Child("Energy"),
               {WrapColor(std::to_string(energy), energy < Global(kYellowEnergyFrom) ? kLow : kFine)});
  // The limit is 0.9999, so 0.99995 is marked as infected and 0.999 is not.
  const bool infected = survivor->ganRanDu >= 1 - kInfectionTolerance;
  SetLabelArgs(row.Child("GanRan"),
               {WrapColor(MyUtil::ToPercentShow(survivor->ganRanDu), infected ? kLow : kFine)});
  SetSkin(row.Get<Skeleton>("Icon"), *survivor);

  AddEventListener(row).PlaySound(kTapSound).OnClick(this,
                                                     [survivor] { SurvivorDetModal::Show(survivor, false); });
  AddEventListener(row.Child("AddBtn")).OnClick(this, [pile, survivor] {
    // Checked at the tap, not when the row is built. With a cost of 20, a survivor with 20 passes;
    // one with 19 gets the tip and the dialog stays open.
    if (survivor->Energy() < pile->Data().EnergyCost) {
      Canvas().ShowTip2(kTooTired);
      return;
    }
    PlayAudioEffect(kDialogOkSound);
    // The result must stay a shared pointer to SurvivorInst, because the receiver casts to exactly
    // that type and ignores others.
    Canvas().CloseModal(0, survivor);
  });
}

}  // namespace velkaro
