/*
 * Answers the buttons of four pages of the title scene. Three of them do little more than close;
 * the terms page has an order to keep. Its OnStart locks Yes and starts the countdown, the
 * countdown unlocks Yes, and Accept saves the consent before it starts the login.
 */
#include "entry/menus/title_pages.h"

#include "app/persistent_data.h"
#include "app/platform_login_manager.h"
#include "config/global.h"
#include "config/global_keys.h"
#include "engine/app/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/i18n_text_label.h"

namespace velkaro {
namespace {

constexpr AudioId kAboutBackSound{"11"};
constexpr AudioId kLongNightBackSound{"410"};

}  // namespace

void AboutPanel::OnCreate() { AddCloseListener("Content/BackBtn", kAboutBackSound); }

void LongNightPanel::OnCreate() {
  AddEventListener("BackBtn").PlaySound(kLongNightBackSound).OnClick(this, [] { Canvas().ClosePanel(); });
  // The mode is not open yet: the button is there to be pressed, and answers nothing.
  AddEventListener("OkBtn");
}

// The number of days as the table writes it.
void LongNightPanel::OnStart() { SetLabelArgs("Text4", {Global(kShownEndlessNightDays)}); }

void XinYuanModal::OnCreate() {
  AddCloseListener("Content/Close", /*sound=*/{});
  AddEventListener("Content/OkBtn");
}

void AgreenmentPanel::OnCreate() {
  // This panel is a plain Behaviour and has no listener helpers of its own, so it borrows the
  // static one of BaseUi and passes the button itself.
  BaseUi::AddEventListener(Self().Child("Content/YesBtn")).OnClick(this, &AgreenmentPanel::Accept);
  BaseUi::AddEventListener(Self().Child("Content/NoBtn")).OnClick(this, [] { Screen().Quit(); });
}

void AgreenmentPanel::OnStart() {
  // Locked before the routine starts, so that Yes cannot be pressed ahead of the countdown.
  Self().Get<Button>("Content/YesBtn").SetInteractable(false);
  StartRoutine(CountDown());
}

Routine AgreenmentPanel::CountDown() {
  auto& yes = Self().Get<Button>("Content/YesBtn");
  // The count is a suffix, which leaves the button's own text alone. The button needs a Label
  // among its children; the text component is added to it if it has none yet.
  auto& text = yes.Self().TryGetInChildren<Label>()->Self().GetOrAdd<I18NTextLabel>();
  // Shows (5) down to (1) for a second each, so Yes opens after about five seconds.
  for (int left = kCountdownSeconds; left > 0; --left) {
    text.SetSuffix(fmt::format(" ({})", left));
    co_await Seconds(1);
  }
  text.SetSuffix("");
  yes.SetInteractable(true);
}

void AgreenmentPanel::Accept() {
  // Stored before the login begins, so the consent is kept however the login ends.
  PersistentData::SetInt(kAgreementKey, 1);
  PersistentData::Save();
  StartRoutine(PlatformLoginManager::LoginAndAuth());
}

}  // namespace velkaro
