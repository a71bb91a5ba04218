#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/items/item_slot.h"
#include "config/global.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "playtest/auto_errands.h"
#include "rules/ids.h"
#include "rules/table_helper.h"
#include "ui/buildings/remake/remake_materials.h"

namespace velkaro {
namespace {

// A mutation takes its subject away for days: enough others stay to fight.
constexpr size_t kLeastAtHomeForAMutation = 4;
// Electricity kept back for the work that keeps a building, a survivor or a weapon out of the night.
constexpr float kElectricityKeptBack = 2;

const std::string kSheet = "BuildDetModal/Content/";
const std::string kLab = "BuildShengHuaRemakeModal/Content/";
const std::string kWorkshop = "BuildWeaponRemakeModal/Content/";
const std::string kPicker = "DuanZaoChooseCaiLiaoModal/Content/List/Viewport/Content/#0";
const std::string kPost = "BuildGlyModal/Content/";

bool IsIdle(const BuildInst& building) {
  return building.status == BuildStatus::Normal && building.buildRemainDay == 0 &&
         building.levelUpRemainDay == 0 && building.repairRemainDay == 0 && !building.extFunData.isBuild;
}

// The lab or the workshop with a job under way.
bool IsAtWork(const BuildInst& building) {
  return building.status == BuildStatus::Normal && building.extFunData.isBuild &&
         building.extFunData.remainDay > 0;
}

// The weapons carried by those at home or kept in the warehouse.
std::vector<ItemPtr> WeaponsAtHome() {
  std::vector<ItemPtr> weapons;
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (!survivor->IsGoOut() && survivor->HasWeapon()) weapons.push_back(survivor->Weapon());
  }
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Type == ItemType::Weapon) weapons.push_back(slot->Item());
  }
  return weapons;
}

// A level of the lab or the workshop only lets a mutation or a feature grow one further: it is worth its
// coins once one has reached the building's level, and in the lab once nobody at home is left without a
// mutation, since the lab gives those a first one before it raises any.
bool IsHeldBack(const BuildInst& building) {
  if (building.Kind() == kMutationLab) {
    const SurvivorList atHome = Camp().InHouseSurvivorsDefSort();
    return std::ranges::all_of(atHome, &SurvivorInst::HasShengHua) &&
           std::ranges::any_of(atHome, [&](const SurvivorPtr& survivor) {
             return survivor->ShengHua().level >= building.level;
           });
  }
  return std::ranges::any_of(WeaponsAtHome(), [&](const ItemPtr& weapon) {
    return weapon->HasFeature() && weapon->FeatureInst.level >= building.level;
  });
}

// Electricity goes first to the repairs under way, then to the lab's job, then to the workshop's: what a job
// started now can count on is what those ahead of it leave.
int Rank(const BuildInst& building) {
  if (building.status == BuildStatus::Repairing) return 0;
  return building.Kind() == kMutationLab ? 1 : 2;
}

float ElectricityLeftFor(BuildId work) {
  const int rank = work == kMutationLab ? 1 : 2;
  float left = Camp().Electric();
  for (const BuildPtr& building : Camp().Builds()) {
    if (building->status == BuildStatus::Repairing) {
      left -= static_cast<float>(building->repairRemainDay);
    } else if (IsAtWork(*building) && building->Kind() != work && Rank(*building) < rank) {
      left -= static_cast<float>(building->extFunData.remainDay);
    }
  }
  return left;
}

int Held(std::string_view material) { return Camp().Warehouse().Num(ItemType::CaiLiao, material); }

// The recipe's material and one more of its kind, which the picker offers.
bool CanPay(const std::string& recipe) {
  if (Held(recipe) < 1) return false;
  const int kind = Tables().TbCaiLiao[recipe].Type;
  int ofKind = 0;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    const InventoryItem& item = *slot->Item();
    if (item.Type == ItemType::CaiLiao && item.CaiLiaoData().Type == kind) ofKind += slot->Num();
  }
  return ofKind >= 2;
}

