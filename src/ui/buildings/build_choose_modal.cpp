/*
 * Lets the player pick a plot for a new building and pay for it. Set comes first: it fills in the
 * details, draws the plots and makes the free ones clickable. A click stores the position, and
 * RefreshChoose redraws the plots and shows OkBtn. Build then takes the coins, adds the building
 * and closes the modal. What OnCreate hides or holds back in the camp and the day panel, OnDestroy
 * restores.
 */
#include "ui/buildings/build_choose_modal.h"

#include "app/audio_manager.h"
#include "app/rich_text.h"
#include "app/translation.h"
#include "buildings/builds.h"
#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/build_rows.h"
#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"
#include "night/survivors/survivor_manager.h"
#include "rules/table_helper.h"
#include "ui/buildings/build_attr_view.h"
#include "ui/day/day_panel.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr TextId kPlotChosen{"2246"};
constexpr TextId kBuildStarted{"2204"};
constexpr TextId kNotEnoughCoins{"776"};

constexpr AudioId kPlotSound{"476"};
constexpr AudioId kBuildSound{"491"};
constexpr AudioId kCancelSound{"476"};

constexpr std::string_view kShortColor = "#F33C3C";
constexpr std::string_view kCoinColor = "#FADD68";
constexpr std::string_view kCostColor = "#2DE6E8";

constexpr float kFaint = 0.5f;
constexpr float kPulseSeconds = 1;
constexpr Vec2 kRefusalRise{0, 150};

// Null means that the plot is free.
BuildPtr BuildOn(int pos) {
  for (const BuildPtr& build : Camp().Builds()) {
    if (build->pos == pos) return build;
  }
  return nullptr;
}

// The tweens go first, or a running pulse would overwrite the opacity.
void Still(Widget& part, float opacity) {
  KillTweens(&part);
  part.SetOpacity(opacity);
}

void MakeRoomOnTheDay(bool placing) {
  // The panel and the survivors may each be absent, and are then passed over.
  if (const Ref<DayPanel> day = Canvas().FindPanel<DayPanel>()) day->MakeRoomForPlacing(placing);
  if (SurvivorManager* survivors = SurvivorManager::TryInstance()) survivors->HoldTalk(placing);
}

}  // namespace

// The object's name is the plot's number: a tile named "3" stands for the building whose pos is 3.
// A name that is not a number would break the match.
int BuildTileView::Pos() const { return ParseInt(Self().Name()); }

// The camp's own buildings would stand in the way of the map, and the day's store buttons and end-of-day hint
// would peek out between the sheet's parts or lie under its buttons.
void BuildChooseModal::OnCreate() {
  if (const Ref<Builds> builds = Builds::Find()) builds->Self().SetActive(false);
  MakeRoomOnTheDay(true);
  AddEventListener("OkBtn").OnClick(this, &BuildChooseModal::Build);
  AddCloseListener("CancelBtn", kCancelSound);
}

void BuildChooseModal::OnDestroy() {
  // The pulses loop forever, so they would not end by themselves.
  KillTweens(this);
  if (const Ref<Builds> builds = Builds::Find()) builds->Self().SetActive(true);
  MakeRoomOnTheDay(false);
}

void BuildChooseModal::Set(const cfg::Build& build) {
  // Only the address is kept, so the row must outlive the modal.
  _build = &build;
  const std::string name = Translate(TextId{build.Name});
  SetLabelArgs("Det/Title", {name});
  // An instance made just to read its texts and values. It is not added to the camp.
  SetLabel("Det/Desc", {TextId{build.Intro}, BuildInst::Create(build, 0)->paramsShow()});
  Get<BuildAttrView>("Det/Attr").Set(*BuildInst::Create(build, 0));
  SetLabelArgs("Tip", {name});
  // Build relies on _choosePos, so the button stays hidden until a plot is chosen.
  SetShown("OkBtn", false);

  const int cost = TableHelper::BuildCost(build);
  const int coins = Camp().Coins().GetCurrentCoins();
  // At a cost of 300, 250 coins show in the short colour and 300 in the usual one. The colour is
  // only a hint, as the coins are tested in Build.
  SetLabelArgs("Det/NowCoin", {WrapColor(std::to_string(coins), coins < cost ? kShortColor : kCoinColor)});
  SetLabelSuffix("Det/Cost", WrapColor(std::to_string(cost), kCostColor));

  for (const Ref<BuildTileView>& tile : Child("List").AllInChildren<BuildTileView>()) {
    Object& plot = tile->Self();
    const int pos = tile->Pos();
    if (const BuildPtr standing = BuildOn(pos)) {
      ShowOccupied(plot, *standing);
      // Where the building has such a post, one of the two marks shows, otherwise neither.
      // RefreshChoose leaves them as they are set here.
      const bool hasPost = standing->IsUnlockGly();
      plot.Child("HasGly").SetActive(hasPost && standing->HasGly());
      plot.Child("NoGly").SetActive(hasPost && !standing->HasGly());
      // An occupied plot gets no listener, so it cannot be chosen.
      continue;
    }
    plot.Child("Icon").SetActive(false);
    plot.Child("NoGly").SetActive(false);
    plot.Child("HasGly").SetActive(false);
    Still(plot.Get<Widget>(), kFaint);
    // Pulses between 0.5 and full, a second each way, to show that the plot is free.
    Pulse(plot);
    AddEventListener(plot).PlaySound(kPlotSound).OnClick(this, [this, pos] {
      _choosePos = pos;
      RefreshChoose();
    });
  }
}

