#pragma once

#include <memory>
#include <string>

#include "ui/framework/base_ui.h"

namespace velkaro {

class ItemSlot;
struct PropUseInst;

// The piggy bank (prop 9): the player stakes coins in steps of 100, locked for some nights, and later
// collects the stake with a share drawn when it was made. This dialog chooses the stake and starts it.
class PiggyBankUseConfirmModal : public BaseUi {
 public:
  static constexpr int kStep = 100;

  // The warehouse slot that the piggy bank is taken from on confirming.
  void Set(std::shared_ptr<ItemSlot> itemSlot);
  int Stake() const { return _val; }

 private:
  void OnCreate() override;
  void Raise();
  void Lower();
  void RaiseHeld();
  void LowerHeld();
  void Type(const std::string& text);
  void ShowStake();
  void Confirm();

  std::shared_ptr<ItemSlot> _itemSlot;
  int _step = kStep;
  int _val = kStep;
  int _totalVal = 0;
};

// A stake that is still locked.
class PiggyBankUsingModal : public BaseUi {
 public:
  void Set(std::shared_ptr<PropUseInst> propUseInst);

 private:
  void OnCreate() override;

  std::shared_ptr<PropUseInst> _propUseInst;
};

// A stake whose nights are over: its OK pays it out with its share and ends it.
class PiggyBankUsingEndModal : public BaseUi {
 public:
  void Set(std::shared_ptr<PropUseInst> propUseInst);

 private:
  void OnCreate() override;
  void PayOut();

  std::shared_ptr<PropUseInst> _propUseInst;
  int _getCoin = 0;
};

}  // namespace velkaro
