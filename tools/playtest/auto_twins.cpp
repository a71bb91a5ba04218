#include "playtest/auto_twins.h"

#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/survivors/survivor_inst.h"
#include "driver/temp_folder.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/time.h"

namespace velkaro {
namespace {

// The fighters at home whose weapon has a feature.
std::vector<SurvivorPtr> FeaturedFighters() {
  std::vector<SurvivorPtr> featured;
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    if (const ItemPtr weapon = survivor->Weapon(); weapon && weapon->HasFeature())
      featured.push_back(survivor);
  }
  return featured;
}

AutoRun::Twin::Side PlaySide(const Morning& morning, bool stripped, const GameOptions& options) {
  const TempFolder folder;
  WriteFileAtomically(folder.Path() / "preferences.json", morning.preferences);
  GameOptions each = options;
  each.dataFolder = folder.Path();
  GameDriver game;
  game.BootToTitle(each);
  AutoRun::Twin::Side side;
  double nightfall = 0;
  game.ContinueToNextMorning({
      .atDay =
          [&] {
            if (!stripped) return;
            for (const SurvivorPtr& survivor : FeaturedFighters()) survivor->Weapon()->FeatureInst = {};
          },
      .atNight = [&] { nightfall = Time().Precise(TimeKind::Game); },
      .atEnd =
          [&] {
            side.night = ReadTheNight();
            side.lost = game.IsShown("FailModal");
            side.seconds = Time().Precise(TimeKind::Game) - nightfall;
          },
  });
  return side;
}

}  // namespace

std::optional<Morning> KeepTheMorning() {
  const std::vector<SurvivorPtr> featured = FeaturedFighters();
  if (featured.empty()) return std::nullopt;
  Morning morning{.day = Camp().Day(), .featured = static_cast<int>(featured.size())};
  for (const SurvivorPtr& survivor : featured) morning.featureLevels += survivor->Weapon()->FeatureInst.level;
  const std::optional<std::string> preferences = TryReadFile(DataFolder() / "preferences.json");
  if (!preferences) return std::nullopt;
  morning.preferences = *preferences;
  return morning;
}

AutoRun::Twin PlayTwins(const Morning& morning, const GameOptions& options) {
  GameOptions each = options;
  // Both sides draw the same numbers until the features part them.
  each.seed = options.seed * 1000 + static_cast<uint64_t>(morning.day);
  AutoRun::Twin twin{
      .day = morning.day, .featured = morning.featured, .featureLevels = morning.featureLevels};
  twin.kept = PlaySide(morning, false, each);
  twin.stripped = PlaySide(morning, true, each);
  return twin;
}

}  // namespace velkaro
