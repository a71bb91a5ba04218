#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// Asks before a survivor is expelled (QuZhu) for good. The weapon goes back to the warehouse; nobody else
// keeps anything of them.
class QuzhuConfirmModal : public BaseUi {
 public:
  // Runs once, after the survivor is gone and this dialog has closed.
  using OnOk = Action;

  void SetData(std::shared_ptr<SurvivorInst> survivor, OnOk onOk);

 private:
  void OnCreate() override;
  void Confirm();

  std::shared_ptr<SurvivorInst> _survivor;
  OnOk _onOk;
};

}  // namespace velkaro
