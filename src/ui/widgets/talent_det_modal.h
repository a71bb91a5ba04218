#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {
namespace cfg {
struct Role;
}

// One occupation's talent in the camp, and the survivors who make it up. It reads the camp again whenever a
// survivor's sheet opened from it closes, since the survivor may have been expelled there.
class TalentDetModal : public BaseUi {
 public:
  void SetTalent(const cfg::Role& role);
  void OnActiveModal() override;

 private:
  void OnCreate() override;

  const cfg::Role* _role = nullptr;
};

}  // namespace velkaro
