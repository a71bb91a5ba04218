#pragma once

#include <memory>
#include <vector>

#include "camp/items/item_type.h"
#include "camp/trade/trade_event.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class Toggle;

// The trader's bell: the player picks the kind of goods that the summoned trader brings.
class Prop13ChooseTypeModal : public BaseUi {
 private:
  void OnCreate() override;
  void Confirm();
  Ref<Toggle> ChosenKind() const;
};

// The five goods of a summoned trader, each bought through the trade's purchase dialog.
class Prop13BuyModal : public BaseUi {
 public:
  void Set(ItemType itemType);
  void Refresh();

  void OnActiveModal() override;

 private:
  void OnCreate() override;
  void AskToLeave();

  // The visit's own prices: the camp's trader and its price list are not touched.
  TradeEvent _visit;
  std::vector<std::shared_ptr<TradeItem>> _tradeItems;
};

}  // namespace velkaro