// The rows of a list as the dialog shows them.
template <class Row>
std::vector<const Row*> Named(const std::vector<Row>& rows) {
  std::vector<const Row*> named;
  for (const Row& row : rows) {
    if (!row.Name.empty()) named.push_back(&row);
  }
  return named;
}

}  // namespace

// The power room once what defends, feeds and rests the camp stands, for its electricity brings a fallen
// building back in time for the night: put up sooner, it took a plot and the coins that the water tower, the
// farm or the dormitory wanted in the first weeks. The lab comes once the camp has all else that it builds.
void AutoErrands::BuildTheWorks() {
  const auto stands = [this](BuildId kind) {
    return Camp().FindBuild(kind) || kind.Key() == _options.without;
  };
  const std::vector<BuildId> order = BuildOrder();
  const bool housed =
      std::ranges::all_of(order, [&](BuildId kind) { return kind == kWeaponWorkshop || stands(kind); });
  if (housed && !stands(kPowerRoom)) TryToBuild(kPowerRoom);
  if (std::ranges::all_of(order, stands) && !stands(kMutationLab)) TryToBuild(kMutationLab);
}

void AutoErrands::UpgradeTheWorks() {
  TryToUpgrade(kPowerRoom);
  for (const BuildId& kind : {kWeaponWorkshop, kMutationLab}) {
    if (const BuildPtr building = Camp().FindBuild(kind); building && IsHeldBack(*building))
      TryToUpgrade(kind);
  }
}

// Electricity cuts the days of work under way. A building under repair sits out the night, and so do a
// survivor in the lab and a weapon in the workshop, so these come first and in that order, and a few units
// stay for the next. Then the main house and the goal's building: an upgrade hurried to its end leaves room
// for the next one on the same day. The rest goes to the other work, the farm last.
void AutoErrands::SpendElectricity() {
  std::vector<BuildPtr> first(Camp().Builds());
  std::ranges::stable_sort(first, {}, [](const BuildPtr& b) { return Rank(*b); });
  for (const BuildPtr& building : first) {
    const BuildInst& b = *building;
    if (Camp().Electric() < 1) break;
    if (b.status == BuildStatus::Repairing && b.repairRemainDay > 0) {
      SpendElectricityOn(b, "Repairing", "repair", Camp().Electric());
    } else if (IsAtWork(b) && b.Kind() == kMutationLab) {
      SpendElectricityOn(b, "ShengHua", "mutation", Camp().Electric());
    } else if (IsAtWork(b) && b.Kind() == kWeaponWorkshop) {
      SpendElectricityOn(b, "Weapon", "feature", Camp().Electric());
    }
  }
  // A subject still in the lab misses the night's fight, which its job was to start only if it would not.
  if (const BuildPtr lab = Camp().ShengHuaBuild(); lab && IsAtWork(*lab)) ++uses["away:mutation"];
  const auto spare = [] { return Camp().Electric() - kElectricityKeptBack; };
  const BuildId goal = BuildOrder().front();
  for (bool hurried = true; hurried;) {
    hurried = false;
    for (const BuildId& kind : {kMainHouse, goal}) {
      const BuildPtr building = Camp().FindBuild(kind);
      if (!building) continue;
      if (building->levelUpRemainDay > 0 && spare() >= 1)
        hurried = SpendElectricityOn(*building, "LevelUping", "upgrade", spare()) || hurried;
      if (building->levelUpRemainDay == 0) TryToUpgrade(kind);
    }
  }
  std::vector<BuildPtr> buildings = Camp().Builds();
  std::ranges::stable_partition(buildings, [](const BuildPtr& b) { return b->Kind() != kFarm; });
  for (const BuildPtr& building : buildings) {
    const BuildInst& b = *building;
    if (spare() < 1) return;
    if (b.buildRemainDay > 0) {
      SpendElectricityOn(b, "", "build", spare());
    } else if (b.levelUpRemainDay > 0) {
      SpendElectricityOn(b, "LevelUping", "upgrade", spare());
    } else if (b.Kind() == kFarm && b.extFunData.remainDay > 0) {
      SpendElectricityOn(b, "Farmer", "crop", spare());
    }
  }
}

