#pragma once

#include <functional>
#include <string>

#include "driver/battle_driver.h"

namespace velkaro {

// A tour of some screens for `playtest gallery`. Each starts with no game running and an empty data folder.
class Tour : public BattleDriver {
 public:
  Tour(std::filesystem::path folder, GameOptions options, bool checks = true)
      : _folder(std::move(folder)), _options(std::move(options)), _checks(checks) {}

  // With the language and size that the gallery was asked for.
  void Boot() { GameDriver::Boot(_options); }
  // An empty scene and no game.
  void BootEngineOnly();
  const GameOptions& Options() const { return _options; }
  // Saves the live run and comes back to it by the way a player has: the title, Continue, and the morning's
  // news, on the battleground `ground`. The first leaves the news open with the reports that the run was
  // saved with; the second goes on to the rations and leaves them open, as a run that has been through the
  // walkthrough; the third goes on to the day screen once they are served. Look survivors and buildings up
  // afresh.
  void ContinueToNews(int ground = 1);
  void ContinueToRations(int ground = 1);
  void ContinueToDay(int ground = 1);
  // From the day screen into the night by the one way a player has: the day's end, then nightfall.
  void GoIntoTheNight();
  // Lets animations settle, writes "<name>.png" and logs each flaw as an error. The controls that are checked
  // are those of `front`, or else of the topmost child of the canvas that has any. A tour that only walks
  // just lets them settle.
  void Show(const std::string& name, const Object* front = nullptr, float settleSeconds = 0.6f);
  std::filesystem::path FileFor(const std::string& name) const { return _folder / (name + ".png"); }

 private:
  std::filesystem::path _folder;
  GameOptions _options;
  bool _checks;
};

// Adds a tour to the gallery, from a file in `tools/playtest/tours/`:
//
//   const GalleryTour kSettings("settings", [](Tour& tour) { ... });
struct GalleryTour {
  GalleryTour(std::string name, std::function<void(Tour&)> walk);
};

// Walks the tours whose names contain `filter`. With no `checks`, they only walk.
void WriteGallery(const std::filesystem::path& folder, const std::string& filter, const GameOptions& options,
                  bool checks = true);
// The name of the tour being walked, or empty between tours.
const std::string& TourUnderWay();

}  // namespace velkaro
