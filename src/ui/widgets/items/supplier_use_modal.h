#pragma once

#include <map>
#include <string>
#include <vector>

#include "camp/items/warehouse.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// Gives one supply to survivors at home: the player picks them and how many units each gets, never more in
// all than the warehouse holds. Nothing changes before OK.
class SupplierUseModal : public BaseUi {
 public:
  void SetData(SlotPtr itemSlot);

 private:
  using SurvivorPtr = std::shared_ptr<SurvivorInst>;

  void OnCreate() override;
  void OnEnable() override;
  // The candidates, and those chosen.
  void ShowSuvs();
  void ShowUseSuvs();
  void ShowTotal();
  void BindCandidate(const SurvivorPtr& survivor, Object& card);
  void BindChosen(const SurvivorPtr& survivor, Object& card);
  void Choose(const SurvivorPtr& survivor, Object& card);
  void AddOne(const SurvivorPtr& survivor, Object& card);
  void RemoveOne(const SurvivorPtr& survivor, Object& card);
  bool IsAllAllotted() const { return _useTotal >= _itemTotal; }
  void ShowHelp();
  void Give();

  SlotPtr _itemSlot;
  int _itemTotal = 0;
  std::vector<SurvivorPtr> _useSurvivors;
  std::map<std::string, int> _useNumDictionary;
  int _useTotal = 0;
};

}  // namespace velkaro
