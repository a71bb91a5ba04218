#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// Every kind of building, and how the camp stands with it: to be built, going up, or standing at its level.
class BuildListModal : public BaseUi {
 public:
  void UpdateList();
  void OnActiveModal() override { UpdateList(); }

 private:
  void OnCreate() override;
};

}  // namespace velkaro
