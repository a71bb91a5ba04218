#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

struct PropUseInst;

// An expedition (TanSuo) on its way: where it went, what the place gives, how long the trip is and who is
// out.
class TanSuoWorkModal : public BaseUi {
 public:
  void Set(const std::shared_ptr<PropUseInst>& useInst);

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace velkaro
