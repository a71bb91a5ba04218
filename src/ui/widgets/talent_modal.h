#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {
namespace cfg {
struct Role;
}

// The camp's talents: every occupation, how many survivors have it and how far their levels add up.
class TalentModal : public BaseUi {
 public:
  void OnActiveModal() override;

 private:
  void OnCreate() override;
  void BindRole(const cfg::Role& role, Object& item, int cap);
};

}  // namespace velkaro
