/*
 * Fills a small dialog with a survivor's occupation and talent text and places it by the pointer.
 * `Show` opens and fills it in one go, so it stands where the pointer is at that moment.
 */
#include "ui/widgets/occupation_det_modal.h"

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr Vec2 kAbovePointer{0, 100};

}  // namespace

OccupationDetModal& OccupationDetModal::Show(const SurvivorInst& survivor) {
  auto& modal = Canvas().ShowModal<OccupationDetModal>("Prefabs/Game/UIPanel/OccDetModal");
  modal.SetSurvivor(survivor);
  return modal;
}

void OccupationDetModal::SetSurvivor(const SurvivorInst& survivor) {
  const CardData role = survivor.RoleCardData();
  SetLabel("Content/Name", TextId(role.name));
  SetLabel("Content/Level", fmt::format("Lv.{}", survivor.Level()));
  SetLabel("Content/Desc",
           {TextId(role.desc), Talent(survivor.RoleId(), survivor.OccupationLevel).ParamShow()});
  // The inverse matrix brings the pointer into this dialog's own space, where the offset is added:
  // a local (20, 50) gives (20, 150).
  Child("Content").SetAnchoredPosition(Self().ToWorld().Inverse() * Pointer().Position() + kAbovePointer);
}

void OccupationDetModal::OnCreate() {
  AddEventListener(Self()).SetForceGamepadFocusable().OnClick(this, [] { Canvas().CloseModal(); });
}

}  // namespace velkaro
