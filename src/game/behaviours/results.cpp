/*
 * Registers the morning modals and those shown when a run fails.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/night/morning/zi_mu_fen_pei_modal.h"
#include "ui/night/morning/zi_mu_modal.h"
#include "ui/night/results/again_tip_modal.h"
#include "ui/night/results/fail_end_modal.h"
#include "ui/night/results/fail_modal.h"

namespace velkaro {

void RegisterResultBehaviours() {
  // ZiMuHelpModal has no header of its own name above.
  RegisterBehaviours<ZiMuModal, ZiMuFenPeiModal, ZiMuHelpModal>();
  RegisterBehaviours<FailModal, AgainTipModal, FailEndModal>();
}

}  // namespace velkaro
