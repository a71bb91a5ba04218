#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

struct PropUseInst;

// A prop at work or an expedition on its way, in the day screen's list, with the days that it has left.
class PropUseItem : public BaseUi {
 public:
  void Set(const std::shared_ptr<PropUseInst>& use);

 private:
  void ShowIcon(const PropUseInst& use);
};

}  // namespace velkaro
