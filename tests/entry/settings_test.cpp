/*
 * Each test starts with the settings dialog open over the title screen, changes something there,
 * and checks three things: what the dialog shows, what is stored under its key, and what the audio
 * or the window really does. Starting the game again within a test shows which changes outlive it.
 * Several tests also read the toast, so an older toast has to be gone before its absence can mean
 * anything.
 */
#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/resolution.h"
#include "engine/app/screen.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "entry/setup_modal.h"
#include "entry/setup_tip_modal.h"
#include "support/game_test.h"
#include "support/sounds.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

using testing::HasSubstr;

class SettingsTest : public GameTest {
 protected:
  SettingsTest() { StartAndOpenSettings(); }

  // A test may call this again to start the game afresh and see what was kept.
  void StartAndOpenSettings() {
    BootToTitle();
    Tap("EnterPanel/Screen/Setup");
  }
  static std::string Part(const std::string& name) { return "SetupMobileModal/Content/" + name; }
  // With an empty line nothing is picked, and OK just confirms what the dialog already shows.
  void ApplyResolution(const std::string& line) {
    Tap(Part("Resolution"));
    if (!line.empty()) Tap("ResolutionModal/Content/List/" + line);
    Tap("ResolutionModal/Content/OkBtn");
  }
};

TEST_F(SettingsTest, VolumesApplyAtOnceAndOutliveTheGame) {
  EXPECT_EQ(Text(Part("Music/Text")), "100%");
  // The music has a volume of its own, so the slider is measured against what was heard at 100%.
  const float full = Audio().Music().Volume();
  // A tap lands in the middle of the slider and so sets it to half.
  Tap(Part("Music"));
  EXPECT_NEAR(Audio().Music().Volume(), full / 2, 0.01f);
  // 0.125 has an exact binary form, which lets the checks below compare for equality. As 12.5% it
  // is shown as 12%.
  At(Part("SoundEffect")).Get<Slider>().SetValue(0.125f);
  EXPECT_EQ(Text(Part("SoundEffect/Text")), "12%");
  // The next sound is already the quieter one, and the music keeps its own volume.
  const cfg::Audio& click = Tables().TbAudio.Get("468");
  // This tap is there for its click, the sound whose volume is looked up next.
  Tap(Part("Resolution"));
  const std::vector<const AudioSource*> effects = Audio().PlayingEffects();
  // Other effects may be playing as well, so the click is found by its clip.
  const auto heard = std::ranges::find(effects, AudioManager::GetClip(click), &AudioSource::Clip);
  ASSERT_NE(heard, effects.end());
  // What is heard is the slider times the volume that the table gives the sound.
  EXPECT_EQ((*heard)->Volume(), 0.125f * click.Volumn1);
  EXPECT_NEAR(Audio().Music().Volume(), full / 2, 0.01f);
  Key("escape");

  StartAndOpenSettings();
  EXPECT_EQ(Text(Part("Music/Text")), "50%");
  EXPECT_EQ(At(Part("SoundEffect")).Get<Slider>().Value(), 0.125f);
}

// A slider saves at every step of a drag; were each failure to start the toast again, it would never be read.
TEST_F(SettingsTest, ADragWhoseSavesFailShowsTheNoticeWhileItLasts) {
  BlockSaves();
  float clearest = 0;
  for (int step = 1; step <= 8; ++step) {
    // The eight steps go from 0.9 down to 0.2 and last 1.6 seconds together. A toast begun anew at
    // each one would never fade in fully, so its highest opacity is kept and must reach 1.
    At(Part("Music")).Get<Slider>().SetValue(1 - step / 10.0f);
    Wait(0.2f);
    clearest = std::max(clearest, At("UiTip").Get<Widget>().Opacity());
  }
  UnblockSaves();
  // Each failed save is still logged, one for each step, although the player sees a single notice.
  EXPECT_EQ(TakeErrors().size(), 8u);
  EXPECT_EQ(Text("UiTip"), "The game could not be saved. Your last save is kept.");
  EXPECT_EQ(clearest, 1);
}

TEST_F(SettingsTest, TheChosenResolutionIsStoredAppliedAndShown) {
  ApplyResolution("#1");
  // The size is stored with a plain "x" and shown with a "×" and spaces.
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "1280x720");
  EXPECT_EQ(Text(Part("Resolution")), "1280 × 720");
  EXPECT_THAT(Text("UiTip"), HasSubstr("1280 × 720"));
  EXPECT_FALSE(Screen().IsFullScreen());

  // The toast of the first change has to fade, or it would be taken for one about the second.
  Wait(4);
  ApplyResolution("#0");
  // Full screen has no size of its own and is stored as "0x0".
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "0x0");
  EXPECT_EQ(Text(Part("Resolution")), "Full screen");
  EXPECT_FALSE(IsShown("UiTip"));
  EXPECT_TRUE(Screen().IsFullScreen());
}

