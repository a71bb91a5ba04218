#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// A lone stranger whom a prop has called to the gate. The prop is spent, so the only way out is an answer.
class SurvivorNewOneModal : public BaseUi {
 public:
  void SetSurvivor(std::shared_ptr<SurvivorInst> survivor);

 private:
  void OnCreate() override;
  void Receive();
  void Reject();

  std::shared_ptr<SurvivorInst> _survivor;
};

}  // namespace velkaro
