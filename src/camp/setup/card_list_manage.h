#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "camp/items/inventory_item.h"
#include "camp/setup/card_data.h"
#include "rules/ids.h"

namespace velkaro {

// What the player has chosen for the next run. It is never saved, but lasts from run to run within a launch.
class CardListManage {
 public:
  static constexpr size_t kItemSlots = 3;

  // Picked on the setup screen.
  bool IsFaZheChosen(RuleId rule) const;
  // Picked, and paid for by watching the video.
  bool IsFaZheOpen(RuleId rule) const;
  float FaZheFactor() const;

  // These go by the rules that are picked, video or not.
  int StartRoleLevel() const;
  int StartWeaponLevel() const;
  static int StartBuildLevel();
  bool IsRoleUnlock(std::string_view roleId) const;
  bool IsWeaponUnlock(std::string_view weaponId) const;
  static bool IsBuildUnlock(std::string_view /*buildId*/) { return true; }

  // An item takes the first free slot, if there is one, and leaves a gap when it is removed.
  void AddStartInventory(ItemPtr item);
  void AddForbidInventory(ItemPtr item);
  void RemoveStartInventory(const InventoryItem& item);
  void RemoveForbidInventory(const InventoryItem& item);
  bool IsContainStartInventory(const InventoryItem& item) const;
  bool IsContainForbidInventory(const InventoryItem& item) const;
  // What may go into those slots.
  static std::vector<ItemPtr> StartChooseableInventorys();

  // The occupations that need no rule.
  static std::vector<CardData> GetCardList();
  static void SetUnLock(bool unlocked);

  std::string YichanRoleId;  // of an inherited second survivor; empty for none
  int DifficultId = 0;
  std::vector<int> OpenFaZheIds;
  std::string StartRoleId = kFarmerRole.String();
  std::string StartWeaponId = kNailBat.String();
  std::string StartBuildId;  // empty for none
  int StartBuildPos = 0;
  // A gap is null.
  std::vector<ItemPtr> StartInventorys;
  std::vector<ItemPtr> ForbidInventorys;
};

CardListManage& RunSetup();

}  // namespace velkaro
