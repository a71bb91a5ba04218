#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class InventoryItem;
class ItemSlot;

// The camp's props: those used by day, which the player can use from here, and those kept for the night.
class PropModal : public BaseUi {
 public:
  void OnActiveModal() override;
  void ShowList();

 private:
  void OnCreate() override;
  void AskToUse(const std::shared_ptr<ItemSlot>& slot);
  void ShowNightProp(const std::shared_ptr<ItemSlot>& slot);
  void Use(const std::shared_ptr<ItemSlot>& slot, const InventoryItem& item);
  void AskToSkipTheNight(const std::shared_ptr<ItemSlot>& slot);
};

}  // namespace velkaro