// As the window does on F11 or Alt+Enter: the key is the player's choice as much as the dialog is, so the
// settings show it and the next start keeps it.
TEST_F(SettingsTest, TheFullScreenKeyIsStoredAndShownAsTheChoice) {
  ApplyResolution("#1");
  Screen().SwitchFullScreen({1280, 720});
  EXPECT_TRUE(Screen().IsFullScreen());
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "0x0");
  EXPECT_EQ(Text(Part("Resolution")), "Full screen");

  // The size given counts when full screen is left: the window takes it, and it is stored as the
  // new choice.
  Screen().SwitchFullScreen({1000, 700});
  EXPECT_FALSE(Screen().IsFullScreen());
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "1000x700");
  EXPECT_EQ(Text(Part("Resolution")), "1000 × 700");
}

TEST_F(SettingsTest, OkWithNoChangeKeepsTheResolution) {
  // One stored size is that of the full-screen key above. OK must write back what was there and
  // not the first line of the list.
  for (const std::string stored : {"1600x900", "0x0", "1000x700"}) {
    PersistentData::SetString(SK_RESOLUTION, stored);
    ApplyResolution("");
    EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), stored);
  }
}

TEST_F(SettingsTest, ALanguageTakesOverEveryScreenAtOnce) {
  Tap(Part("Lan"));
  EXPECT_TRUE(IsShown("LanModal/Content/English/Select"));
  EXPECT_FALSE(IsShown("LanModal/Content/Chinese/Select"));
  Tap("LanModal/Content/Chinese");
  EXPECT_EQ(PersistentData::GetString(kLanguageKey), "Chinese");
  EXPECT_EQ(Text(Part("Lan")), "简体中文");
  EXPECT_EQ(Text("UiTip"), "语言已切换为简体中文");
  // The title screen lies under both dialogs and must change without being opened again.
  EXPECT_EQ(Text("EnterPanel/SmallScreen/Text1Label"), "最长生存：0天");
}

// The run was stored at dawn, so quitting loses nothing, and neither the button nor its answer is red.
TEST_F(SettingsTest, OnlyOkQuits) {
  const auto pictureOf = [this](const std::string& path) {
    return std::string(Find(path)->Get<Image>().GetPicture()->Name());
  };
  EXPECT_NE(pictureOf(Part("ExitBtn")), "Ui/button-danger");
  Tap(Part("ExitBtn"));
  // The question offers no third way out, just OK and Cancel.
  EXPECT_FALSE(IsShown("Dialog/Content/Close"));
  EXPECT_EQ(pictureOf("Dialog/Content/OkBtn"), "Ui/button-primary");
  EXPECT_FALSE(IsShown("Dialog/Content/DestroyBtn"));
  Tap("Dialog/Content/CancelBtn");
  Tap(Part("ExitBtn"));
  Key("escape");
  // Cancel and Escape have both been tried by now, and neither may quit.
  EXPECT_FALSE(Screen().IsQuitting());
  Tap(Part("ExitBtn"));
  Tap("Dialog/Content/OkBtn");
  EXPECT_TRUE(Screen().IsQuitting());
}

TEST_F(SettingsTest, ATapOnEitherSideThrowsASwitch) {
  // The resolution list lends two toggles of a group.
  Tap(Part("Resolution"));
  Object& list = At("ResolutionModal/Content/List");
  // HandleSwitch looks for its two sides by these names, so the borrowed toggles are renamed
  // first.
  list.ChildAt(0).SetName("On");
  list.ChildAt(1).SetName("Off");
  At("SetupMobileModal").Get<SetupModal>().HandleSwitch(list, "switch", TextId{"902"}, TextId{"2624"});
  // Nothing is stored under the key yet, and the switch then starts as on.
  EXPECT_TRUE(list.Get<Toggle>("On").IsOn());

  // Every tap flips the switch, whichever side it hits. It starts on, so the lit "On" turns it
  // off, the lit "Off" turns it on, and then each dark side does the same to itself.
  const std::pair<const char*, bool> taps[]{{"On", false}, {"Off", true}, {"Off", false}, {"On", true}};
  for (const auto& [side, on] : taps) {
    Tap(list.Child(side));
    // The default of -1 keeps a value that was never stored from passing as 0.
    EXPECT_EQ(PersistentData::GetInt("switch", -1), on ? 1 : 0);
    EXPECT_EQ(list.Get<Toggle>("On").IsOn(), on);
    EXPECT_EQ(list.Get<Toggle>("Off").IsOn(), !on);
    EXPECT_EQ(Text("UiTip"), on ? "Continue" : "Quit");
  }
}

TEST_F(SettingsTest, ANoticeShowsItsTextsAsTheyStand) {
  // "52" looks like the number of a text in the tables, but a notice must show it as given. The
  // size and the closing sound are set on the dialog that Show() returns.
  SetupTipModal::Show("52", "Mind the gap").SetDescSize(40).SetCloseAudioId(AudioId{"29"});
  EXPECT_EQ(Text("SetupTipModal/Content/Title"), "52");
  EXPECT_EQ(Text("SetupTipModal/Content/Desc"), "Mind the gap");
  EXPECT_EQ(At("SetupTipModal/Content/Desc").Get<Label>().FontSize(), 40);
  Tap("SetupTipModal/Content/Close");
  EXPECT_TRUE(IsPlaying(AudioId{"29"}));
  EXPECT_FALSE(IsShown("SetupTipModal"));
}

}  // namespace
}  // namespace velkaro
