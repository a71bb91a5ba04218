/*
 * Keeps a registry of named walks through the game's screens and plays those that match a filter,
 * each on its own temporary data folder. GalleryTour objects fill the registry, and WriteGallery
 * goes through it in name order, handing each walk a new Tour. The Continue methods build on one
 * another, so each goes one screen further than the last. The name of the walk in progress is
 * shared through TourUnderWay.
 */
#include "playtest/gallery.h"

#include <map>
#include <ranges>

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/camp_manager.h"
#include "driver/prepared_runs.h"
#include "driver/temp_folder.h"
#include "engine/app/frame_loop.h"
#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/ui/button.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

std::string underWay;

// A local static is built on first use, so GalleryTour constants in other source files can
// register during static initialization, whose order across files is not fixed.
auto& Tours() {
  static std::map<std::string, std::function<void(Tour&)>> tours;
  return tours;
}

const Object* TopmostWithControls(const Object& canvas) {
  for (const auto& child : std::views::reverse(canvas.OwnedChildren())) {
    if (child->IsActive() && !child->IsDoomed() && child->TryGetInChildren<Control>()) return child.get();
  }
  return nullptr;
}

}  // namespace

void Tour::BootEngineOnly() {
  // Read before the reset and set again after it, so the engine comes up on the same folder.
  const std::filesystem::path dataFolder = DataFolder();
  ResetServices();
  SetDataFolder(dataFolder);
  Screen().SetActualSize(_options.size);
  RegisterEngineBehaviours();
}

void Tour::ContinueToNews(int ground) {
  if (!LiveCamp()) StartNewRun();
  // Drawn when the run was set up, or after the last one was abandoned.
  PersistentData::SetInt(kBattleGroundKey, ground);
  SaveAndLeaveRun();
  BootToTitle(_options);
  Tap("EnterPanel/Screen/ContinueGame");
  Tap("Dialog/Content/OkBtn");
  WaitForScene("Game");
  Tap(WaitFor("StartGamePanel/Start"));
  WaitFor("ZiMuModal/EnterBtn");
}

void Tour::ContinueToRations(int ground) {
  // The walkthrough comes before a run's first rations.
  PersistentData::SetBool(kDayGuideDoneKey, true);
  ContinueToNews(ground);
  Tap("ZiMuModal/EnterBtn");
  WaitFor("ZiMuFenPeiModal/Content/OkBtn");
}

void Tour::ContinueToDay(int ground) {
  ContinueToRations(ground);
  Tap("ZiMuFenPeiModal/Content/OkBtn");
  WaitFor("DayPanel/EndButton");
  // What the rations said is over.
  if (const Ref<CanvasUi> ui = FindCanvas()) ui->DropToasts();
}

void Tour::GoIntoTheNight() {
  Tap("DayPanel/EndButton");
  Tap(WaitFor("FightConfirmModal/Content/OkBtn"));
  WaitFor("NightPanel");
}

void Tour::Show(const std::string& name, const Object* front, float settleSeconds) {
  // Wrapped before the wait, since frames run in it and the object may go. If the reference is
  // empty, the topmost child with controls is checked instead.
  const Ref<const Object> checked = front;
  Wait(settleSeconds);
  if (_checks) {
    const Ref<Object> canvas = Find("");
    for (const std::string& flaw : Flaws(checked  ? checked.Get()
                                         : canvas ? TopmostWithControls(*canvas)
                                                  : nullptr))
      LogError("{}: {}", name, flaw);
    Shot(FileFor(name));
  }
  // A toast belongs to the step that raised it, not to the next picture.
  if (const Ref<CanvasUi> ui = FindCanvas()) ui->DropToasts();
}

GalleryTour::GalleryTour(std::string name, std::function<void(Tour&)> walk) {
  // emplace keeps the first walk under a name and ignores a later one with the same name.
  Tours().emplace(std::move(name), std::move(walk));
}

void WriteGallery(const std::filesystem::path& folder, const std::string& filter, const GameOptions& options,
                  bool checks) {
  bool any = false;
  for (const auto& [name, walk] : Tours()) {
    // An empty filter is found in every name, so it selects all tours.
    if (name.find(filter) == std::string::npos) continue;
    any = true;
    // Declared ahead of the Tour, so the folder is destroyed after it, at the end of each pass.
    const TempFolder dataFolder;
    GameOptions own = options;
    own.dataFolder = dataFolder.Path();
    SetDataFolder(dataFolder.Path());
    Tour tour(folder, own, checks);
    underWay = name;
    try {
      walk(tour);
    } catch (const std::exception& error) {
      // A failed tour is logged and the loop goes on to the next.
      LogError("{}: {}", name, error.what());
    }
    ResetServices();
    underWay.clear();
  }
  if (!any) throw Error("No tour has '{}' in its name", filter);
}

const std::string& TourUnderWay() { return underWay; }

}  // namespace velkaro
