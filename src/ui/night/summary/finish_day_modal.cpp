/*
 * Fades in the news of a quiet night, and a button two seconds later. The button settles the night
 * without a fight and goes on to `ZiMuModal`, where a fought night leads as well.
 */
#include "ui/night/summary/finish_day_modal.h"

#include "camp/game_manager.h"
#include "camp/rewards/reward_manager.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/night/morning/zi_mu_modal.h"

namespace velkaro {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kReadingSeconds = 1;
// What the template shows behind the news.
constexpr std::string_view kBackdrop = "Epilogue/Campfire";

}  // namespace

void FinishDayModal::RasteriseAhead() { Canvas().RasteriseBackdropAhead(kBackdrop); }

void FinishDayModal::OnCreate() {
  AddEventListener("OkBtn").OnClick(this, &FinishDayModal::SkipNight);
  Sequence(this)
      .Append(AnimHelper::MyFadeIn(Self(), kFadeSeconds))
      .AppendInterval(kReadingSeconds)
      .Append(AnimHelper::MyFadeIn(Child("OkBtn"), kFadeSeconds));
}

void FinishDayModal::SkipNight() {
  // Those on an expedition still earn the night's experience.
  Game().InitReward();
  // The rewards are set up, then generated, then settled. `JieSuan` takes false here, and true
  // from `NightEndModal2` after a battle.
  Game().Rewards().GenReward();
  Game().JieSuan(false);
  Canvas().CloseModal();
  Canvas().ShowModal<ZiMuModal>();
}

}  // namespace velkaro
