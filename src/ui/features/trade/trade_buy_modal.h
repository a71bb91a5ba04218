#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

struct TradeItem;

// One of the trader's goods in detail, with the button that buys it.
class TradeBuyModal : public BaseUi {
 public:
  void SetTradeItem(std::shared_ptr<TradeItem> tradeItem);
  void Buy();

 private:
  void OnCreate() override;
  void ShowHagglerBonus() const;

  std::shared_ptr<TradeItem> _tradeItem;
};

}  // namespace velkaro
