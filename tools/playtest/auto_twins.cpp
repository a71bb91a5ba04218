/*
 * Measures what weapon features are worth by playing a saved day and night twice, once untouched
 * and once with the features removed. KeepTheMorning copies the stored file while the run's own
 * camp is loaded; PlayTwins later hands each copy to PlayTwin, which calls PlaySide for one side
 * and then the other. Camp(), Game() and Time() are global, so inside PlaySide's callbacks they
 * speak of the game it has just booted, no longer of the run.
 */
#include "playtest/auto_twins.h"

#include <utility>

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/survivors/survivor_inst.h"
#include "driver/temp_folder.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/time.h"

namespace velkaro {
namespace {

// The survivors at home whose weapon has a feature: by day those who may fight tonight, and from nightfall,
// once the tired have been sent to rest, those who do.
std::vector<SurvivorPtr> FeaturedAtHome() {
  std::vector<SurvivorPtr> featured;
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    if (const ItemPtr weapon = survivor->Weapon(); weapon && weapon->HasFeature())
      featured.push_back(survivor);
  }
  return featured;
}

// What one side yields: the night's outcome, and how many featured weapons stood at nightfall with
// the sum of their levels. Two weapons at levels 3 and 5 give 2 and 8.
struct Played {
  AutoRun::Twin::Side side;
  int featured = 0;
  int featureLevels = 0;
};

Played PlaySide(const Morning& morning, bool stripped, const GameOptions& options) {
  // Declared before the game, so it is destroyed after it and the game never outlives its data
  // folder.
  const TempFolder folder;
  WriteFileAtomically(folder.Path() / "preferences.json", morning.preferences);
  GameOptions each = options;
  each.dataFolder = folder.Path();
  GameDriver game;
  game.BootToTitle(each);
  Played played;
  double nightfall = 0;
  // Set only by the last callback; without it a night cut short would pass for a result of default
  // values.
  bool ended = false;
  game.ContinueToNextMorning({
      .atDay =
          [&] {
            if (!stripped) return;
            // The list is built before the loop, so clearing a feature does not disturb the
            // iteration.
            for (const SurvivorPtr& survivor : FeaturedAtHome()) {
              survivor->Weapon()->FeatureInst = {};
              Game().NotifySurvivorWeaponChange(*survivor);
            }
          },
      .atNight =
          [&] {
            nightfall = Time().Precise(TimeKind::Game);
            for (const SurvivorPtr& survivor : FeaturedAtHome()) {
              ++played.featured;
              played.featureLevels += survivor->Weapon()->FeatureInst.level;
            }
          },
      .atEnd =
          [&] {
            played.side.night = ReadTheNight();
            played.side.lost = game.IsShown("FailModal");
            played.side.seconds = Time().Precise(TimeKind::Game) - nightfall;
            ended = true;
          },
  });
  if (!ended) throw Error("The night of day {} was not played to its end", morning.day);
  return played;
}

std::optional<AutoRun::Twin> PlayTwin(const Morning& morning, const GameOptions& options) {
  GameOptions each = options;
  // Both sides draw the same numbers until the features part them.
  each.seed = options.seed * 1000 + static_cast<uint64_t>(morning.day);
  const Played kept = PlaySide(morning, false, each);
  // Those who carry one may all have been too tired to fight.
  if (kept.featured == 0) return std::nullopt;
  const Played stripped = PlaySide(morning, true, each);
  // Stripping reaches only weapons carried at home in the morning. One that came to a fighter
  // later would spoil the comparison, so the pair is dropped.
  if (stripped.featured > 0) throw Error("{} fought with a feature left on", stripped.featured);
  return AutoRun::Twin{.day = morning.day,
                       .featured = kept.featured,
                       .featureLevels = kept.featureLevels,
                       .kept = kept.side,
                       .stripped = stripped.side};
}

// Each twin boots on an earlier day, which the frames' watch would take for a new run.
class FramesUnwatched {
 public:
  // The watch is taken out here and put back by the destructor, also when an exception leaves the
  // scope.
  FramesUnwatched() : _watch(std::exchange(Driver::AfterEachFrame(), nullptr)) {}
  ~FramesUnwatched() { Driver::AfterEachFrame() = std::move(_watch); }
  FramesUnwatched(const FramesUnwatched&) = delete;
  FramesUnwatched& operator=(const FramesUnwatched&) = delete;

 private:
  std::function<void()> _watch;
};

}  // namespace

std::optional<Morning> KeepTheMorning() {
  if (FeaturedAtHome().empty()) return std::nullopt;
  const std::optional<std::string> preferences = TryReadFile(DataFolder() / "preferences.json");
  if (!preferences) {
    LogWarning("The save of day {} cannot be read for its twins", Camp().Day());
    return std::nullopt;
  }
  return Morning{.day = Camp().Day(), .preferences = *preferences};
}

void PlayTwins(const std::vector<Morning>& mornings, const GameOptions& options, AutoRun& run) {
  const FramesUnwatched unwatched;
  // An empty list from here on tells a run whose twins were played from one where they were not.
  run.twins.emplace();
  for (const Morning& morning : mornings) {
    try {
      if (std::optional<AutoRun::Twin> twin = PlayTwin(morning, options)) run.twins->push_back(*twin);
    } catch (const std::exception& error) {
      ++run.twinsLeftOut;
      LogWarning("The twins of day {} of seed {} are left out: {}", morning.day, options.seed, error.what());
    }
  }
}

}  // namespace velkaro
