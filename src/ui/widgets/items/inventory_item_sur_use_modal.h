#pragma once

#include <map>
#include <string>
#include <vector>

#include "camp/items/warehouse.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// Gives supplies to one survivor: the player picks stacks of the warehouse and how many units of each, never
// more than a stack holds. Nothing changes before OK.
class InventoryItemSurUseModal : public BaseUi {
 public:
  void SetData(std::shared_ptr<SurvivorInst> survivor);

 private:
  void OnCreate() override;
  void OnEnable() override;
  // The supplies left to pick, and those picked.
  void ShowItemList();
  void ShowUseItemList();
  void ShowTotal();
  void BindSupply(const SlotPtr& slot, Object& card);
  void BindChosen(const SlotPtr& slot, Object& card);
  void Choose(const SlotPtr& slot, Object& card);
  void AskToRemove(const SlotPtr& slot, Object& card);
  void AddOne(const SlotPtr& slot, Object& card);
  void RemoveOne(const SlotPtr& slot, Object& card);
  int Count(const SlotPtr& slot) const;
  void Give();

  std::shared_ptr<SurvivorInst> _survivor;
  std::vector<SlotPtr> _useItemSlots;
  std::map<std::string, int> _useNumDictionary;
  int _useTotal = 0;
};

}  // namespace velkaro
