/*
 * Lets the player pick a start building and its plot through three dialogs: the list, the details
 * of one building, and the plot chooser. Nothing reaches `RunSetup()` until the chooser's
 * `Confirm`, which writes building and plot together. It closes with `kPlaced`, on which the list
 * closes too, while leaving the chooser by its back button keeps the setup as it was. `Remove` in
 * the details clears both values.
 */
#include "entry/setup/start_building_modals.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/builds/build_inst.h"
#include "camp/camp_manager.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "rules/ids.h"
#include "ui/buildings/build_choose_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/left_right_switcher.h"
#include "ui/framework/lists/list_context.h"

namespace velkaro {
namespace {

constexpr TextId kHouseStands{"start_building.house_stands"};

constexpr AudioId kItemSound{"468"};
constexpr AudioId kCloseSound{"476"};
constexpr AudioId kChooseSound{"466"};
constexpr AudioId kRemoveSound{"2000013"};
constexpr AudioId kPlotSound{"2000012"};
constexpr AudioId kBackSound{"2000013"};

// The plot chooser's OK, which the building list passes on.
constexpr int kPlaced = 1;
constexpr float kFaint = 0.5f;

// Includes the main house and the locked buildings. The list and the pager both use it, so they
// share one order.
std::vector<std::string> AllBuildings() {
  std::vector<std::string> ids;
  for (const cfg::Build& build : Tables().TbBuild.DataList()) ids.push_back(build.Id);
  return ids;
}

std::string BuildPicture(std::string_view buildId) { return fmt::format("BuildIcon/build{}", buildId); }

// The name with its level, and what the building does at the level that the run starts it at. The main house
// is no start building, and always starts at level 1.
void ShowBuilding(Object& view, std::string_view buildId) {
  const cfg::Build& build = Tables().TbBuild[std::string(buildId)];
  BaseUi::SetImage(view.Child("Icon"), BuildPicture(buildId));
  BaseUi::SetLabel(view.Child("Name"), TextId{build.Name});
  // The main house gets level 1 for its description, though its level label is hidden below. The
  // others take the start level.
  const int level = kMainHouse == buildId ? 1 : CardListManage::StartBuildLevel();
  BaseUi::SetLabel(view.Child("Name/Level"), fmt::format("Lv.{}", level));
  view.Child("Name/Level").SetActive(kMainHouse != buildId);
  // The instance is made on plot 0 only to work out the numbers in the text, and is dropped
  // afterwards.
  BaseUi::SetLabel(view.Child("Desc"),
                   {TextId{build.Intro}, BuildInst::Create(build, 0)->paramsShowForStart(level)});
}

}  // namespace

void FaZheConfigBuildModal::OnActiveModal() {
  // Read anew on each activation, so the marks follow a building removed or replaced in the
  // meantime.
  _chooseId = RunSetup().StartBuildId;
  Get<ListContext>("Content/List/Viewport/Content")
      .RefreshWithToggle(AllBuildings(), std::bind_front(&FaZheConfigBuildModal::BindItem, this));
}

void FaZheConfigBuildModal::BindItem(const std::string& buildId, Object& item) {
  // Has to come before the measuring below, as the height depends on the text it sets.
  ShowBuilding(item, buildId);
  // A short text need not scroll.
  const float textHeight = item.Get<Widget>("Desc/Viewport/Content").Height();
  // A text exactly as high as its box still leaves scrolling on; only a shorter one turns it off.
  item.Get<ScrollView>("Desc").SetEnabled(textHeight >= item.Get<Widget>("Desc").Height());

  const bool isHouse = kMainHouse == buildId;
  item.Child("Disable").SetActive(isHouse);
  item.Child("ChooseBtn").SetActive(!isHouse);
  auto& toggle = item.Get<Toggle>();
  // Set silently, so that drawing the mark is not taken for a choice. The main house is never
  // marked and cannot be toggled.
  toggle.SetOnSilently(!isHouse && buildId == _chooseId);
  toggle.SetInteractable(!isHouse);
  // The main house gets no click listener, so its entry opens no details.
  if (isHouse) return;
  AddEventListener(item).PlaySound(kItemSound).OnClick(this, [buildId] {
    Canvas()
        .ShowModal<FaZheConfigBuildDetailModal>(FaZheConfigBuildDetailModal::kTemplate)
        .Set(buildId, false);
  });
}

void FaZheConfigBuildModal::OnResultCode(int code) {
  // Other codes leave the list open, so the player can go on browsing.
  if (code == kPlaced) Canvas().CloseModal();
}

void FaZheConfigBuildDetailModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/ChooseBtn")
      .PlaySound(kChooseSound)
      .OnClick(this, &FaZheConfigBuildDetailModal::Choose);
  AddEventListener("Content/RemoveBtn")
      .PlaySound(kRemoveSound)
      .OnClick(this, &FaZheConfigBuildDetailModal::Remove);
}

