/*
 * Connects a prop that works over several nights with the dialog for its state. OpenPropUse picks
 * the dialog by prop id, and Open picks between running and over by the days that remain.
 */
#include "ui/features/props/prop_use_view.h"

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "camp/state/prop_use_inst.h"
#include "ui/features/props/prop14_modals.h"
#include "ui/features/props/prop15_modals.h"
#include "ui/features/props/prop16_modals.h"
#include "ui/features/props/prop23_modals.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kOpenSound{"315"};
constexpr AudioId kOpenConverterSound{"468"};

template <class Running, class Over>
void Open(const std::shared_ptr<PropUseInst>& use) {
  // One day left still opens the running dialog; 0 opens the closing one.
  if (use->RemainDay > 0) {
    Canvas().ShowModal<Running>().Set(use);
  } else {
    Canvas().ShowModal<Over>().Set(use);
  }
}

}  // namespace

void PropUseView::Set(std::shared_ptr<PropUseInst> propUseInst) {
  _propUseInst = std::move(propUseInst);
  // Show comes last because the dialogs reach the use through the field set above.
  Show();
}

// Needs an earlier Set, as the pointer is dereferenced untested.
void PropUseView::Remove() const { Camp().RemovePropUse(*_propUseInst); }

bool OpenPropUse(const std::shared_ptr<PropUseInst>& use) {
  // One dialog serves both states of the converter, so RemainDay is not asked here, and it has its
  // own sound.
  if (use->Is(kMaterialConverter)) {
    PlayAudioEffect(kOpenConverterSound);
    Canvas().ShowModal<Prop23ZhxUsingModal>().Set(use);
    return true;
  }
  if (use->Is(kNightSchoolCourse)) {
    Open<Prop14UsingModal, Prop14FinishModal>(use);
  } else if (use->Is(kSeedFund)) {
    Open<Prop15UsingModal, Prop15UseEndModal>(use);
  } else if (use->Is(kSwapParcel)) {
    Open<Prop16UsingModal, Prop16UseEndModal>(use);
  } else {
    return false;
  }
  PlayAudioEffect(kOpenSound);
  return true;
}

}  // namespace velkaro
