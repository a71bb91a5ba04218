#pragma once

#include <string_view>
#include <vector>

#include "camp/items/inventory_item.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

struct StartItemKind;

// Three slots of items for the next run, and below them every item that may fill one.
class StartItemSlotsModal : public BaseUi {
 public:
  void OnActiveModal() override;

 protected:
  explicit StartItemSlotsModal(const StartItemKind& kind) : _kind(kind) {}

 private:
  void OnCreate() override;
  void ShowSlot(Object& slot, const ItemPtr& item) const;

  const StartItemKind& _kind;
};

// One item at a time, to put into a slot or take out of one. Given a single item, it neither pages nor stays
// open once the item is taken out.
class StartItemDetailModal : public BaseUi {
 public:
  void Set(std::vector<ItemPtr> inventoryItems, const ItemPtr& inventoryItem);

 protected:
  explicit StartItemDetailModal(const StartItemKind& kind) : _kind(kind) {}

 private:
  void OnCreate() override;
  void Refresh();
  void Choose();
  void Remove();

  const StartItemKind& _kind;
  ItemPtr _choose;
  bool _isSingleMode = false;
};

// What the next run starts with in its warehouse.
class FaZheConfigInventoryModal final : public StartItemSlotsModal {
 public:
  FaZheConfigInventoryModal();
};
class FaZheConfigInventoryDetailModal final : public StartItemDetailModal {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheConfigInventoryDetailModal";
  FaZheConfigInventoryDetailModal();
};

// What the next run never hands out.
class FaZheConfigForbidModal final : public StartItemSlotsModal {
 public:
  FaZheConfigForbidModal();
};
class FaZheConfigForbidDetailModal final : public StartItemDetailModal {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheConfigForbidDetailModal";
  FaZheConfigForbidDetailModal();
};

}  // namespace velkaro