void BuildChooseModal::RefreshChoose() {
  SetLabel("Tip", kPlotChosen);
  SetShown("OkBtn", true);
  // Every plot is drawn anew on each click, as the last choice has left its mark and icon behind.
  for (const Ref<BuildTileView>& tile : Child("List").AllInChildren<BuildTileView>()) {
    Object& plot = tile->Self();
    for (const char* mark : {"Select", "Building", "LevelUp", "Reparing"}) plot.Child(mark).SetActive(false);
    if (const BuildPtr standing = BuildOn(tile->Pos())) {
      ShowOccupied(plot, *standing);
      continue;
    }
    Still(plot.Get<Widget>(), kFaint);
    auto& icon = plot.Get<Widget>("Icon");
    // Ends the pulse of an earlier choice: on going from plot 3 to plot 5, the icon on 3 stops and
    // is hidden.
    Still(icon, 1);
    if (tile->Pos() != _choosePos) {
      icon.Self().SetActive(false);
      continue;
    }
    // The chosen plot stands out at full opacity while the other free ones stay faint, and now
    // only its icon pulses.
    plot.Get<Widget>().SetOpacity(1);
    plot.Child("Select").SetActive(true);
    icon.Self().SetActive(true);
    SetImage(icon.Self(), "BuildIcon/build" + _build->Id);
    icon.SetOpacity(kFaint);
    Pulse(icon.Self());
  }
}

void BuildChooseModal::ShowOccupied(Object& plot, const BuildInst& build) const {
  Still(plot.Get<Widget>(), 1);
  Object& icon = plot.Child("Icon");
  icon.SetActive(true);
  SetImage(icon, "BuildIcon/build" + build.id);
  // All marks are cleared first, since ShowWork does not clear each of them on every path.
  for (const char* mark : {"Building", "LevelUp", "Reparing"}) plot.Child(mark).SetActive(false);
  ShowWork(plot, build);
}

void BuildChooseModal::ShowWork(Object& plot, const BuildInst& build) const {
  auto& icon = plot.Get<Widget>("Icon");
  if (build.IsUnderConstruction()) {
    icon.SetOpacity(kFaint);
    plot.Child("Building").SetActive(true);
    // A building still going up shows no other mark, even if it has level-up days left.
    return;
  }
  Still(icon, 1);
  if (build.status == BuildStatus::Repairing) {
    plot.Child("Reparing").SetActive(true);
  } else {
    plot.Child("LevelUp").SetActive(build.levelUpRemainDay > 0);
  }
}

void BuildChooseModal::Pulse(Object& part) const {
  // Fades to 1 from the present opacity, so the caller sets the low end first.
  ManageTween(TweenFade(part.Get<Widget>(), 1, kPulseSeconds))
      .SetEase(Ease::Linear)
      .Loops(kLoopForever, LoopKind::Yoyo);
}

void BuildChooseModal::Build(Object& gb) {
  const int cost = TableHelper::BuildCost(*_build);
  const std::string name = Translate(TextId{_build->Name});
  // The coins are taken before anything is built. On a refusal the modal stays open with its plot
  // still chosen.
  if (!Camp().Coins().UseCoins(cost)) {
    Canvas().ShowTip(
        UITipParam({kNotEnoughCoins, {name}}).SetWorldPos().SetPos(MyHelper::CenterPos(gb) + kRefusalRise));
    return;
  }
  PlayAudioEffect(kBuildSound);
  Stats().buildCostJinBi += cost;
  const BuildPtr build = Camp().AddBuild(*_build, _choosePos);
  Canvas().CloseModal();
  // Uses only locals, as the modal has been closed by now.
  Canvas().ShowTip2({kBuildStarted, {name, build->buildRemainDay}});
}

}  // namespace velkaro
