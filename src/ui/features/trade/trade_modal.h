#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// Where a visit of the trader begins: buying from the trader or selling to them.
class TradeModal : public BaseUi {
 private:
  void OnCreate() override;
};

}  // namespace velkaro
