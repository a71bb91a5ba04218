/*
 * Keeps the piles and crates on the field in step with the camp's lists. By day it destroys
 * objects whose entry is gone and scatters new ones for entries not yet shown, clear of the piles.
 * At night it hides both and strikes finished piles from the camp's list. The walkable ground is
 * rebuilt when crates may have come or gone.
 */
#include "night/piles/la_jis.h"

#include <algorithm>

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/random_streams.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "night/field/field_screens.h"
#include "night/field/nav_surface.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/pile_clicks.h"

namespace velkaro {
namespace {

constexpr std::string_view kPiles = "List";
constexpr std::string_view kCrates = "KongTouList";

// The two bands leave the middle of the field free, from x = -3.5 to 3.5.
constexpr Rect kRightBand{{3.5f, -3.2f}, {7.5f, 3.5f}};
constexpr Rect kLeftBand{{-6, -3.2f}, {-3.5f, 3.5f}};
// Where there is room for the hint beside the pile.
constexpr Rect kHintBand{{-6, -3.5f}, {-3, 2}};
constexpr int kFirstHintDay = 3;
constexpr float kScreenMargin = 0.6f;
constexpr float kSpacing = 2;
constexpr int kPlacingAttempts = 20;

Vec2 RandomSpotIn(const Rect& band) {
  RandomStream& random = Streams().Default();
  // A narrow screen ends before the right band does.
  const float right = std::clamp(Camera::View().max.x - kScreenMargin, band.min.x, band.max.x);
  return {random.Range(band.min.x, right), random.Range(band.min.y, band.max.y)};
}

Vec2 RandomSpot() { return RandomSpotIn(Streams().Default().Range(0, 2) == 0 ? kRightBand : kLeftBand); }

}  // namespace

// OnCreate fills the service, so this must not be called before it.
LaJis& LaJis::Instance() { return *Service<Ref<LaJis>>(); }

void LaJis::OnCreate() {
  Service<Ref<LaJis>>() = this;
  Game().OnDayStateChanged.Connect(this, &LaJis::OnDayStateChanged);
}

void LaJis::OnDayStateChanged() {
  const bool isDay = !Camp().IsNight();
  Child(kPiles).SetActive(isDay);
  Child(kCrates).SetActive(isDay);
  if (isDay) {
    Refresh();
    RefreshKongTou();
    return;
  }
  // A worker interrupted by nightfall does not take its own id out, so the set is emptied here.
  WorkingSurvivorIds.clear();
  // Must follow the hiding of the list above: that disables the piles, and one still being walked
  // to or cleared is then marked finished and goes with the rest.
  std::erase_if(Camp().LaJis, [](const auto& pile) { return pile->IsFinish; });
  // The crates are out of sight, and must not stay in the way.
  if (Child(kCrates).ChildCount() > 0) NavSurface::Rebuild();
}

void LaJis::Refresh() {
  for (const Ref<LaJiMono>& shown : Child(kPiles).AllInChildren<LaJiMono>()) {
    // Entries are matched by pointer, so a pile that was struck off at night loses its object at
    // the next refresh.
    if (std::ranges::count(Camp().LaJis, shown->Laji()) == 0) shown->Self().Destroy();
  }
  for (const auto& pile : Camp().LaJis) {
    // Piles already shown keep their object and place, so refreshing twice adds nothing.
    if (!PileOf(*pile)) Scatter("Prefabs/Game/Day/LaJi", kPiles).Get<LaJiMono>().Set(pile);
  }
  if (Camp().Day() >= kFirstHintDay && !Camp().LaJis.empty() && !PersistentData::GetBool(SK_GuideLaJi))
    PointOutFirstPile();
}

void LaJis::PointOutFirstPile() const {
  // Refresh has just made sure that each entry has an object, so the lookup finds one.
  Object& pile = PileOf(*Camp().LaJis.front())->Self();
  // If the hint band is crowded, the fallback spots come from the two side bands instead.
  pile.SetPosition(GetNonOverlappingPosition(pile, RandomSpotIn(kHintBand), kSpacing, kPlacingAttempts));
  Screens().ShowPileHint(Camera::ToScreen(pile.Position()));
}

void LaJis::RefreshKongTou() {
  // A copy that shrinks to what is new. With A and B shown and B and C in the camp, A is
  // destroyed, B is struck off and C is scattered.
  auto newcomers = Camp().KongTous;
  for (const Ref<KongTouMonoClick>& shown : Child(kCrates).AllInChildren<KongTouMonoClick>()) {
    if (std::erase(newcomers, shown->Inst) == 0) shown->Self().Destroy();
  }
  for (const auto& airDrop : newcomers)
    Scatter("Prefabs/Game/Day/KongTou", kCrates).Get<KongTouMonoClick>().Inst = airDrop;
  // Put off by a frame because a destroyed crate stays until the frame ends and would still count
  // as an obstacle.
  StartRoutine(RebuildGroundSoon());
}

Routine LaJis::RebuildGroundSoon() {
  co_await NextFrame();
  NavSurface::Rebuild();
}

Ref<LaJiMono> LaJis::PileOf(const LaJiInst& pile) const {
  for (const Ref<LaJiMono>& shown : Child(kPiles).AllInChildren<LaJiMono>()) {
    // Compares addresses, not contents, and passes over an object about to go, so that its entry
    // can get a new one.
    if (shown->Laji().get() == &pile && !shown->IsDoomed()) return shown;
  }
  return nullptr;
}

Object& LaJis::Scatter(std::string_view templatePath, std::string_view list) {
  Object& item = Instantiate(templatePath, Child(list));
  item.SetName(std::to_string(++_lastSerial));
  item.SetPosition(GetNonOverlappingPosition(item, RandomSpot(), kSpacing, kPlacingAttempts));
  return item;
}

// The desired spot is kept if it is free. Otherwise random spots are tried, and the last one is
// returned even if it is crowded too, so a full field cannot stall this. Distances are measured to
// piles alone, for crates as well.
Vec2 LaJis::GetNonOverlappingPosition(const Object& item, Vec2 desiredPos, float minDistance,
                                      int maxAttempts) const {
  const std::vector<Ref<Object>> piles = Child(kPiles).Children();
  Vec2 spot = desiredPos;
  // Captures the spot by reference, so each round of the loop tests the newest one.
  const auto crowdsSpot = [&](const Ref<Object>& pile) {
    return pile != &item && !pile->IsDoomed() && Distance(pile->Position(), spot) < minDistance;
  };
  for (int attempt = 0; attempt < maxAttempts && std::ranges::any_of(piles, crowdsSpot); ++attempt)
    spot = RandomSpot();
  return spot;
}

}  // namespace velkaro
