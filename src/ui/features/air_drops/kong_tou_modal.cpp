#include "ui/features/air_drops/kong_tou_modal.h"

#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/global_keys.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "rules/table_helper.h"
#include "ui/features/air_drops/kong_tou_finish_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"

namespace velkaro {
namespace {

constexpr TextId kChooseFirst{"2779"};
constexpr TextId kNoTicket{"2777"};
constexpr TextId kWarehouseFull{"warehouse.full_for_air_drop"};

// What grows with each drop, from its first amount.
int Growing(IntKey base, IntKey step) { return Global(base) + Global(step) * (Camp().kongTouRound - 1); }

}  // namespace

std::vector<KongTouItemData> KongTouModal::Offers() {
  using enum KongTouItemType;
  return {
      {Food, Growing(kAirDropFoodBase, kAirDropFoodStep)},
      {Water, Growing(kAirDropWaterBase, kAirDropWaterStep)},
      {Coin, Growing(kAirDropCoinsBase, kAirDropCoinsStep)},
      {Energy, Growing(kAirDropElectricityBase, kAirDropElectricityStep)},
      {Weapon, Global(kAirDropWeapons)},
      {ShengHuaMaterial, Global(kAirDropBioMaterials)},
      {WuQiMaterial, Global(kAirDropWeaponMaterials)},
  };
}

void KongTouModal::OnCreate() {
  AddEventListener("Content/SkipAd/OkBtn").OnClick(this, &KongTouModal::ClaimWithTicket);
  AddEventListener("Content/CancelBtn").OnClick(this, [] { Canvas().CloseModal(); });
  AddEventListener("Content/OkBtn").OnClick(this, &KongTouModal::ClaimWithVideo);
  SetLabelArgs("Content/SkipAd/Text", {Stats().SkipAdCount});
  // As in every offer of a video: without a ticket it looks spent, and still says why when pressed.
  Get<Widget>("Content/SkipAd/OkBtn").SetGreyed(Stats().SkipAdCount <= 0);
}

void KongTouModal::Set(std::shared_ptr<KongTouInst> kongTouInst) { _inst = std::move(kongTouInst); }

void KongTouModal::OnStart() {
  _itemDatas = Offers();
  SetShown("Content/OkBtn/Disable", true);
  Get<ListContext>("Content/List")
      .RefreshWithToggle(_itemDatas,
                         [this](const KongTouItemData& offer, Object& row) { BindOffer(offer, row); });
}

void KongTouModal::BindOffer(const KongTouItemData& offer, Object& row) {
  SetImage(row.Child("Icon"), TableHelper::InventoryIcon(offer.Icon()));
  SetLabel(row.Child("Name"), UiText(offer.Name()));
  row.Get<Toggle>().OnChanged.Connect(this, [this, offer](bool on) {
    _select = on ? std::optional(offer) : std::nullopt;
    SetShown("Content/OkBtn/Disable", !on);
  });
}

void KongTouModal::ClaimWithTicket() {
  if (!_select) return Canvas().ShowTip2(kChooseFirst);
  // Nothing is spent on goods that the warehouse would have to leave on the ground.
  if (!_select->FitsInWarehouse()) return Canvas().ShowTip2(kWarehouseFull);
  if (Stats().SkipAdCount <= 0) return Canvas().ShowTip2(kNoTicket);
  --Stats().SkipAdCount;
  Stats().Save();
  Open(*_select);
}

void KongTouModal::ClaimWithVideo() {
  if (!_select) return Canvas().ShowTip2(kChooseFirst);
  if (!_select->FitsInWarehouse()) return Canvas().ShowTip2(kWarehouseFull);
  // The offer as it was chosen when the video began: the player may unchoose it while the video loads. The
  // warehouse may have filled up meanwhile, and the drop then waits for room.
  ShowAd({this,
          [this, offer = *_select] {
            if (!offer.FitsInWarehouse()) return Canvas().ShowTip2(kWarehouseFull);
            Open(offer);
          }},
         SlotIdKongTou);
}

void KongTouModal::Open(const KongTouItemData& offer) const {
  Canvas().ShowModal<KongTouFinishModal>().Set(_inst, offer);
}

}  // namespace velkaro