// The electricity button of the building's list cell (`button` empty) or of that part of its sheet, and all
// the days that `most` units of electricity cover.
bool AutoErrands::SpendElectricityOn(const BuildInst& building, std::string_view part, std::string_view what,
                                     float most) {
  GameDriver& game = _hands.Driver();
  Ref<Object> button;
  if (part.empty()) {
    button =
        game.Find(fmt::format("DayPanel/BuildList/Viewport/Content/{}/Building/ElectricUseBtn", building.id));
  } else if (_hands.OpenSheet(building)) {
    const Ref<Object> panel = FindBelow(game.At("BuildDetModal"), part);
    button = panel ? FindBelow(*panel, "ElectricBtn") : nullptr;
  }
  const float before = Camp().Electric();
  if (!button || !_hands.TapInList(*button) || _hands.TopName() != "BuildElectricUseModal") {
    _hands.BackToTheDay();
    return false;
  }
  if (const Ref<Object> stepper = FindBelow(game.At("BuildElectricUseModal"), "Num")) {
    if (const Ref<Object> more = FindBelow(*stepper, "Add")) {
      for (int unit = 1; unit < static_cast<int>(most); ++unit) _hands.TapIfReady(*more, AutoHands::kBeat);
    }
  }
  _hands.TapIfReady("BuildElectricUseModal/Content/OkBtn");
  _hands.BackToTheDay();
  const int spent = static_cast<int>(before - Camp().Electric() + 0.5f);
  if (spent > 0) uses[fmt::format("power:{}", what)] += spent;
  return spent > 0;
}

// The strongest at home without a mutation is given one whose materials are in the warehouse, the kind the
// camp has least of; once all have one, a mutation grows while the lab is taller than it.
void AutoErrands::Mutate() {
  const BuildPtr lab = Camp().ShengHuaBuild();
  const SurvivorList atHome = Camp().InHouseSurvivorsDefSort();
  if (!lab || !IsIdle(*lab) || atHome.size() < kLeastAtHomeForAMutation) return;
  SurvivorList bare;
  SurvivorList growing;
  for (const SurvivorPtr& survivor : atHome) {
    if (!survivor->HasShengHua()) {
      bare.push_back(survivor);
    } else if (survivor->ShengHua().level < lab->level &&
               CanPay(RemakeMaterials::RecipeOf(survivor->ShengHua().Data()))) {
      growing.push_back(survivor);
    }
  }
  const auto strongest = [](const SurvivorList& list) {
    return *std::ranges::max_element(list, {}, &SurvivorInst::Level);
  };
  const std::vector<const cfg::ShengHua*> offered = Named(Tables().TbShengHua.DataList());
  const cfg::ShengHua* mutation = nullptr;
  size_t row = 0;
  for (size_t i = 0; i < offered.size(); ++i) {
    if (!CanPay(RemakeMaterials::RecipeOf(*offered[i]))) continue;
    const auto count = [&](const cfg::ShengHua* m) {
      return std::ranges::count_if(Camp().Survivors(), [&](const SurvivorPtr& s) {
        return s->HasShengHua() && s->ShengHua().id == m->Id;
      });
    };
    if (!mutation || count(offered[i]) < count(mutation)) {
      mutation = offered[i];
      row = i;
    }
  }
  SurvivorPtr subject;
  if (!bare.empty() && mutation) {
    subject = strongest(bare);
  } else if (!growing.empty()) {
    subject = strongest(growing);
  } else {
    return;
  }
  // The subject sits out each night that the job lasts: it starts only when the electricity at hand brings
  // them back to fight tonight.
  const int days = Global(subject->HasShengHua() ? kMutationLevelUpDays : kMutationGiveDays);
  if (ElectricityLeftFor(kMutationLab) < static_cast<float>(days)) return;
  const auto index = static_cast<size_t>(std::ranges::find(atHome, subject) - atHome.begin());
  if (!_hands.OpenSheet(*lab) || !_hands.TapIfReady(kSheet + "ShengHua/StartBtn")) return;
  const std::vector<Ref<Object>> rows = ShownRows(_hands.Driver().At(kLab + "SurvivorList/Viewport/Content"));
  if (index >= rows.size()) return;
  const Ref<Object> choose = FindBelow(*rows[index], "ChooseBtn");
  if (!choose || !_hands.TapInList(*choose)) return;
  if (subject->HasShengHua()) {
    const int id = subject->ShengHua().id;
    if (_hands.TapIfReady(kLab + "Choose/ChooseType/LevelUpBtn") &&
        PickAMaterial(kLab + "Choose/LevelUp/CaiLiao") && _hands.TapIfReady(kLab + "Choose/LevelUp/OkBtn"))
      ++uses[fmt::format("mutation-level:{}", id)];
    return;
  }
  const std::string pick =
      fmt::format("{}Choose/ChooseShengHua/List/Viewport/Content/#{}/ChooseBtn", kLab, row);
  if (_hands.TapInList(pick) && PickAMaterial(kLab + "Choose/ChooseShengHua/Det/CaiLiao") &&
      _hands.TapIfReady(kLab + "Choose/ChooseShengHua/Det/OkBtn"))
    ++uses[fmt::format("mutation:{}", mutation->Id)];
}

