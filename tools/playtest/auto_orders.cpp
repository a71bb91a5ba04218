#include <algorithm>

#include "camp/camp_manager.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/fight_manager.h"
#include "playtest/auto_errands.h"

namespace velkaro {
namespace {

// Fighters sent at a boss while one is on the field: the best armed.
constexpr size_t kBossHunters = 2;

const std::string kPortraits = "NightPanel/SurvivorList/Viewport/Content/Wrap/";
const std::string kOrders = "NightPanel/ZhanShu/Mask/Content/List/";

bool Holds(const SurvivorInst& survivor, int tactic) {
  return std::ranges::count(survivor.ZhanShuIds(), tactic) > 0;
}

}  // namespace

// Once a boss is on the field, the best armed fighters are told to go for it first: a tap on each one's
// portrait raises the card of orders, and a tap on the order gives it.
void AutoErrands::GiveNightOrders() {
  const FightManager* fight = FightManager::Instance();
  if (!fight || !fight->HasBoss()) return;
  SurvivorList fighters;
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    if (survivor->IsFight() && !survivor->IsDead()) fighters.push_back(survivor);
  }
  std::ranges::stable_sort(fighters, std::greater(), [](const SurvivorPtr& s) { return WeaponWorth(*s); });
  size_t hunters =
      std::ranges::count_if(fighters, [](const SurvivorPtr& s) { return Holds(*s, kBossFocusTactic); });
  for (const SurvivorPtr& fighter : fighters) {
    if (hunters >= kBossHunters) return;
    if (Holds(*fighter, kBossFocusTactic) || !_hands.TapInList(kPortraits + fighter->Id(), AutoHands::kBeat))
      continue;
    _hands.TapInList(fmt::format("{}#{}", kOrders, kBossFocusTactic - 1), AutoHands::kBeat);
    if (!Holds(*fighter, kBossFocusTactic)) return;
    ++hunters;
    ++uses["order:boss"];
  }
}

}  // namespace velkaro
