#include "ui/widgets/survivors/survivor_det_modal.h"

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {

void SurvivorDetModal::Show(const std::shared_ptr<SurvivorInst>& survivor, bool hasInteractive) {
  Canvas().ShowModal<SurvivorDetModal>().SetData(survivor, hasInteractive);
}

void SurvivorDetModal::SetData(const std::shared_ptr<SurvivorInst>& survivor, bool hasInteractive) {
  _survivor = survivor;
  _hasInteractive = hasInteractive;
}

bool SurvivorDetModal::CheckAndTipIsBusy(const Object&) const { return !_hasInteractive; }

void SurvivorDetModal::OnActiveModal() {
  if (_survivor) SetData(_survivor, _hasInteractive);
}

}  // namespace velkaro
