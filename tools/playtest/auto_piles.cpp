#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/outings/la_ji_inst.h"
#include "config/tables.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "playtest/auto_errands.h"

namespace velkaro {
namespace {

// A worker keeps this much energy for the night after an ordinary pile.
constexpr int kEnergyLeft = 60;
// And stays below this much infection after a contaminated one.
constexpr float kInfectionAfter = 0.3f;
// A pile is tapped a little above its foot, where the heap is drawn.
constexpr Vec2 kHeap{0, 0.3f};
// How long the workers are given to walk to their piles and clear them.
constexpr float kClearingSeconds = 60;

const std::string kChooser = "LaJiChooseSurvivorModal/Content/List/Viewport/Content/";

bool Fits(const SurvivorInst& worker, const LaJiInst& pile) {
  const cfg::LaJi& row = pile.Data();
  return worker.Energy() - row.EnergyCost >= kEnergyLeft && worker.ganRanDu + row.GanranAdd < kInfectionAfter;
}

Ref<LaJiMono> OnTheField(const LaJiInst& pile) { return LaJis::Instance().PileOf(pile); }

}  // namespace

// Each pile gets a worker who can spare what it costs, from its dialog: the worker's slot, the worker, and
// the button that sends them. Once they are done, each pile is tapped again for what it held.
void AutoErrands::ClearThePiles() {
  GameDriver& game = _hands.Driver();
  std::vector<std::shared_ptr<LaJiInst>> sent;
  for (const std::shared_ptr<LaJiInst>& pile : std::vector(Camp().LaJis)) {
    const Ref<LaJiMono> heap = OnTheField(*pile);
    if (pile->IsFinish || !heap || heap->State() != LaJiState::Idle) continue;
    SurvivorList workers = Camp().InHouseSurvivorsDefSort();
    std::erase_if(workers, [&](const SurvivorPtr& worker) {
      return LaJis::Instance().WorkingSurvivorIds.contains(worker->Id()) || !Fits(*worker, *pile);
    });
    if (workers.empty()) continue;
    // The most rested goes.
    const SurvivorPtr worker = *std::ranges::max_element(workers, {}, &SurvivorInst::Energy);
    game.TapWorld(heap->Self().Position() + kHeap);
    game.Wait(1);
    if (_hands.TopName() == "LaJiModal" && _hands.TapIfReady("LaJiModal/Content/Survivor") &&
        _hands.TapInList(kChooser + worker->Id() + "/AddBtn") && _hands.TapIfReady("LaJiModal/Content/OkBtn"))
      sent.push_back(pile);
    _hands.BackToTheDay();
  }
  if (sent.empty()) return;
  game.WaitUntil(
      [&] {
        return std::ranges::all_of(sent, [](const std::shared_ptr<LaJiInst>& pile) {
          const Ref<LaJiMono> heap = OnTheField(*pile);
          return !heap || heap->State() == LaJiState::Finish;
        });
      },
      kClearingSeconds, "the piles to be cleared");
  for (const std::shared_ptr<LaJiInst>& pile : sent) {
    const Ref<LaJiMono> heap = OnTheField(*pile);
    if (!heap) continue;
    // On its bubble: the worker still stands in front of the heap.
    game.Tap(heap->Child("Canvas/Finish"));
    game.Wait(1);
    if (_hands.TapIfReady("LaJiFinishModal/Content/OkBtn")) ++uses[fmt::format("pile:{}", pile->DataId())];
    _hands.BackToTheDay();
  }
}

}  // namespace velkaro
