#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "camp/setup/card_data.h"
#include "engine/core/ref.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Pages through the occupation cards, one sliding in as the last slides out, round and round.
class SelRoeDetModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Enter/SelRoeDetModal";
  using OnClose = Callback<>;
  using OnSelect = Callback<const std::string&>;

  void OnActiveModal() override;
  // The id must be one of the cards'.
  void SetData(std::string_view roleId);
  void SetSelectAction(OnSelect selectAction) { _onSelect = std::move(selectAction); }
  void SetOnClose(OnClose onClose) { _onClose = std::move(onClose); }

 private:
  void OnCreate() override;
  // From the side that `direction` points away from: +1 comes in from the right.
  void ShowCard(int direction, bool animate);
  void Turn(int direction);

  CardData _cardData;
  Ref<Object> _cur;
  int _curIndex = 0;
  std::vector<CardData> _cards;
  OnClose _onClose;
  OnSelect _onSelect;
};

}  // namespace velkaro
