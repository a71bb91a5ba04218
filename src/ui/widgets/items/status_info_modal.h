#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

class SupplierEffect;

// What a supply is still doing for a survivor: its nights or charges left, and what it does.
class StatusInfoModal : public BaseUi {
 public:
  void SetStatus(const SupplierEffect& effect);

 private:
  void OnCreate() override;
};

}  // namespace velkaro
