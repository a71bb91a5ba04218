#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {
namespace cfg {
struct Role;
}

// One occupation's talent in the camp, and the survivors who make it up.
class TalentDetModal : public BaseUi {
 public:
  void SetTalent(const cfg::Role& role);

 private:
  void OnCreate() override;
};

}  // namespace velkaro
