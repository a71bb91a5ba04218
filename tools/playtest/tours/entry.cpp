/*
 * Defines gallery tours of what lies before the day: the title, the way into a new run, its setup,
 * the settings, and the notices about saves that fail. The tours differ mainly in what they put
 * into the lifetime stats, the run setup or the persistent data before a screen opens. Where a
 * screen reads its state at boot, the tour writes it, saves, and boots to the title again.
 */
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/translation.h"
#include "camp/items/inventory_item.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "driver/prepared_runs.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/sha1.h"
#include "entry/setup/fa_zhe_config_modal.h"
#include "entry/setup_tip_modal.h"
#include "playtest/gallery.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

const GalleryTour kNewcomer("entry-newcomer", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.Show("entry-title-first");
  tour.Tap("EnterPanel/Screen/NewGame");
  tour.Show("entry-difficulty");
  tour.Tap("DifficultChooseModal/Content/OkBtn");
  // Two pictures follow one tap: 0.3 seconds catches the change of screen under way, and the next,
  // two seconds on, the tip that it ends in.
  tour.Show("entry-zoom", nullptr, 0.3f);
  tour.Show("entry-first-tip", nullptr, 2);
  tour.Tap("SelRoleTipPanel/OkBtn");
  tour.WaitFor("FaZheConfigModal/GuideStart");
  tour.Show("entry-setup-first");
  tour.Tap("FaZheConfigModal/OkBtn");
  tour.WaitForScene("Game");
  tour.Show("entry-start-loading");
  tour.Show("entry-start");
});

const GalleryTour kVeteran("entry-veteran", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  Stats().Pass(38, false);
  Stats().FinishRun(38, 128450, 2, 47);
  PersistentData::SetBool(SK_GuideStart, true);
  StartLateRun();
  SaveAndLeaveRun();
  // The second boot makes the title meet the run just saved, which ContinueGame needs and which
  // NewGame asks about before abandoning it.
  tour.BootToTitle(tour.Options());
  tour.Show("entry-title");
  tour.Tap("EnterPanel/Screen/ContinueGame");
  tour.Show("entry-continue");
  tour.Key("escape");
  tour.Tap("EnterPanel/Screen/NewGame");
  tour.Show("entry-abandon");
});

const GalleryTour kSetup("entry-setup", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  // One list goes into both fields, so that each rule switched on is also an unlocked one.
  Stats().unlockFaZheIds = Stats().lastOpenFaZheIds = {1, 2, 5, 6, 7, 8, 12, 19, 13, 28, 32};
  CardListManage& setup = RunSetup();
  setup.DifficultId = 3;
  auto& screen = Canvas().ShowPanel<FaZheConfigModal>(FaZheConfigModal::kTemplate);
  tour.Show("entry-setup-video");
  tour.Tap("FaZheConfigModal/List/FaZhe/Ad/LookBtn");
  tour.Tap("DialogAd/Content/OkBtn");
  tour.WatchAd();

  setup.StartRoleId = kDoctorRole.String();
  setup.StartWeaponId = kCrossbow.String();
  setup.StartBuildId = kWeaponWorkshop.String();
  setup.StartBuildPos = 4;
  setup.AddStartInventory(InventoryItem::GetNewSuppliesItem(kBeer.Key()));
  setup.AddStartInventory(InventoryItem::GetNewPropItem(kShieldDome.Key()));
  setup.AddForbidInventory(InventoryItem::GetNewPropItem(kPiggyBank.Key()));
  // The choices above were written straight into the setup record and not through the screen, so
  // it has to be told to draw them.
  screen.Refresh();
  tour.Show("entry-setup-full", nullptr, 4);
  tour.Hover("FaZheConfigModal/List/FaZhe/FaZhe/List/Viewport/Content/#1/Debuff");
  tour.Show("entry-setup-rule");
});

const GalleryTour kSettings("entry-settings", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.Tap("EnterPanel/Screen/Setup");
  tour.Tap("SetupMobileModal/Content/Music");
  tour.Show("entry-settings");
  tour.Tap("SetupMobileModal/Content/Resolution");
  tour.Show("entry-resolution");
  tour.Key("escape");
  tour.Tap("SetupMobileModal/Content/Lan");
  tour.Show("entry-language");
  tour.Key("escape");
  tour.Tap("SetupMobileModal/Content/ExitBtn");
  tour.Show("entry-quit");
  tour.Key("escape");
  SetupTipModal::Show(Translate(TextId{"start.tip"}), Translate(TextId{"tip.1"}));
  tour.Show("entry-notice");
});

// What the player is told when a save cannot be read or written.
const GalleryTour kSaveNotices("entry-save-notices", [](Tour& tour) {
  // JSON that breaks off after a key, before its value, so that no parser can accept it.
  const std::string damaged = R"({"difficultId": )";
  const auto bootOnTheDamagedRun = [&] {
    PersistentData::SetString(kSavedRunKey, damaged);
    PersistentData::Save();
    // Lives to the end of the lambda, and so covers the errors that this boot is expected to log
    // and none from later steps.
    const ErrorsAsInfo refused;
    tour.BootToTitle(tour.Options());
  };
  tour.BootToTitle(tour.Options());
  bootOnTheDamagedRun();
  tour.Show("entry-save-kept-aside");

  // The name carries the first eight hex digits of the text's SHA-1, so the same damaged text
  // gives the same file name on both boots.
  const std::string kept = "game_data4.unreadable-" + Sha1Hex(damaged).substr(0, 8) + ".json";
  std::filesystem::remove(DataFolder() / kept);
  // A directory with something in it stands where the new file would be written: it can be neither
  // opened as a file nor replaced by a plain rename. The copy kept by the first boot is removed
  // beforehand, so that it cannot pass for a new one.
  std::filesystem::create_directories(DataFolder() / (kept + ".new") / "in-the-way");
  bootOnTheDamagedRun();
  tour.Show("entry-save-not-kept");
  // With the damaged run gone, the next boot has only the lifetime record to complain of.
  PersistentData::Delete(kSavedRunKey);

  PersistentData::SetString(kLifetimeRecordKey, damaged);
  PersistentData::Save();
  {
    const ErrorsAsInfo refused;
    tour.BootToTitle(tour.Options());
  }
  tour.Show("entry-record-kept-aside");

  StartLateRun();
  tour.ContinueToDay();
  // A hint put away is saved at once: here the disk refuses it.
  std::filesystem::create_directories(DataFolder() / "preferences.json.new" / "in-the-way");
  PersistentData::SetBool(SK_GuideBuild, true);
  {
    const ErrorsAsInfo refused;
    PersistentData::Save();
  }
  tour.Show("day-save-failed");
  // The blocking directory has a child, so a plain remove would fail on it; once it is gone,
  // preferences can be saved again.
  std::filesystem::remove_all(DataFolder() / "preferences.json.new");
});

}  // namespace
}  // namespace velkaro
