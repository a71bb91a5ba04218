#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class ItemSlot;

// One of the camp's goods in detail, with the button that puts it on the list for the trader.
class TradeSellDetModal : public BaseUi {
 public:
  void SetItemSlot(const std::shared_ptr<ItemSlot>& itemSlot, Action okAction);
  void OkAction();

 private:
  void OnCreate() override;

  Action _okAction;
};

}  // namespace velkaro
