/*
 * Turns the chosen air-drop offer into concrete rewards, lists them and hands them over. Set does
 * all the rolling and keeps the result in _rewardItems; the list and SendReward both read from
 * there, so the player gets exactly what was shown. Take then removes the drop from the camp, pays
 * out and closes the modals.
 */
#include "ui/features/air_drops/kong_tou_finish_modal.h"

#include <algorithm>

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/state/prop_use_inst.h"
#include "camp/trade/trade_event.h"
#include "config/item_rows.h"
#include "engine/core/random.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "night/piles/la_jis.h"
#include "rules/table_helper.h"
#include "ui/features/air_drops/kong_tou_item_data.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/items/show_det_modal.h"

namespace velkaro {
namespace {

constexpr std::string_view kCoinIcon = "jinbi";
constexpr std::string_view kElectricityIcon = "128";

// Draws with replacement, one line for each unit: a count of 3 gives three lines of 1, and the
// same material may turn up twice.
void AddMaterials(std::vector<KongTouRewardItem>& lines, const KongTouItemData& offer) {
  const std::vector<const cfg::CaiLiao*> rows = offer.MaterialRows();
  // With no material allowed there is nothing to pick from, so the offer yields no lines.
  if (rows.empty()) return;
  for (int i = 0; i < offer.count; ++i) {
    const cfg::CaiLiao& row = *Random().Pick(rows);
    lines.push_back({.inventoryItem = InventoryItem::GetNewCaiLiaoItem(row.Id), .count = 1});
  }
}

}  // namespace

void KongTouFinishModal::OnCreate() {
  AddEventListener("Content/OkBtn").OnClick(this, &KongTouFinishModal::Take);
}

// Each call rolls afresh, so it should run once for each claimed drop. The old lines are cleared
// first, or they would be paid out as well.
void KongTouFinishModal::Set(std::shared_ptr<KongTouInst> inst, const KongTouItemData& data) {
  _inst = std::move(inst);
  _rewardItems.clear();
  switch (data.type) {
    using enum KongTouItemType;
    case Food:
      _rewardItems.push_back({.inventoryItem = InventoryItem::GenFoodItem(), .count = data.count});
      break;
    case Water:
      _rewardItems.push_back({.inventoryItem = InventoryItem::GenWaterItem(), .count = data.count});
      break;
    case Coin: _rewardItems.push_back({.count = data.count, .isCoin = true}); break;
    case Energy: _rewardItems.push_back({.count = data.count, .isEnergy = true}); break;
    case Weapon:
      // Each weapon gets its own line because id and level are rolled separately for each. Food
      // and water are alike, so a single line carries the whole count.
      for (int i = 0; i < data.count; ++i) {
        ItemPtr weapon = InventoryItem::GetNewWeaponItem(InventoryItem::RandomWeaponId());
        weapon->Level = TradeItem::RandomWeaponLevel();
        _rewardItems.push_back({.inventoryItem = std::move(weapon), .count = 1});
      }
      break;
    case ShengHuaMaterial:
    case WuQiMaterial: AddMaterials(_rewardItems, data); break;
  }

  const std::string offerName = data.Name();
  Get<ListContext>("Content/List/Viewport/Content")
      .Refresh(_rewardItems, [&](const KongTouRewardItem& line, Object& row) {
        // A list of what there is, not a choice: the rows keep their colour.
        row.Get<Toggle>().SetInteractable(false);
        row.AsWidget()->SetGreyed(false);
        row.Child("LevelBg").SetActive(false);
        // Coin and electricity lines have no item, so they must return before the code below reads
        // one. Their label is the offer's name, which already contains the amount.
        if (line.isCoin || line.isEnergy) {
          SetImage(row.Child("Icon"), TableHelper::InventoryIcon(line.isCoin ? kCoinIcon : kElectricityIcon));
          SetLabel(row.Child("Name"), UiText(offerName));
          return;
        }
        const ItemPtr& item = line.inventoryItem;
        SetImage(row.Child("Icon"), TableHelper::InventoryIcon(item->Icon()));
        if (item->Type == ItemType::Weapon) {
          row.Child("LevelBg").SetActive(true);
          SetLabel(row.Child("LevelBg"), UiText(fmt::format("Lv.{}", item->Level)));
          SetLabel(row.Child("Name"), TextId{item->Name});
        } else {
          SetLabel(row.Child("Name"),
                   UiText(fmt::format("{} x{}", Translate(TextId{item->Name}), line.count)));
        }
        // The item and the count are captured by value, so the details keep working without
        // reference to the line they came from.
        AddEventListener(row).SetIgnoreButtonStatus().OnClick(
            this, [item, count = line.count] { ShowDetModal(item, true, count); });
      });
}

void KongTouFinishModal::Take() {
  // Compares pointers, so only this very drop goes and others of the same type stay. It has to be
  // gone before RefreshKongTou looks at the camp's drops again.
  std::erase(Camp().KongTous, _inst);
  LaJis::Instance().RefreshKongTou();
  SendReward();
  // Closes two modals: this one and the one beneath it.
  Canvas().CloseModal();
  Canvas().CloseModal();
}

void KongTouFinishModal::SendReward() const {
  // The flags are tested before the item is touched, since coin and electricity lines carry a null
  // one. Electricity is set as a new total, the current value plus the count.
  for (const KongTouRewardItem& line : _rewardItems) {
    if (line.isCoin) {
      Camp().Coins().ModifyCoins(line.count);
    } else if (line.isEnergy) {
      Camp().SetElectric(Camp().Electric() + static_cast<float>(line.count));
    } else {
      Camp().Warehouse().AddItem(line.inventoryItem, line.count);
    }
  }
}

}  // namespace velkaro