// The best weapon in the camp, carried or stored, is given a feature that fits it and whose materials are in
// the warehouse, the one least given yet; a weapon that has one has it grow while the workshop is taller.
// Its carrier takes the best spare meanwhile.
void AutoErrands::RemakeAWeapon() {
  const BuildPtr workshop = Camp().WuQiBuild();
  if (!workshop || !IsIdle(*workshop)) return;
  // As the dialog lists them: those carried by whoever is not away, then the warehouse's, the carried first
  // and the higher levels first.
  std::vector<ItemPtr> carried;
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (!survivor->IsGoOut() && survivor->HasWeapon()) carried.push_back(survivor->Weapon());
  }
  std::vector<ItemPtr> listed = carried;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Type == ItemType::Weapon) listed.push_back(slot->Item());
  }
  const auto isCarried = [&](const ItemPtr& w) {
    return std::ranges::any_of(carried, [&](const ItemPtr& c) { return *c == *w; });
  };
  std::ranges::stable_sort(listed, [&](const ItemPtr& a, const ItemPtr& b) {
    if (isCarried(a) != isCarried(b)) return isCarried(a);
    return a->Level > b->Level;
  });
  std::vector<ItemPtr> best = listed;
  std::ranges::stable_sort(best, std::greater(), [](const ItemPtr& w) { return WeaponWorth(*w); });
  for (const ItemPtr& weapon : best) {
    const bool grows = weapon->HasFeature() && weapon->FeatureInst.level < workshop->level &&
                       CanPay(RemakeMaterials::RecipeOf(weapon->FeatureInst.Data()));
    // Those that fit come first in the dialog's list.
    std::vector<const cfg::WeaponFeature*> fitting;
    std::vector<const cfg::WeaponFeature*> others;
    for (const cfg::WeaponFeature* f : Named(Tables().TbWeaponFeature.DataList()))
      (TableHelper::WeaponFeatureMatch(*f, *weapon) ? fitting : others).push_back(f);
    const cfg::WeaponFeature* feature = nullptr;
    size_t row = 0;
    for (size_t i = 0; i < fitting.size() && !weapon->HasFeature(); ++i) {
      if (!CanPay(RemakeMaterials::RecipeOf(*fitting[i]))) continue;
      const auto given = [&](const cfg::WeaponFeature* f) {
        const auto found = uses.find(fmt::format("feature:{}", f->Id));
        return found == uses.end() ? 0 : found->second;
      };
      if (!feature || given(fitting[i]) < given(feature)) {
        feature = fitting[i];
        row = i;
      }
    }
    if (!grows && !feature) continue;
    // A carried weapon leaves its carrier with a spare for each night of the job: with none to take up, the
    // job waits until the electricity at hand brings the weapon back today.
    const int days = Global(grows ? kFeatureLevelUpDays : kFeatureGiveDays);
    const bool hasSpare = std::ranges::any_of(Camp().Warehouse().ItemSlots(), [&](const SlotPtr& slot) {
      return slot->Item()->Type == ItemType::Weapon && !(*slot->Item() == *weapon);
    });
    if (isCarried(weapon) && !hasSpare && ElectricityLeftFor(kWeaponWorkshop) < static_cast<float>(days))
      continue;
    const auto index = static_cast<size_t>(
        std::ranges::find_if(listed, [&](const ItemPtr& w) { return *w == *weapon; }) - listed.begin());
    if (!_hands.OpenSheet(*workshop) || !_hands.TapIfReady(kSheet + "Weapon/StartBtn")) return;
    const std::vector<Ref<Object>> rows =
        ShownRows(_hands.Driver().At(kWorkshop + "WeaponList/Viewport/Content"));
    if (index >= rows.size()) return;
    const Ref<Object> choose = FindBelow(*rows[index], "ChooseBtn");
    if (!choose || !_hands.TapInList(*choose)) return;
    if (grows) {
      if (_hands.TapIfReady(kWorkshop + "Choose/ChooseType/LevelUpBtn") &&
          PickAMaterial(kWorkshop + "Choose/LevelUp/CaiLiao") &&
          _hands.TapIfReady(kWorkshop + "Choose/LevelUp/OkBtn"))
        ++uses[fmt::format("feature-level:{}", weapon->FeatureInst.id)];
    } else {
      const std::string pick =
          fmt::format("{}Choose/ChooseFeature/List/Viewport/Content/#{}/ChooseBtn", kWorkshop, row);
      if (_hands.TapInList(pick) && PickAMaterial(kWorkshop + "Choose/ChooseFeature/Det/CaiLiao") &&
          _hands.TapIfReady(kWorkshop + "Choose/ChooseFeature/Det/OkBtn"))
        ++uses[fmt::format("feature:{}", feature->Id)];
    }
    _hands.BackToTheDay();
    EquipTheFighters();
    return;
  }
}

