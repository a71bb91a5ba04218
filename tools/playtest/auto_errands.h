#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "camp/survivors/survivor_inst.h"
#include "playtest/auto_hands.h"
#include "playtest/auto_player.h"
#include "rules/ids.h"

namespace velkaro {

class BuildInst;
class InventoryItem;

// What the good automatic player does with a day before it ends it. It reads the model to decide, and acts
// through `AutoHands` alone. Each errand starts and ends on the day screen.
class AutoErrands {
 public:
  AutoErrands(const AutoOptions& options, AutoHands& hands) : _options(options), _hands(hands) {}

  void TendTheCamp();
  // The one errand of the night: a field prop from the night screen's list when the field is crowded
  // (auto_props.cpp).
  void UseANightProp();
  // And the orders of the night (auto_orders.cpp).
  void GiveNightOrders();

  // What it did how often, as `AutoRun::uses` tells it.
  std::map<std::string, int> uses;

 private:
  // An errand that fails leaves the day as it found it, and the others still run.
  void Run(std::string_view what, const std::function<void()>& errand);

  // --- Buildings (auto_errands.cpp) ---
  std::vector<BuildId> BuildOrder() const;
  // What may be spent on anything but the goal's work.
  int Coins() const;
  void TryToRepair(const BuildInst& building);
  void TryToBuild(BuildId kind);
  void TryToUpgrade(BuildId kind);
  void TryToStartTheProject(BuildId kind);
  void TryATrial(const BuildInst& infirmary);
  void HearTheTrialsOutcome(const BuildInst& infirmary);
  void TendTheFarm();

  // --- Weapons and supplies (auto_stores.cpp) ---
  void EquipTheFighters();
  void HandOutSupplies();
  void HandOut(std::string_view supply, const SurvivorList& receivers);

  // --- The trader (auto_trade.cpp) ---
  void Trade();
  void BuyWhatIsNeeded();
  void SellSpareWeapons();

  // --- Comings and goings (auto_outings.cpp) ---
  void TakeInAVisitor();
  void WelcomeBackExpeditions();
  void SendAnExpedition();

  // --- Rubbish piles (auto_piles.cpp) ---
  void ClearThePiles();

  // --- Day props (auto_day_props.cpp) ---
  void UseTheDayProps();
  void SkipASpecialNight();
  // Opens the props dialog at the prop and accepts its use.
  bool TapADayProp(PropId prop);

  // --- The power room, the lab and the workshop (auto_works.cpp) ---
  // The power room once all but the workshop stands, the lab once the camp has all else; the
  // three works' upgrades come after the others, the lab's and the workshop's only once a mutation or a
  // feature has grown as tall as its building.
  void BuildTheWorks();
  void UpgradeTheWorks();
  void SpendElectricity();
  bool SpendElectricityOn(const BuildInst& building, std::string_view button, std::string_view what,
                          float most);
  void Mutate();
  void RemakeAWeapon();
  // Its administrator, once its level allows one.
  void StaffTheBuilding(BuildId kind);
  // The first material that the picker below `slot` offers, and gives whether it was taken.
  bool PickAMaterial(std::string_view slot);

  const AutoOptions& _options;
  AutoHands& _hands;
  int _reserve = 0;
  int _propNight = -1;
  int _propsTonight = 0;
};

// --- What the errands weigh things by ---

// What a late camp's fighters, all carrying a weapon of its kind at its level, fell on a field (on the line
// through levels 1 and 25), times what its feature adds to its damage a second.
double WeaponWorth(const InventoryItem& weapon);
// Of the weapon the survivor holds, 0 with none.
double WeaponWorth(const SurvivorInst& survivor);
// Those at home who fight at night, the worst armed first.
SurvivorList FightersAtHome();
// Those of them who carry a weapon, the worst armed first.
SurvivorList WeaponBearersAtHome();
// The warehouse's weapons, the best first.
std::vector<std::shared_ptr<InventoryItem>> StoredWeaponsBestFirst();
// Food or water that the camp would want to keep for a few days.
bool IsShortOfFood();

}  // namespace velkaro
