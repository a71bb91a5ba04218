/*
 * Lists the kinds of building that the camp can have, each with its present state. UpdateList
 * fills a row for each named kind, and the camp's own building of that kind, if there is one,
 * decides what the row shows and does. A kind not yet built leads through OnBuildButton to the
 * choice of a plot; a finished one opens its sheet.
 */
#include "ui/buildings/build_list_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "config/tables.h"
#include "engine/ui/image.h"
#include "ui/buildings/build_choose_modal.h"
#include "ui/buildings/build_det_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr TextId kSlotsSuffix{"2014"};
constexpr TextId kNoSlotLeft{"2032"};

constexpr AudioId kCloseSound{"2000013"};
constexpr AudioId kNoSlotSound{"437"};
constexpr AudioId kChooseSound{"436"};

constexpr float kIconSide = 30;

std::vector<const cfg::Build*> OfferedKinds() {
  std::vector<const cfg::Build*> kinds;
  for (const cfg::Build& kind : Tables().TbBuild.DataList()) {
    // A kind without a name is not offered. The pointers lead into the table's own rows, which
    // must outlive the list and its listeners.
    if (!kind.Name.empty()) kinds.push_back(&kind);
  }
  // Kinds with an equal Sort keep the order of the table.
  std::ranges::stable_sort(kinds, {}, &cfg::Build::Sort);
  return kinds;
}

void OnBuildButton(const cfg::Build& kind) {
  // Slots are counted at the press, since the number may have changed after the list was filled.
  if (Camp().buildableNum <= 0) {
    PlayAudioEffect(kNoSlotSound);
    Canvas().ShowTip2(kNoSlotLeft);
    return;
  }
  PlayAudioEffect(kChooseSound);
  // The camp must show through, for the map is laid over it.
  Canvas()
      .ShowModal<BuildChooseModal>("Prefabs/Game/UIPanel/BuildChooseModal",
                                   {.showMask = false, .hideLast = true, .create = true})
      .Set(kind);
}

}  // namespace

void BuildListModal::OnCreate() { AddCloseListener("Content/Close", kCloseSound); }

void BuildListModal::UpdateList() {
  SetLabelArgs("Content/Remain", {Camp().buildableNum});
  SetLabelSuffix("Content/Remain", Translate(kSlotsSuffix));

  Get<ListContext>("Content/List/Viewport/Content")
      .Refresh(OfferedKinds(), [](const cfg::Build* kind, Object& row) {
        row.SetName(kind->Id);
        SetLabel(row.Child("Name"), TextId{kind->Name});
        auto& icon = row.Get<Image>("Icon/Image");
        icon.SetPicture("BuildIcon/" + kind->Id);
        MyUtil::ImageFitParent(icon, kIconSide);

        const BuildPtr build = Camp().FindBuild(BuildId{kind->Id});
        // Exactly one of the three parts shows: the button with no building, the notice during
        // construction, the level after it. The building is tested first because it may be null.
        row.Child("BuildBtn").SetActive(!build);
        row.Child("Building").SetActive(build && build->IsUnderConstruction());
        row.Child("Level").SetActive(build && !build->IsUnderConstruction());
        if (!build) {
          AddEventListener(row.Child("BuildBtn")).OnClick(&row, [kind] { OnBuildButton(*kind); });
        } else if (!build->IsUnderConstruction()) {
          // A building still under construction gets no listener here, as it has no sheet to open.
          SetLabel(row.Child("Level"), fmt::format("Lv.{}", build->level));
          AddEventListener(row).OnClick(&row, [build] { BuildDetModal::Show(build, true); });
        }
      });
}

}  // namespace velkaro