// A building's administrator is what its top levels give: the power room's makes it fight, each zombie that
// strikes a building taking a share of its own health back. The post costs its holder energy each night, so
// it goes to the weakest survivor who can bear it; the first post of a run waits behind a video.
void AutoErrands::StaffTheBuilding(BuildId kind) {
  const BuildPtr building = Camp().FindBuild(kind);
  if (!building || building->status != BuildStatus::Normal || !building->IsUnlockGly() || building->HasGly())
    return;
  const int cost = Global(kAdministratorEnergyCost);
  SurvivorList candidates;
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (!survivor->IsDead() && !survivor->IsGly() && survivor->Energy() >= cost)
      candidates.push_back(survivor);
  }
  if (candidates.empty()) return;
  const SurvivorPtr chosen = *std::ranges::min_element(candidates, {}, &SurvivorInst::Level);
  if (!_hands.OpenSheet(*building) || !_hands.TapIfReady(kSheet + "Gly")) return;
  if (!_hands.TapInList(fmt::format("{}SurvivorList/Viewport/Content/{}/AddBtn", kPost, chosen->Id())))
    return;
  GameDriver& game = _hands.Driver();
  const std::string appoint = kPost + "Right/Now/OkBtn";
  for (int tap = 0; tap < 2 && !building->HasGly() && game.IsShown(appoint); ++tap) {
    game.Tap(appoint);
    game.Wait(1);
    if (_hands.TapIfReady("DialogAd/Content/OkBtn")) game.WatchAd();
  }
  if (!building->HasGly()) return;
  ++uses[fmt::format("staff:{}", kind.Key())];
  uses[fmt::format("staff-day:{}", kind.Key())] = Camp().Day();
}

bool AutoErrands::PickAMaterial(std::string_view slot) {
  if (!_hands.TapIfReady(slot)) return false;
  return _hands.TapInList(kPicker);
}

}  // namespace velkaro
