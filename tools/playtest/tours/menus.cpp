/*
 * Defines gallery tours of the pages reached from the title: leaderboards, about, wishes, gift
 * codes, rules, and the choices for a new run. Most tours first write the lifetime stats that a
 * page is to show, then tap their way to it, because a page is filled when it opens. Popups are
 * closed from the top down before the title is tapped again.
 */
#include "app/event_center.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "driver/prepared_runs.h"
#include "engine/scene/template.h"
#include "engine/ui/text_field.h"
#include "entry/menus/leaderboard_net_modal.h"
#include "playtest/gallery.h"
#include "ui/day/exit_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

// Fills the score and day boards and leaves the third without rows, which gives the boards tour
// its empty page.
void FillBoards() {
  StatData& stats = Stats();
  const std::pair<int, int> scores[] = {{128450, 1}, {96210, 3}, {40500, 2}, {12800, 3}};
  for (const auto& [value, difficulty] : scores) {
    LeaderboardData row(value);
    row.difficultId = difficulty;
    StatData::AddLeaderboard(stats.lbScores, row, false);
  }
  for (const int days : {38, 27, 16}) StatData::AddLeaderboard(stats.lbDays, LeaderboardData(days), false);
  // The only row marked as not finished, so the day board has both kinds.
  StatData::AddLeaderboard(stats.lbDays, LeaderboardData(9, /*finished=*/false), false);
}

const GalleryTour kBoards("menus-boards", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  FillBoards();
  tour.Tap("EnterPanel/SmallScreen/Text0Label");
  tour.Show("menus-board-scores");
  tour.Tap("LeaderboardModal/Content/Close");
  tour.Tap("EnterPanel/SmallScreen/Text1Label");
  tour.Show("menus-board-days");
  tour.Tap("LeaderboardModal/Content/Close");
  tour.Tap("EnterPanel/SmallScreen/Text2Label");
  tour.Show("menus-board-empty");
  tour.Tap("LeaderboardModal/Content/Close");

  // Nothing in the game answers for the online board: this stands in for a service.
  const Tracked service;
  // Connected before the modal is shown, so that its first request finds an answer. The service
  // object is named in the connection and lives to the end of the tour, past the last picture.
  Events().LoadLeaderboard.Connect(
      service, [](const std::string&, int offset, int count, const EventCenter::ScoresReply& reply) {
        std::vector<LeaderboardScore> page;
        // Ranks start at 1 while offsets start at 0: an offset of 10 and a count of 10 give ranks
        // 11 to 20.
        for (int rank = offset + 1; rank <= offset + count; ++rank) {
          // Each rank scores 3 less than the one before and is dated a day (86400 seconds)
          // earlier: rank 1 has 64 - 3 = 61, rank 2 has 58.
          page.push_back({rank, 64 - 3 * rank, 1779000000 - 86400 * rank});
        }
        reply(page);
      });
  Canvas().ShowModal(LeaderboardNetModal::kTemplate);
  tour.Show("menus-board-online");
});

const GalleryTour kTitlePages("menus-pages", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.Tap("EnterPanel/Screen/Info");
  tour.Show("menus-about");
  tour.Tap("AboutPanel/Content/BackBtn");
  tour.Tap("EnterPanel/XinYuanBtn");
  tour.Show("menus-wishes");
  tour.Tap("XinYuanModal/Content/Close");
  tour.Tap("EnterPanel/LongNightBtn");
  tour.Show("menus-long-night");
  tour.Tap("LongNightPanel/BackBtn");
  tour.Tap("EnterPanel/LiBaoBtn");
  // The text is put into the field and not sent; the picture is of the filled-in form.
  tour.At("LiBaoModal/Content/Input").Get<TextField>().SetText("CAMPFIRE-2026");
  tour.Show("menus-gift-code");
  // What a code tells when the tickets are already at the most that the record keeps.
  Canvas().ShowTip2(TextId{"gift.full"});
  tour.Show("menus-gift-full");
  tour.Tap("LiBaoModal/Content/Close");
  // Created straight from its template under the canvas, and not opened as a modal, so it is left
  // standing at the end of the tour.
  Instantiate("Prefabs/Enter/AgreenmentPanel", tour.Canvas());
  tour.Show("menus-agreement", nullptr, 1);
});