void FaZheConfigBuildDetailModal::Set(std::string_view buildId, bool bSingle) {
  Get<LeftRightSwitcher>("Content/Mask/BuildDet")
      .Refresh(AllBuildings(), std::string(buildId), [this](const std::string& page) {
        // Each page turn moves `_chooseId`, so that `Choose` works on the building in view.
        _chooseId = page;
        Refresh();
      });
  // Must follow the filling of the pager, whose callback runs `Refresh` and shows "ChooseBtn" for
  // an unlocked building. In single view that button has to stay hidden, and the arrows with it.
  if (!bSingle) return;
  SetShown("Content/RemoveBtn", true);
  for (const char* browsing : {"Content/ChooseBtn", "Content/LeftBtn", "Content/RightBtn"})
    SetShown(browsing, false);
}

// Every building may start a run, but the main house stands in every camp already: a second one would have
// no plot of its own.
void FaZheConfigBuildDetailModal::Refresh() {
  const bool isHouse = kMainHouse == _chooseId;
  // A locked building can be read but not chosen. For the main house the tip takes the place of
  // the button.
  SetShown("Content/ChooseBtn", !isHouse && CardListManage::IsBuildUnlock(_chooseId));
  SetShown("Content/Tip", isHouse);
  if (isHouse) SetLabel("Content/Tip", kHouseStands);
  ShowBuilding(Child("Content/Mask/BuildDet"), _chooseId);
}

void FaZheConfigBuildDetailModal::Choose() {
  // Copied before closing, so that nothing of this dialog is needed afterwards. Closing first puts
  // the chooser right above the building list, which acts on its result code.
  const std::string buildId = _chooseId;
  Canvas().CloseModal();
  Canvas().ShowModal<FaZheChooseBuildPosModal>(FaZheChooseBuildPosModal::kTemplate).Set(buildId);
}

void FaZheConfigBuildDetailModal::Remove() {
  // Both go together, since a plot left behind would belong to no building.
  RunSetup().StartBuildId.clear();
  RunSetup().StartBuildPos = 0;
  Canvas().CloseModal();
}

void FaZheChooseBuildPosModal::OnCreate() {
  for (const Ref<BuildTileView>& tile : Child("Content/List").AllInChildren<BuildTileView>()) {
    Object& plot = tile->Self();
    // Taken by value into the listener, so each plot reports its own number.
    const int pos = tile->Pos();
    plot.Child("Icon").SetActive(false);
    AddEventListener(plot).OnClick(this, [this, pos] {
      // A tap on the main house's plot does nothing, not even a sound, so it can never become the
      // picked one.
      if (pos == CampManager::kMainHousePlot) return;
      PlayAudioEffect(kPlotSound);
      _pos = pos;
      Refresh();
    });
  }
  AddEventListener("Content/OkBtn").PlaySound(kPlotSound).OnClick(this, &FaZheChooseBuildPosModal::Confirm);
  AddCloseListener("Content/BackBtn", kBackSound);
  Refresh();
}

void FaZheChooseBuildPosModal::Set(std::string_view buildId) {
  _buildId = buildId;
  SetLabelArgs("Content/Tip", {Translate(TextId{Tables().TbBuild[_buildId].Name})});
  // Needed again after `OnCreate` has drawn the plots, because the picked plot can show its
  // picture only once the building is known.
  Refresh();
}

// The main house stands on its plot in every run; the picked plot shows the building to come, faintly.
void FaZheChooseBuildPosModal::Refresh() {
  for (const Ref<BuildTileView>& tile : Child("Content/List").AllInChildren<BuildTileView>()) {
    Object& plot = tile->Self();
    const int pos = tile->Pos();
    plot.Child("Select").SetActive(pos == _pos);
    Object& icon = plot.Child("Icon");
    const bool isHouse = pos == CampManager::kMainHousePlot;
    // The main house's plot has its picture whatever is picked. Another plot shows one only if it
    // is picked and `_buildId` is set; the rest are skipped below.
    icon.SetActive(isHouse || (pos == _pos && !_buildId.empty()));
    if (!icon.IsActiveSelf()) continue;
    SetImage(icon, BuildPicture(isHouse ? kMainHouse.String() : _buildId));
    icon.Get<Widget>().SetOpacity(isHouse ? 1 : kFaint);
  }
  // With no plot picked the button is dead, so `Confirm` is not reached from it with plot 0.
  SetInteractable("Content/OkBtn", _pos > 0);
}

void FaZheChooseBuildPosModal::Confirm() {
  // Building and plot replace any former choice as a pair, before the list beneath is told to
  // close.
  RunSetup().StartBuildId = _buildId;
  RunSetup().StartBuildPos = _pos;
  Canvas().CloseModal(kPlaced);
}

}  // namespace velkaro
