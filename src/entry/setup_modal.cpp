/*
 * Drives the title's settings dialog on top of BaseSetupModal, whose own handlers run first in
 * both overrides. A switch keeps no state of its own: the saved integer decides, and the two
 * toggles are redrawn from it after each tap. Leaving the game goes through a dialog, which is
 * given the call to Quit as its answer.
 */
#include "entry/setup_modal.h"

#include <array>

#include "app/persistent_data.h"
#include "app/translation.h"
#include "engine/app/screen.h"
#include "engine/ui/toggle.h"
#include "entry/lan_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

// In the order of `I18NEnum`.
constexpr std::array kLanguageNames{TextId{"58"}, TextId{"59"}, TextId{"60"}, TextId{"61"},
                                    TextId{"62"}, TextId{"63"}, TextId{"64"}, TextId{"65"}};
constexpr TextId kQuitQuestion{"2623"};
constexpr TextId kQuit{"2624"};
constexpr AudioId kButtonSound{"468"};
constexpr AudioId kAnswerSound{"476"};
constexpr Vec2 kSwitchTipOffset{0, 150};

}  // namespace

void SetupModal::OnCreate() {
  BaseSetupModal::OnCreate();
  AddCloseListener("Content/Close");
  AddEventListener("Content/Lan").OnClick(this, LanModal::Show);
  AddEventListener("Content/ExitBtn").PlaySound(kButtonSound).OnClick(this, &SetupModal::AskToQuit);
}

void SetupModal::OnActiveModal() {
  BaseSetupModal::OnActiveModal();
  // The call to at throws std::out_of_range for a language beyond the eight names above.
  SetLabel("Content/Lan", kLanguageNames.at(static_cast<size_t>(I18NTranslation::GetLanguage())));
}

void SetupModal::AskToQuit() {
  Canvas()
      .ShowDialog(kQuitQuestion, kQuit, {this, [] { Screen().Quit(); }})
      .SetHideClose()
      .SetAudioParams(kAnswerSound, kAnswerSound);
}

void SetupModal::HandleSwitch(const Object& switchObject, const std::string& saveKey, TextId openTip,
                              TextId closeTip) {
  const Ref<Toggle> on = switchObject.Get<Toggle>("On");
  const Ref<Toggle> off = switchObject.Get<Toggle>("Off");
  // A tap has changed its toggle before it is heard, so the stored value says how the switch stood.
  const auto isOn = [saveKey] { return PersistentData::GetInt(saveKey, 1) == 1; };
  const auto show = [=] {
    (isOn() ? on : off)->SetOn(true);
    (isOn() ? off : on)->SetOn(false);
  };
  // Taps come after this method has returned, so the lambda copies the key, the toggles and the
  // texts.
  const auto flip = [=, opened = UiText(openTip), closed = UiText(closeTip)](Object& tapped) {
    // isOn reads the store each time: here it gives the old state, and after the write the new
    // one. A stored 1 becomes 0 and shows closeTip; a key never saved counts as 1.
    PersistentData::SetInt(saveKey, isOn() ? 0 : 1);
    PersistentData::Save();
    show();
    Canvas().ShowTipAt(isOn() ? opened : closed, tapped, kSwitchTipOffset);
  };
  show();
  AddEventListener(on->Self()).SetIgnoreLongPress().OnClick(this, flip);
  AddEventListener(off->Self()).SetIgnoreLongPress().OnClick(this, flip);
}

}  // namespace velkaro
