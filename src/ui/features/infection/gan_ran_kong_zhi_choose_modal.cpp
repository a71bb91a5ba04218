/*
 * Offers the two ways to fight an infection and opens the order dialog for the one picked. Set
 * fills the view from the survivor's own cure material and its stock. The order dialog opens on
 * top and, once it has acted, closes with a result code that makes this dialog close as well.
 */
#include "ui/features/infection/gan_ran_kong_zhi_choose_modal.h"

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "config/tables.h"
#include "rules/table_helper.h"
#include "ui/features/infection/gan_ran_show.h"
#include "ui/features/infection/gan_ran_yi_zhi_modal.h"
#include "ui/features/infection/gan_ran_zhi_liao_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/items/show_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kNoCureMaterial{"2436"};
// What an order dialog closes with once it has acted.
constexpr int kOrderGiven = 1;

}  // namespace

void GanRanKongZhiChooseModal::OnCreate() {
  AddCloseListener("Content/Close", GanRanShow::kCloseSound);
  // No sound is attached here, unlike the other buttons: ChooseTreatment plays it itself, and only
  // when there is material to give.
  AddEventListener("Content/ZhiLiaoBtn").OnClick(this, &GanRanKongZhiChooseModal::ChooseTreatment);
  AddEventListener("Content/YiZhiBtn")
      .PlaySound(GanRanShow::kOpenSound)
      .OnClick(this, &GanRanKongZhiChooseModal::ChooseSuppression);
  AddEventListener("Content/Left/Image")
      .PlaySound(GanRanShow::kOpenSound)
      .OnClick(this, &GanRanKongZhiChooseModal::ShowCureMaterial);
}

void GanRanKongZhiChooseModal::Set(SurvivorPtr survivorInst) {
  _survivor = std::move(survivorInst);
  const int stock = CureStock();
  Get<DisableView>("Content/ZhiLiaoBtn").Enable(stock > 0);
  SetShown("Content/Left/Image/Warning", stock <= 0);
  SetLabelArgs("Content/Title", {_survivor->NickNameLocalization()});
  SetImage("Content/Left/Image/Image",
           TableHelper::InventoryIcon(Tables().TbCaiLiao[_survivor->zhiliaoCaiLiaoId].Icon));
  SetLabel("Content/Left/Name", TextId(Tables().TbCaiLiao[_survivor->zhiliaoCaiLiaoId].Name));
}

// Any other code leaves this dialog open, so the player can still take the other way after
// cancelling an order.
void GanRanKongZhiChooseModal::OnResultCode(int code) {
  if (code == kOrderGiven) Canvas().Close(Self());
}

// Read from the warehouse at each call, so a click is judged by the stock at that moment and not
// by what Set saw.
int GanRanKongZhiChooseModal::CureStock() const {
  return Camp().Warehouse().Num(ItemType::CaiLiao, _survivor->zhiliaoCaiLiaoId);
}

void GanRanKongZhiChooseModal::ChooseTreatment() {
  if (CureStock() == 0) {
    Canvas().ShowTip2(kNoCureMaterial);
    return;
  }
  PlayAudioEffect(GanRanShow::kOpenSound);
  Canvas().ShowModal<GanRanZhiLiaoModal>().Set(_survivor);
}

void GanRanKongZhiChooseModal::ChooseSuppression() { Canvas().ShowModal<GanRanYiZhiModal>().Set(_survivor); }

void GanRanKongZhiChooseModal::ShowCureMaterial() {
  ShowDetModal(InventoryItem::GetNewCaiLiaoItem(_survivor->zhiliaoCaiLiaoId), /*showNum=*/true);
}

}  // namespace velkaro
