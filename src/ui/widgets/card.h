#pragma once

#include "camp/setup/card_data.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// An occupation that the first survivor may have, with its talent at the starting level. Its template is
// "Prefabs/Enter/SelRole/Card".
class Card : public BaseUi {
 public:
  using OnClick = Callback<const CardData&>;

  void SetData(CardData cardData, OnClick onClick = {});
  void SetSel(bool sel) { SetShown("SelTip", sel); }

 private:
  void OnCreate() override;

  CardData _cardData;
  OnClick _click;
};

}  // namespace velkaro
