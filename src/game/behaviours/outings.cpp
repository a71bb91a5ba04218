/*
 * Registers the dialogs for scavenging, air drops, the piggy bank, zombies and their capture, and
 * expeditions.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/features/air_drops/kong_tou_finish_modal.h"
#include "ui/features/air_drops/kong_tou_modal.h"
#include "ui/features/expedition/tan_suo_finish_modal.h"
#include "ui/features/expedition/tan_suo_modal.h"
#include "ui/features/expedition/tan_suo_plan_modal.h"
#include "ui/features/expedition/tan_suo_work_modal.h"
#include "ui/features/piggy_bank/piggy_bank_modals.h"
#include "ui/features/scavenging/la_ji_choose_survivor_modal.h"
#include "ui/features/scavenging/la_ji_finish_modal.h"
#include "ui/features/scavenging/la_ji_modal.h"
#include "ui/features/zombies/zombie_capture_modals.h"
#include "ui/features/zombies/zombie_info_modal.h"
#include "ui/features/zombies/zombie_item.h"

namespace velkaro {

// There is one batch for each feature, except zombies, which take two: one to look at them and one
// to capture them.
void RegisterOutingBehaviours() {
  RegisterBehaviours<LaJiModal, LaJiHelpModal, LaJiChooseSurvivorModal, LaJiFinishModal>();
  RegisterBehaviours<KongTouModal, KongTouFinishModal>();
  RegisterBehaviours<PiggyBankUseConfirmModal, PiggyBankUsingModal, PiggyBankUsingEndModal>();
  // ZombieDetModal is also what the handbook opens when an unlocked zombie is tapped, so it is
  // used outside outings as well.
  RegisterBehaviours<ZombieItem, ZombieInfoModal, ZombieDetModal, YiQingModal>();
  RegisterBehaviours<ZombieBuHuoChooseModal, ZombieBuHuoModal, ZombieBuHuoDetModal>();
  RegisterBehaviours<TanSuoModal, TanSuoTipModal, TanSuoPlanModal, TanSuoWorkModal, TanSuoFinishModal>();
}

}  // namespace velkaro
