#pragma once

#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

// One rule (FaZhe) in full. Before a run it turns the rule on or off for the run being set up; in a run it
// only shows it.
class FaZheConfigOpenModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheConfigOpenModal";

  void Set(int faZheId, bool isInGame);

 private:
  void OnCreate() override;
  void TurnOn();
  void TurnOff();

  int _fazheId = 0;
};

}  // namespace velkaro
