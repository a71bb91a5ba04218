/*
 * Takes shots of choosing a starting building for a new run, and of older role and occupation
 * screens that are opened by hand. The first tour sets saved statistics and flags at the title,
 * then follows the player's path from New Game to the chosen plot. The second shows its panel and
 * modals directly from their templates and uses only taps within them.
 */
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "entry/legacy/sel_ad_modal.h"
#include "entry/legacy/sel_role_panel.h"
#include "entry/legacy/yi_chan_choose_occ_modal.h"
#include "playtest/gallery.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

const GalleryTour kStartBuilding("setup-building", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  // One assignment gives both lists the single rule 5, so it counts as unlocked and as opened last
  // time. It is made before New Game is tapped, so the setup screen finds it.
  Stats().unlockFaZheIds = Stats().lastOpenFaZheIds = {5};
  Stats().IsFaZheAdLooked = true;
  PersistentData::SetBool(kDayGuideDoneKey, true);
  tour.Tap("EnterPanel/Screen/NewGame");
  tour.Tap("DifficultChooseModal/Content/OkBtn");
  tour.Wait(2);
  // The arrow opens the list of buildings. The row itself is tapped at the end, once a building is
  // chosen, to show that one alone.
  tour.Tap("FaZheConfigModal/List/Build/Arrow");
  tour.Show("setup-building-list");
  tour.Tap("FaZheConfigBuildModal/Content/List/Viewport/Content/#1");
  tour.Tap("FaZheConfigBuildDetailModal/Content/LeftBtn");
  tour.Show("setup-building-house", nullptr, 1);
  // Returns from the detail to the list, where the next building is picked.
  tour.Key("escape");
  tour.Tap("FaZheConfigBuildModal/Content/List/Viewport/Content/#3");
  tour.Show("setup-building-page");
  tour.Tap("FaZheConfigBuildDetailModal/Content/ChooseBtn");
  // The tap only marks a plot; the choice is confirmed by OkBtn after the shot.
  tour.Tap("FaZheChooseBuildPosModal/Content/List/6");
  tour.Show("setup-building-plot");
  tour.Tap("FaZheChooseBuildPosModal/Content/OkBtn");
  tour.Show("setup-building-chosen");
  tour.Tap("FaZheConfigModal/List/Build");
  tour.Show("setup-building-single");
});

// Nothing in the game opens these any more.
const GalleryTour kLegacyRoles("setup-legacy", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  Canvas().ShowPanel(SelRolePanel::kTemplate);
  tour.Show("setup-legacy-cards", nullptr, 1);
  tour.Tap("SelRolePanel/Content/CardBox/Card2");
  tour.Show("setup-legacy-card");
  tour.Tap("SelRolePanel/Button");
  tour.Show("setup-legacy-confirm");
  // Cancelled so that the role is not confirmed and the tour can go on to the next screen.
  tour.Tap("SelRoeConfirmModal/Content/CancelButton");

  // Opens with id "2" already selected.
  Canvas().ShowModal<YiChanChooseOccModal>(YiChanChooseOccModal::kTemplate).SetSelectId("2");
  tour.Show("setup-legacy-chooser");
  tour.Tap("YiChanChooseOccModal/Content/List/#2");
  tour.Show("setup-legacy-pager");
  tour.Tap("SelRoeDetModal/Content/Right");
  // Gives the pager a second to finish turning before the shot.
  tour.Wait(1);
  tour.Show("setup-legacy-pager-next");
  tour.Tap("SelRoeDetModal/Content/OkBtn");
  tour.Key("escape");

  Canvas().ShowModal<SelAdModal>(SelAdModal::kTemplate);
  tour.Show("setup-legacy-offer");
});

}  // namespace
}  // namespace velkaro
