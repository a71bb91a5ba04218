#pragma once

#include <string>
#include <string_view>

#include "camp/setup/card_data.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Asks whether to set out with the occupation card chosen on the older role screen. Only the legacy
// survivor's occupation goes into the run: the first survivor stays what the run setup holds.
class SelRoeConfirmModal : public BaseUi {
 public:
  // It lies under the title scene's canvas.
  static constexpr std::string_view kName = "SelRoeConfirmModal";

  void SetData(CardData cardData, std::string yichanRoleId);

 private:
  void OnCreate() override;

  CardData _cardData;
  std::string _yichanRoleId;
};

}  // namespace velkaro
