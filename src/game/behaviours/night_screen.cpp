/*
 * Registers the night screen, the parts it is split into, and the summary modals for the end of a
 * night.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/night/night_move_orders.h"
#include "ui/night/night_panel.h"
#include "ui/night/night_popup.h"
#include "ui/night/night_props.h"
#include "ui/night/night_skills.h"
#include "ui/night/night_survivor_strip.h"
#include "ui/night/night_tactics.h"
#include "ui/night/summary/finish_day_modal.h"
#include "ui/night/summary/get_panel2.h"
#include "ui/night/summary/night_end_ad_modal.h"
#include "ui/night/summary/night_end_modal2.h"

namespace velkaro {

void RegisterNightScreenBehaviours() {
  RegisterBehaviours<NightPanel, NightSurvivorStrip, NightTactics, NightMoveOrders>();
  // NightBuildCanRaoAnim has no header of its own name above, so find it by class before moving or
  // renaming anything in this batch.
  RegisterBehaviours<NightPopup, NightProps, NightSkills, NightBuildCanRaoAnim>();
  RegisterBehaviours<NightEndModal2, FinishDayModal, NightEndAdModal, GetPanel2>();
}

}  // namespace velkaro
