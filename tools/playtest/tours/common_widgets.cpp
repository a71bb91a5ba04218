/*
 * Pictures the general widgets over the title screen: lists and switchers, the survivor's sheet,
 * notices, and the story texts. Widgets are either instantiated from gallery templates onto the
 * canvas or opened as the game's own dialogs. The tour of the lists also pages through every role
 * and logs each flaw found on the way, so it checks the layout as well as picturing it.
 */
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "config/unit_rows.h"
#include "driver/prepared_runs.h"
#include "engine/scene/template.h"
#include "playtest/gallery.h"
#include "rules/game_utils.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/hover_listeners.h"
#include "ui/framework/lists/left_right_switcher.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/states/disable_view.h"
#include "ui/framework/views/health.h"
#include "ui/framework/views/hover_tip_view.h"
#include "ui/framework/views/progress_modal.h"
#include "ui/framework/views/tip_dialog3.h"
#include "ui/widgets/card.h"
#include "ui/widgets/survivor_det.h"

namespace velkaro {
namespace {

// The pointers lead into the role table and hold only as long as its rows stay where they are. The
// order is the table's, which the paging below counts on.
std::vector<const cfg::Role*> AllRoles() {
  std::vector<const cfg::Role*> roles;
  for (const cfg::Role& role : Tables().TbRole.DataList()) roles.push_back(&role);
  return roles;
}

void BindRole(const cfg::Role* role, Object& cell) {
  BaseUi::SetImage(cell.Child("Icon"), GameUtils::RoleIcon(role->Id));
  UIHoverListener& hover = BaseUi::AddHoverListener(cell);
  // The lambda refers to the listener that it is registered on, so it must not outlive that
  // listener. `role` is captured as a pointer into the table, not as a reference to the parameter,
  // which is gone by the time the pointer enters.
  hover.OnEnter(&hover, [&hover, role] { HoverTipView::Show(hover, hover.Self(), TextId(role->Name)); });
}

const GalleryTour kLists("widgets-lists", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  Instantiate("Prefabs/Mask", tour.Canvas());
  const Object& content = Instantiate("Gallery/Widgets", tour.Canvas()).Child("Content");
  const std::vector<const cfg::Role*> roles = AllRoles();
  auto& card = content.Get<Card>("Mask/Card");
  // `card` is itself a reference, so the lambda refers to the component in the scene and not to a
  // local of this tour. It runs whenever the switcher picks a role.
  card.Get<LeftRightSwitcher>().Refresh(
      roles, roles.front(), [&card](const cfg::Role* role) { card.SetData(CardData::ToCardData(*role)); });
  content.Get<ListContext>("List/Viewport/Content").RefreshWithToggle(roles, BindRole);
  content.Get<Health>("Health").SetHealth(3, 5);
  content.Get<DisableView>("OkBtn").Disable();
  tour.Hover("Widgets/Content/List/Viewport/Content/#5");
  tour.Show("widgets-lists");

  card.SetSel(true);
  // The switcher starts on role 0, so one tap less than there are roles visits the rest: with
  // eight roles, seven taps end on index 7. `page` matches the card only if each tap moves on by
  // exactly one.
  for (size_t page = 1; page < roles.size(); ++page) {
    tour.Tap("Widgets/Content/RightBtn");
    // Lets the turn of the page finish, so the flaws are those of the card at rest. The role's id
    // in the log tells which card it was.
    tour.Wait(0.6f);
    for (const std::string& flaw : tour.Flaws(&content)) LogError("{}: {}", roles[page]->Id, flaw);
  }
  tour.Tap("Widgets/Content/RightBtn");
  // One tap beyond the last role, pictured after only 0.1, while the page is still turning.
  tour.Show("widgets-page-turn", nullptr, 0.1f);
});

const GalleryTour kSurvivor("widgets-survivor", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  // The nights played to prepare the run are not timed as the opening.
  tour.Frames();
  Canvas().ShowModal<SurvivorDet>("Prefabs/Game/UIView/SurvivorDet").SetSurvivor(Recruit(kFarmerRole, 12));
  tour.Show("widgets-survivor");
  tour.Tap("SurvivorDet/Top/IconBg");
  // OccDetModal is there only if the tap on the icon has opened it, so At also checks that tap.
  tour.Show("widgets-occupation", &tour.At("OccDetModal"));
});

const GalleryTour kNotices("widgets-notices", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  TipDialog3::Show().SetTitle(TextId{"dialog.notice"}).SetContent(TextId{"tip.2"});
  tour.Show("widgets-explanation");
  // Closed by its own button, so that the progress dialog is pictured without the explanation
  // beneath it.
  tour.Tap("TipDialog3/Content/Close");
  ProgressModal::Show(TextId{"tip.3"}, {});
  tour.Show("widgets-progress", &tour.At("ProgressModal"));
});

const GalleryTour kStories("widgets-stories", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  const Object& stories = Instantiate("Gallery/Stories", tour.Canvas());
  stories.Child("Tips").SetActive(true);
  // The long wait of 9 gives the texts time to appear before the picture, here and for the story
  // below.
  tour.Show("widgets-tips", nullptr, 9);
  // Switched off before the story comes on, as both are children of the same object and would
  // appear together.
  stories.Child("Tips").SetActive(false);
  stories.Child("Story").SetActive(true);
  tour.Show("widgets-story", nullptr, 9);
});

}  // namespace
}  // namespace velkaro
