/*
 * Takes the order for a treatment: Set bounds the stepper by the stock, OnNumChange previews the
 * days and the infection left, and Confirm takes the material and sends the survivor into
 * treatment. The infection itself is not changed here, only previewed.
 */
#include "ui/features/infection/gan_ran_zhi_liao_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"
#include "ui/features/infection/gan_ran_show.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/add_reduce_num_view.h"

namespace velkaro {
namespace {

constexpr TextId kStarted{"2441"};
constexpr int kOrderGiven = 1;

}  // namespace

void GanRanZhiLiaoModal::OnCreate() {
  AddCloseListener("Content/CancelBtn", GanRanShow::kCloseSound);
  AddEventListener("Content/OkBtn").OnClick(this, &GanRanZhiLiaoModal::Confirm);
}

void GanRanZhiLiaoModal::Set(SurvivorPtr survivorInst) {
  _survivor = std::move(survivorInst);
  const cfg::CaiLiao& material = Tables().TbCaiLiao[_survivor->zhiliaoCaiLiaoId];
  SetImage("Content/Image/Image", TableHelper::InventoryIcon(material.Icon));
  SetLabel("Content/Name", _survivor->NickNameLocalization());
  SetLabelArgs("Content/Title",
               {Global(kTreatmentDaysPerUnit), MyUtil::ToPercentShow(Global(kTreatmentCurePerUnit))});
  SetLabel("Content/GanRanDu/Value1", MyUtil::ToPercentShow(_survivor->ganRanDu));
  const int stock = Camp().Warehouse().Num(ItemType::CaiLiao, _survivor->zhiliaoCaiLiaoId);
  Get<AddReduceNumView>("Content/Num").Set(1, stock, 1, {this, &GanRanZhiLiaoModal::OnNumChange});
}

void GanRanZhiLiaoModal::OnNumChange(int units) {
  _num = units;
  SetLabelArgs("Content/Day", {units * Global(kTreatmentDaysPerUnit)});
  // Held at zero when the units cure more than there is: if a unit took off 0.2, two units on an
  // infection of 0.3 would show 0 and not -0.1.
  const float left =
      std::max(0.0f, _survivor->ganRanDu - Global(kTreatmentCurePerUnit) * static_cast<float>(units));
  GanRanShow::SetInfection(Child("Content/GanRanDu/Value2"), left);
}

// The stepper counts the material in every slot, so the units are taken from all of them.
void GanRanZhiLiaoModal::Confirm() {
  if (_num <= 0) return;
  // The item is created only to read the id under which the warehouse finds this material.
  const std::string uniqueId = InventoryItem::GetNewCaiLiaoItem(_survivor->zhiliaoCaiLiaoId)->UniqueId;
  // Nothing on the survivor has been touched yet, so a failed withdrawal leaves them as they were
  // and the dialog open.
  if (!Camp().Warehouse().ReduceItem(uniqueId, _num)) return;
  PlayAudioEffect(GanRanShow::kOrderSound);
  // State and days belong together: with the days alone, GanRanShow::OpenFor would take this for a
  // suppression.
  _survivor->WorkState = SurvivorWorkStateEnum::ZhiLiao;
  _survivor->zhiliaoCaiLiaoNum = _num;
  _survivor->zhiliaoRemainDay = Global(kTreatmentDaysPerUnit) * _num;
  Canvas().ShowTip2({kStarted, {_survivor->NickNameLocalization()}});
  Canvas().CloseModal(kOrderGiven);
  Game().NotifySurvivorChange();
}

}  // namespace velkaro
