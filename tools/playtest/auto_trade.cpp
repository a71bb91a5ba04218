#include <algorithm>
#include <set>

#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/items/item_slot.h"
#include "camp/trade/trade_event.h"
#include "config/tables.h"
#include "playtest/auto_errands.h"

namespace velkaro {
namespace {

const std::string kOffers = "TradeListModal/Content/List";
const std::string kStock = "TradeSellModal/Content/InventoryList/Viewport/Content";
// A weapon or a material is bought with no more than this share of what may be spent.
constexpr int kWeaponShare = 2;
// Materials of a kind that the camp keeps for the lab or the workshop.
constexpr int kMaterialsKept = 4;
constexpr int kBioMaterial = 0;

// The lab works with bio materials, the workshop with the others; each takes two for a job.
bool IsMaterialWanted(const InventoryItem& material) {
  const int kind = material.CaiLiaoData().Type;
  if (!(kind == kBioMaterial ? Camp().ShengHuaBuild() : Camp().WuQiBuild())) return false;
  int held = 0;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    const InventoryItem& item = *slot->Item();
    if (item.Type == ItemType::CaiLiao && item.CaiLiaoData().Type == kind) held += slot->Num();
  }
  return held < kMaterialsKept;
}

bool IsNeeded(const InventoryItem& item, int price, int coins) {
  if (price > coins) return false;
  if (item.Type == ItemType::Food) return IsShortOfFood();
  if (item.Type == ItemType::Weapon) {
    const SurvivorList fighters = WeaponBearersAtHome();
    const std::vector<ItemPtr> stored = StoredWeaponsBestFirst();
    // Better than what the worst armed fighter would get without it.
    const double worst = fighters.empty() ? 0 : WeaponWorth(*fighters.front());
    const double spare = stored.empty() ? 0 : WeaponWorth(*stored.front());
    return price * kWeaponShare <= coins && WeaponWorth(item) > std::max(worst, spare);
  }
  if (item.Type == ItemType::CaiLiao) return price * kWeaponShare <= coins && IsMaterialWanted(item);
  return false;
}

}  // namespace

// A visiting trader buys the weapons that nobody needs and sells what the camp lacks.
void AutoErrands::Trade() {
  if (!Camp().TradeEvent().hasTrader) return;
  SellSpareWeapons();
  _hands.BackToTheDay();
  BuyWhatIsNeeded();
}

void AutoErrands::BuyWhatIsNeeded() {
  const auto& offers = Camp().TradeEvent().tradeItems;
  const bool anyWanted = std::ranges::any_of(offers, [&](const std::shared_ptr<TradeItem>& offer) {
    return !offer->isBuy && IsNeeded(*offer->inventoryItem, offer->BuyPrice(), Coins());
  });
  if (!anyWanted || !_hands.TapIfReady("DayPanel/TradeBtn") ||
      !_hands.TapIfReady("TradeModal/Content/CancelBtn"))
    return;
  for (size_t i = 0; i < offers.size(); ++i) {
    const std::shared_ptr<TradeItem> offer = offers[i];
    if (offer->isBuy || !IsNeeded(*offer->inventoryItem, offer->BuyPrice(), Coins())) continue;
    const std::vector<Ref<Object>> rows = ShownRows(_hands.Driver().At(kOffers));
    if (i >= rows.size() || !_hands.TapInList(*rows[i])) continue;
    if (!_hands.TapFirst(
            {"TradeBuyModal/Content/WeaponDet/BuyBtn", "TradeBuyModal/Content/NormalDet/BuyBtn"}))
      _hands.Driver().Back();
    _hands.Driver().Wait(1);
    if (_hands.TopName() == "TradeBuyModal") _hands.Driver().Back();
    if (offer->isBuy && offer->inventoryItem->Type == ItemType::CaiLiao)
      ++uses["buy:material:" + offer->inventoryItem->ID];
  }
}

// Those that are no better than what every fighter holds, but for the best of them, kept for a newcomer.
void AutoErrands::SellSpareWeapons() {
  const SurvivorList fighters = WeaponBearersAtHome();
  const double worst = fighters.empty() ? 0 : WeaponWorth(*fighters.front());
  std::vector<ItemPtr> spare = StoredWeaponsBestFirst();
  if (!spare.empty()) spare.erase(spare.begin());
  std::erase_if(spare, [&](const ItemPtr& weapon) { return WeaponWorth(*weapon) > worst; });
  if (spare.empty() || !_hands.TapIfReady("DayPanel/TradeBtn") ||
      !_hands.TapIfReady("TradeModal/Content/OkBtn") ||
      !_hands.TapIfReady("TradeSellModal/Content/TypeList/Weapon"))
    return;
  std::set<std::string> chosen;
  for (const ItemPtr& weapon : spare) {
    // The list shows the warehouse's weapons in its order, but for those already chosen.
    std::vector<ItemPtr> listed;
    for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
      if (slot->Item()->Type == ItemType::Weapon && !chosen.contains(slot->Item()->UniqueId))
        listed.push_back(slot->Item());
    }
    const auto index = static_cast<size_t>(
        std::ranges::find_if(listed, [&](const ItemPtr& each) { return *each == *weapon; }) - listed.begin());
    const std::vector<Ref<Object>> rows = ShownRows(_hands.Driver().At(kStock));
    if (index >= listed.size() || index >= rows.size()) continue;
    const Ref<Object> add = FindBelow(*rows[index], "Add");
    if (add && _hands.TapInList(*add, AutoHands::kBeat)) chosen.insert(weapon->UniqueId);
  }
  if (!chosen.empty()) _hands.TapIfReady("TradeSellModal/Content/OkBtn");
}

}  // namespace velkaro
