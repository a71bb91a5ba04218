/*
 * Sends a use from the list of things under way to its dialog, chosen by the prop and, for
 * expeditions and piggy banks, by whether days remain. The result tells the caller whether the use
 * was handled here.
 */
#include "ui/features/outing_uses.h"

#include "app/audio_manager.h"
#include "camp/state/prop_use_inst.h"
#include "rules/ids.h"
#include "ui/features/expedition/tan_suo_finish_modal.h"
#include "ui/features/expedition/tan_suo_work_modal.h"
#include "ui/features/piggy_bank/piggy_bank_modals.h"
#include "ui/features/zombies/zombie_capture_modals.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kExpeditionUnderWaySound{"468"};
constexpr AudioId kExpeditionBackSound{"362"};
constexpr AudioId kPropUseSound{"315"};

}  // namespace

bool OpenOutingUse(const std::shared_ptr<PropUseInst>& use) {
  if (use->Is(kExpeditionUse)) {
    if (use->RemainDay > 0) {
      PlayAudioEffect(kExpeditionUnderWaySound);
      Canvas().ShowModal<TanSuoWorkModal>().Set(use);
    } else {
      PlayAudioEffect(kExpeditionBackSound);
      Canvas().ShowModal<TanSuoFinishModal>().Set(use);
    }
    return true;
  }
  if (use->Is(kPiggyBank)) {
    PlayAudioEffect(kPropUseSound);
    if (use->RemainDay > 0) {
      Canvas().ShowModal<PiggyBankUsingModal>().Set(use);
    } else {
      Canvas().ShowModal<PiggyBankUsingEndModal>().Set(use);
    }
    return true;
  }
  // The remaining days are not looked at: a captured zombie has one dialog for both cases.
  if (use->Is(kZombieTrap)) {
    PlayAudioEffect(kPropUseSound);
    Canvas().ShowModal<ZombieBuHuoDetModal>().Set(use);
    return true;
  }
  // No sound has played and nothing has opened at this point, so the caller is free to show its
  // own dialog.
  return false;
}

}  // namespace velkaro
