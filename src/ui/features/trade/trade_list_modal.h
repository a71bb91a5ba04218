#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// The trader's goods with their prices; a video hands them all over for nothing.
class TradeListModal : public BaseUi {
 public:
  void UpdateList();

  void OnActiveModal() override { UpdateList(); }

 private:
  void OnCreate() override;
  void AskToTakeAll();
  void OnAdEnd(bool rewarded);
};

}  // namespace velkaro
