#pragma once

#include <vector>

#include "camp/items/item_type.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Asks which kinds of goods the trader should bring anew, behind a video.
class TradeRefreshModal : public BaseUi {
 public:
  void SetAction(Callback<std::vector<ItemType>> okAction);

 private:
  void OnCreate() override;
  void Confirm();
  void OnAdEnd(bool rewarded);

  Callback<std::vector<ItemType>> _okAction;
  std::vector<ItemType> _chosen;
};

}  // namespace velkaro
