#include "ui/widgets/talnet_trigger_modal.h"

#include "ui/framework/canvas_ui.h"

namespace velkaro {

TalnetTriggerModal& TalnetTriggerModal::Show(RoleId role, const ValueGetter& initValue,
                                             const ValueGetter& value) {
  auto& popup = Canvas().ShowModal<TalnetTriggerModal>();
  popup.SetOccupation(role, initValue, value);
  return popup;
}

void TalnetTriggerModal::SetOccupation(RoleId role) { SetOccupation(role, {}, {}); }

void TalnetTriggerModal::SetOccupation(RoleId, const ValueGetter&, const ValueGetter&) {}

}  // namespace velkaro
