/*
 * Waits for OK on the first page, then opens the morning news in its first-run form and switches
 * the camp to the Day state.
 */
#include "ui/day/game_tip_panel.h"

#include "camp/camp_manager.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/morning/zi_mu_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kGoOnSound{"30"};

void OpenFirstMorning() {
  Canvas().ShowModal<ZiMuModal>().SetFromStart();
  Camp().DayState().SetDayState(CampDayStateEnum::Day);
}

}  // namespace

void GameTipPanel::OnCreate() {
  AddEventListener("Content/OkBtn").PlaySound(kGoOnSound).OnClick(this, OpenFirstMorning);
}

}  // namespace velkaro