const GalleryTour kRules("menus-rules", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  StatData& stats = Stats();
  stats.faZhePoint = 45;
  // Rules 3 and 19 are the ones last switched on, and both are in the unlocked list too.
  stats.unlockFaZheIds = {1, 3, 8, 12, 19, 28};
  stats.lastOpenFaZheIds = {3, 19};
  stats.IsFaZheAdLooked = true;
  // With this key set, the way from the difficulty choice leads straight to FaZheConfigModal;
  // there is no SelRoleTipPanel to tap away as in a first run.
  PersistentData::SetBool(kDayGuideDoneKey, true);
  tour.Tap("EnterPanel/FaZheBtn");
  tour.Show("menus-rules-lock");
  tour.Tap("FaZheLockModal/Content/LockList/List/Viewport/Content/#0/Buff");
  tour.Show("menus-rules-unlock");
  tour.Tap("FaZheUnlockModal/Content/CancelBtn");
  tour.Tap("FaZheLockModal/Content/Help");
  tour.Show("menus-rules-help");
  tour.Key("escape");
  // Two escapes for two layers: the help, then the rules page under it. NewGame can be tapped only
  // when both are gone.
  tour.Key("escape");

  tour.Tap("EnterPanel/Screen/NewGame");
  tour.Tap("DifficultChooseModal/Content/OkBtn");
  tour.Wait(2);
  tour.Tap("FaZheConfigModal/List/FaZhe/Arrow");
  tour.Show("menus-rules-list");
  tour.Tap("FaZheListModal/Content/List/Viewport/Content/#0/Debuff");
  tour.Show("menus-rules-one");
});

// A running camp's rules, read from the day's menu.
const GalleryTour kRulesInRun("menus-rules-run", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartNewRun(
      {.difficultId = 3, .rules = {RuleId::kStartCoins, RuleId::kAlwaysSpecialNights, RuleId::kNoOrders}});
  tour.ContinueToDay();
  ExitModal::Show();
  tour.Tap("ExitMobileModal/Content/LookFaZheBtn");
  tour.Show("menus-rules-run");
});

const GalleryTour kStartChoices("menus-start", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  // Set before NewGame is tapped, so that the setup screen opens with these rules on.
  Stats().unlockFaZheIds = Stats().lastOpenFaZheIds = {9, 12};
  Stats().IsFaZheAdLooked = true;
  PersistentData::SetBool(kDayGuideDoneKey, true);
  tour.Tap("EnterPanel/Screen/NewGame");
  tour.Tap("DifficultChooseModal/Content/OkBtn");
  tour.Wait(2);
  tour.Tap("FaZheConfigModal/List/Occ/Arrow");
  tour.Show("menus-start-roles");
  tour.Tap("FaZheConfigOccModal/Content/List/Viewport/Content/#3");
  tour.Show("menus-start-role-locked");
  tour.Key("escape");
  // The first escape leaves the locked role, the second the list of roles, which brings back the
  // setup screen for the weapon.
  tour.Key("escape");
  tour.Tap("FaZheConfigModal/List/Weapon/Arrow");
  tour.Show("menus-start-weapons");
  tour.Key("escape");
  // The weapon's own field is tapped here, not its arrow: the arrow opens the list, the field the
  // chosen weapon.
  tour.Tap("FaZheConfigModal/List/Weapon");
  tour.Show("menus-start-weapon");
});

const GalleryTour kStartItems("menus-items", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  Stats().unlockFaZheIds = Stats().lastOpenFaZheIds = {6, 7};
  Stats().IsFaZheAdLooked = true;
  PersistentData::SetBool(kDayGuideDoneKey, true);
  tour.Tap("EnterPanel/Screen/NewGame");
  tour.Tap("DifficultChooseModal/Content/OkBtn");
  tour.Wait(2);
  const std::vector<ItemPtr> choosable = CardListManage::StartChooseableInventorys();
  // Two items are chosen before the list is opened, so that it shows them as taken. The indexes 0
  // and 5 need at least six items to choose from.
  RunSetup().AddStartInventory(choosable.at(0));
  RunSetup().AddStartInventory(choosable.at(5));
  tour.Tap("FaZheConfigModal/List/Inventory/Arrow");
  tour.Show("menus-items-start");
  tour.Tap("FaZheConfigInventoryModal/Content/List/Viewport/Content/#2");
  tour.Show("menus-items-detail");
  tour.Key("escape");
  // The escape closed only the item's detail; the list itself is left by its own button, back to
  // the setup screen.
  tour.Tap("FaZheConfigInventoryModal/Content/OkBtn");
  tour.Tap("FaZheConfigModal/List/PingBi/Arrow");
  tour.Show("menus-items-forbidden");
});

}  // namespace
}  // namespace velkaro
