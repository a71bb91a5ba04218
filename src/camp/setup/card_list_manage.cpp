/*
 * Answers what the next run starts with, from the choices kept in the one `CardListManage` that
 * `RunSetup` returns. Most answers depend on the rules in `OpenFaZheIds`: they set start levels
 * and unlock roles and weapons. The start and forbidden items are two slot lists that share the
 * helpers `Fill` and `Vacate`, where a null entry is a free slot.
 */
#include "camp/setup/card_list_manage.h"

#include <algorithm>

#include "app/persistent_data.h"
#include "camp/lifetime/stat_data.h"
#include "config/tables.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "rules/game_utils.h"
#include "rules/run_rules.h"
#include "rules/table_helper.h"

namespace velkaro {
namespace {

// Used when the start weapon rule is picked but its row gives no level.
constexpr int kUnstatedWeaponLevel = 10;

const std::string& RuleParam(RuleId rule) { return Tables().TbFaZhe[rule].Param0; }

// An id that no rule lists is free. Otherwise the first rule that lists it decides alone, and
// later entries are not looked at.
bool IsUnlocked(std::string_view id, const GameUtils::UnlockMap& unlocks, const std::vector<int>& ruleIds) {
  for (const auto& [rule, unlocked] : unlocks) {
    if (std::ranges::count(unlocked, id) > 0) return GameUtils::HasRule(ruleIds, rule);
  }
  return true;
}

// Keeps a reference to `item`, so the predicate must not outlive it. Gaps never match.
auto SameAs(const InventoryItem& item) {
  return [&](const ItemPtr& slot) { return slot && slot->Is(item.Type, item.ID); };
}

// Gaps go before growth: adding D to A, gap, C gives A, D, C. With three items and no gap the new
// one is dropped without notice.
void Fill(std::vector<ItemPtr>& slots, ItemPtr item) {
  if (const auto gap = std::ranges::find(slots, ItemPtr()); gap != slots.end()) {
    *gap = std::move(item);
  } else if (slots.size() < CardListManage::kItemSlots) {
    slots.push_back(std::move(item));
  }
}

// Resets the slot instead of erasing it, so the items behind it keep their positions. Only the
// first match goes.
void Vacate(std::vector<ItemPtr>& slots, const InventoryItem& item) {
  if (const auto slot = std::ranges::find_if(slots, SameAs(item)); slot != slots.end()) slot->reset();
}

}  // namespace

CardListManage& RunSetup() { return Service<CardListManage>(); }

bool CardListManage::IsFaZheChosen(RuleId rule) const { return GameUtils::HasRule(OpenFaZheIds, rule); }

bool CardListManage::IsFaZheOpen(RuleId rule) const {
  // Off mobile, picking the rule is enough.
  return IsFaZheChosen(rule) && (!GameUtils::IsMobile() || Stats().IsFaZheAdLooked);
}

float CardListManage::FaZheFactor() const { return GameUtils::FaZheFactor(DifficultId, OpenFaZheIds); }

int CardListManage::StartRoleLevel() const {
  return IsFaZheChosen(RuleId::kStartLevel) ? ParseInt(RuleParam(RuleId::kStartLevel)) : 1;
}

// Without the rule weapons start at level 1; with it, at the level in its row, or at
// `kUnstatedWeaponLevel` if that is empty.
int CardListManage::StartWeaponLevel() const {
  if (!IsFaZheChosen(RuleId::kStartWeaponLevel)) return 1;
  const std::string& level = RuleParam(RuleId::kStartWeaponLevel);
  return level.empty() ? kUnstatedWeaponLevel : ParseInt(level);
}

// Unlike the other start levels, this does not ask whether the rule is picked, so that is left to
// the caller.
int CardListManage::StartBuildLevel() { return ParseInt(RuleParam(RuleId::kStartBuilding)); }

bool CardListManage::IsRoleUnlock(std::string_view roleId) const {
  return IsUnlocked(roleId, GameUtils::FaZheIdToUnlockRoleIds(), OpenFaZheIds);
}

bool CardListManage::IsWeaponUnlock(std::string_view weaponId) const {
  return IsUnlocked(weaponId, GameUtils::FaZheIdToUnlockWeaponIds(), OpenFaZheIds);
}

void CardListManage::AddStartInventory(ItemPtr item) { Fill(StartInventorys, std::move(item)); }

void CardListManage::AddForbidInventory(ItemPtr item) { Fill(ForbidInventorys, std::move(item)); }

void CardListManage::RemoveStartInventory(const InventoryItem& item) { Vacate(StartInventorys, item); }

void CardListManage::RemoveForbidInventory(const InventoryItem& item) { Vacate(ForbidInventorys, item); }

bool CardListManage::IsContainStartInventory(const InventoryItem& item) const {
  return std::ranges::any_of(StartInventorys, SameAs(item));
}

bool CardListManage::IsContainForbidInventory(const InventoryItem& item) const {
  return std::ranges::any_of(ForbidInventorys, SameAs(item));
}

// Makes new items on each call. Food, weapons and coins are not offered.
std::vector<ItemPtr> CardListManage::StartChooseableInventorys() {
  std::vector<ItemPtr> items;
  const auto add = [&](ItemType type, const auto& rows) {
    for (const auto* row : rows) items.push_back(InventoryItem::GenItem(type, row->Id));
  };
  add(ItemType::Supplies, InventoryItem::SuppliesList());
  add(ItemType::Prop, InventoryItem::PropList());
  add(ItemType::CaiLiao, InventoryItem::CaiLiaoList());
  return items;
}

std::vector<CardData> CardListManage::GetCardList() {
  std::vector<CardData> cards;
  for (const cfg::Role& role : Tables().TbRole.DataList()) {
    if (TableHelper::IsOpenFromStart(role)) cards.push_back(CardData::ToCardData(role));
  }
  return cards;
}

void CardListManage::SetUnLock(bool unlocked) {
  LogInfo("un_lock_all {}", unlocked ? "True" : "False");
  PersistentData::SetBool(kUnlockAllKey, unlocked);
  // Saved at once, so the setting does not have to wait for some later save.
  PersistentData::Save();
}

}  // namespace velkaro
