#include "playtest/auto_setup.h"

#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "rules/ids.h"

namespace velkaro {
namespace {

struct Pick {
  ItemType type;
  std::string_view id;
};

// What the player brings with the rule of start items: something against infection and two props for the
// hardest nights.
constexpr std::array kStartItems{Pick{ItemType::Supplies, kAntiviral.Key()},
                                 Pick{ItemType::Prop, kShieldDome.Key()},
                                 Pick{ItemType::Prop, kFlashFreezer.Key()}};
// And what it forbids with the rule of forbidden items, so that loot brings more of the rest: day props that
// it never uses.
constexpr std::array kForbiddenItems{Pick{ItemType::Prop, kPiggyBank.Key()},
                                     Pick{ItemType::Prop, kTradersBell.Key()},
                                     Pick{ItemType::Prop, kSwapParcel.Key()}};

// The goal's building, on the first free plot.
bool PlaceTheStartBuilding(AutoHands& hands, AutoGoal goal) {
  const BuildId kind = goal == AutoGoal::Antibody ? kInfirmary : kRadioStation;
  if (!hands.TapIfReady("FaZheConfigModal/List/Build/Arrow")) return false;
  const auto& kinds = Tables().TbBuild.DataList();
  const auto row = std::ranges::find_if(kinds, [&](const cfg::Build& b) { return b.Id == kind.Key(); });
  hands.TapInList(
      fmt::format("FaZheConfigBuildModal/Content/List/Viewport/Content/#{}", row - kinds.begin()));
  if (!hands.TapIfReady("FaZheConfigBuildDetailModal/Content/ChooseBtn")) return false;
  for (int plot = 1; plot <= 10 && !hands.IsReady("FaZheChooseBuildPosModal/Content/OkBtn"); ++plot) {
    if (plot != CampManager::kMainHousePlot)
      hands.TapIfReady(fmt::format("FaZheChooseBuildPosModal/Content/List/{}", plot), AutoHands::kBeat);
  }
  hands.TapIfReady("FaZheChooseBuildPosModal/Content/OkBtn");
  return RunSetup().StartBuildId == kind.Key();
}

// Each item's row in the dialog's list, its sheet, and the sheet's button.
template <size_t N>
bool ChooseItems(AutoHands& hands, std::string_view arrow, std::string_view dialog, std::string_view sheet,
                 const std::array<Pick, N>& picks) {
  if (!hands.TapIfReady(arrow)) return false;
  const std::vector<ItemPtr> choosable = CardListManage::StartChooseableInventorys();
  int chosen = 0;
  for (const Pick& pick : picks) {
    const auto row = std::ranges::find_if(
        choosable, [&](const ItemPtr& item) { return item->Type == pick.type && item->ID == pick.id; });
    if (row == choosable.end()) continue;
    if (hands.TapInList(
            fmt::format("{}/Content/List/Viewport/Content/#{}", dialog, row - choosable.begin())) &&
        hands.TapIfReady(fmt::format("{}/Content/ChooseBtn", sheet)))
      ++chosen;
    // The sheet stays open over the list.
    if (hands.TopName() == sheet) hands.Driver().Back();
    hands.Driver().Wait(AutoHands::kBeat);
  }
  hands.TapIfReady(fmt::format("{}/Content/OkBtn", dialog));
  return chosen == static_cast<int>(N);
}

bool Choose(AutoHands& hands, RuleId rule, AutoGoal goal) {
  switch (rule) {
    case RuleId::kStartBuilding: return PlaceTheStartBuilding(hands, goal);
    case RuleId::kStartItems:
      return ChooseItems(hands, "FaZheConfigModal/List/Inventory/Arrow", "FaZheConfigInventoryModal",
                         "FaZheConfigInventoryDetailModal", kStartItems);
    case RuleId::kForbiddenItems:
      return ChooseItems(hands, "FaZheConfigModal/List/PingBi/Arrow", "FaZheConfigForbidModal",
                         "FaZheConfigForbidDetailModal", kForbiddenItems);
    default: return true;
  }
}

}  // namespace

bool SetUpTheRule(AutoHands& hands, RuleId rule, AutoGoal goal) {
  const bool done = Choose(hands, rule, goal);
  for (int tries = 0; tries < 6 && hands.TopName() != "FaZheConfigModal"; ++tries) {
    hands.Driver().Back();
    hands.Driver().Wait(AutoHands::kBeat);
  }
  return done;
}

}  // namespace velkaro
