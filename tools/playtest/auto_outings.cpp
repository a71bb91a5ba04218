#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/outings/tan_suo_inst.h"
#include "camp/state/prop_use_inst.h"
#include "playtest/auto_errands.h"

namespace velkaro {
namespace {

// An expedition leaves at least this many fighters at home, and takes two once as many more are there: the
// nights are harder with fewer, and a member may not come back.
constexpr size_t kLeastAtHomeForATrip = 5;
constexpr size_t kTwoFrom = 8;
// The least energy of a member, who spends some on each day away.
constexpr int kLeastEnergyForATrip = 80;

const std::string kPlan = "TanSuoPlanModal/Content/";

// The nearest place that nobody has seen yet, or the first one again.
int PlaceToExplore() {
  TanSuoInst& map = Camp().TanSuo();
  for (int id = 1; id <= TanSuoInst::kPlaceCount; ++id) {
    const auto place = map.Place(id);
    if (place && !place->IsVisit && map.CanVisit(id)) return id;
  }
  return 1;
}

}  // namespace

// One more pair of hands: the first visitor who comes without an advertisement.
void AutoErrands::TakeInAVisitor() {
  const SurvivorList& visitors = Camp().NewSurvivors();
  const auto plain =
      std::ranges::find_if(visitors, [](const SurvivorPtr& visitor) { return !visitor->isJingYing; });
  if (plain == visitors.end() || !_hands.TapIfReady("DayPanel/NewSurvivorBtn")) return;
  if (_hands.TapIfReady(
          fmt::format("SurvivorNewTwoModal/Content/Receive{}Btn", plain - visitors.begin() + 1)))
    _hands.TapIfReady("Dialog/Content/OkBtn");
}

// A party whose days are over is met from its cell in the day screen's list of things under way.
void AutoErrands::WelcomeBackExpeditions() {
  for (int trip = 0; trip < 2; ++trip) {
    const auto& uses = Camp().PropUseInsts();
    const auto over = std::ranges::find_if(
        uses, [](const PropUsePtr& use) { return use->Is(kExpeditionUse) && use->IsOver(); });
    if (over == uses.end()) return;
    const std::vector<Ref<Object>> cells =
        ShownRows(_hands.Driver().At("DayPanel/PropList/Viewport/Content"));
    const auto index = static_cast<size_t>(over - uses.begin());
    if (index >= cells.size()) return;
    _hands.TapInList(*cells[index]);
    _hands.Driver().WaitUntil([this] { return _hands.IsReady("TanSuoFinishModal/Content/OkBtn"); }, 10,
                              "the party's finds");
    _hands.TapIfReady("TanSuoFinishModal/Content/OkBtn");
    _hands.BackToTheDay();
  }
}

// When enough fighters stay at home, one or two rested and armed survivors explore the nearest unseen place.
void AutoErrands::SendAnExpedition() {
  if (TanSuoInst::HasVisiting()) return;
  SurvivorList home = FightersAtHome();
  if (home.size() <= kLeastAtHomeForATrip) return;
  SurvivorList team;
  // The best armed are kept for the night.
  for (const SurvivorPtr& survivor : home) {
    if (survivor->HasWeapon() && survivor->Energy() >= kLeastEnergyForATrip) team.push_back(survivor);
  }
  team.resize(std::min(team.size(), home.size() >= kTwoFrom ? size_t{2} : size_t{1}));
  if (team.empty()) return;
  if (!_hands.TapIfReady("DayPanel/Right/TanSuoBtn")) return;
  _hands.TapIfReady("TanSuoTipModal/Content/OkBtn");
  if (!_hands.TapIfReady(fmt::format("TanSuoModal/Content/Bg2/Place{}", PlaceToExplore()))) return;
  for (const SurvivorPtr& member : team)
    _hands.TapInList(kPlan + "List/Viewport/Content/" + member->Id() + "/Add");
  if (Camp().TanSuo().TanSuoPrepareSurvivorIds.size() == team.size()) _hands.TapIfReady(kPlan + "OkBtn");
}

}  // namespace velkaro
