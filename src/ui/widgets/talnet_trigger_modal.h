#pragma once

#include <functional>
#include <string>

#include "rules/ids.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The popup that shows what a camp-wide talent has just changed: the value without it and the value with it.
class TalnetTriggerModal : public BaseUi {
 public:
  using ValueGetter = std::function<std::string()>;

  static TalnetTriggerModal& Show(RoleId role, const ValueGetter& initValue, const ValueGetter& value);

  // Only the teacher's talent, which reads the night's experience itself, is shown without getters.
  void SetOccupation(RoleId role);
  void SetOccupation(RoleId role, const ValueGetter& initValue, const ValueGetter& value);

 private:
  void OnCreate() override;
};

}  // namespace velkaro
