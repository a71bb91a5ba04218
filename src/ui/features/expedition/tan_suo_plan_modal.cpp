/*
 * Plans an expedition to one place and sends it off. Choose and Unchoose edit the team and redraw
 * both lists, and with them the days, energy and risk, all derived afresh from the place's ring
 * and the team. Start checks that the trip may leave, asking for a video if another is running,
 * and Depart settles the outcome at once: it draws the failures and rewards and stores them in a
 * PropUseInst record. The ids of the team are mirrored in the camp's TanSuoPrepareSurvivorIds, so
 * each change to the one must be made to the other. Set must supply the place first.
 */
#include "ui/features/expedition/tan_suo_plan_modal.h"

#include <algorithm>
#include <cmath>

#include "app/audio_manager.h"
#include "app/random_streams.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/lifetime/stat_data.h"
#include "camp/outings/tan_suo_inst.h"
#include "camp/state/log_inst.h"
#include "camp/state/prop_use_inst.h"
#include "camp/survivors/survivor_inst.h"
#include "camp/traits/talent.h"
#include "config/day_rows.h"
#include "config/global_keys.h"
#include "rules/ids.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"
#include "ui/features/expedition/tan_suo_rewards.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog.h"
#include "ui/framework/dialog_ad.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/sel_ad_show_modal.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/survivors/energy_conts.h"
#include "ui/widgets/survivors/survivor_det_modal.h"
#include "ui/widgets/survivors/survivor_equip_choose_item.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kOpenSound{"356"};
constexpr AudioId kChooseSound{"357"};
constexpr AudioId kUnchooseSound{"358"};
constexpr AudioId kSafeTripSound{"359"};
constexpr AudioId kStartSound{"360"};

constexpr TextId kSomebodyStays{"1602"};
constexpr TextId kNoWeapon{"1603"};
constexpr TextId kTeamFull{"1604"};
constexpr TextId kTooTired{"2038"};
constexpr TextId kSafeTripOffer{"1605"};
constexpr TextId kWatchVideo{"106"};
constexpr TextId kSecondTripOffer{"2756"};
constexpr TextId kSecondTripAllowed{"2757"};
constexpr TextId kUnknownPlace{"1577"};
constexpr TextId kNoTeam{"1596"};
constexpr TextId kRisky{"1597"};
constexpr TextId kSafe{"1598"};
constexpr TextId kAverageEnergy{"2037"};
constexpr std::array kDistances{TextId{"1582"}, TextId{"1583"}, TextId{"1584"}};
constexpr TextId kNoParts{"1586"};
constexpr TextId kMayFindParts{"1587"};

constexpr std::string_view kCellTemplate = "Prefabs/Game/Day/Survivor/SurvivorEquipModal/SurvivorItemAdd";
constexpr std::string_view kCandidates = "Content/List/Viewport/Content";
constexpr std::string_view kChosen = "Content/ChooseList/Viewport/Content";

// 0 near, 1 middle, 2 far.
int Ring(int placeId) { return std::clamp((placeId - 1) / TanSuoInst::kPlacesPerRing, 0, 2); }

// Picks one of three settings by ring. All three keys must have the same type, as Key is deduced
// from each of them.
template <class Key>
Key ByRing(int placeId, Key near, Key middle, Key far) {
  const std::array keys{near, middle, far};
  return keys[static_cast<size_t>(Ring(placeId))];
}

// At least one stays at home, so there is somebody to mind the camp.
constexpr int kStayAtHome = 1;
// A draw in 0..99.
constexpr int kDrawRange = 100;

}  // namespace

int TanSuoPlanModal::CostDay() const {
  return Global(ByRing(_placeId, kNearExpeditionDays, kMidExpeditionDays, kFarExpeditionDays));
}

int TanSuoPlanModal::CostEnergy() const { return Global(kExpeditionEnergyPerDay) * CostDay(); }

// Gives the risk as a fraction, 0.25 being 25%. Without the video it needs at least one chosen
// member, because it divides by the team's size; callers rule out an empty team beforehand.
float TanSuoPlanModal::DeadRate(bool bContainTalent) const {
  if (Camp().TanSuo().IsDeadRateAdFinish) return 0;
  const float a = Global(ByRing(_placeId, kNearExpeditionRisk, kMidExpeditionRisk, kFarExpeditionRisk));
  const float kB = Global(kRiskFullEnergy);
  const float kD = Global(kRiskTirednessPower);
  const float kE = Global(kRiskOffset);
  const float kF = Global(kRiskPerCompanion);
  const float cap = Global(kExpeditionRiskCap);
  double sum = 0;
  for (const auto& member : _chooseSurvivors) sum += member->Energy();
  const auto n = static_cast<int>(_chooseSurvivors.size());
  const auto avg = static_cast<float>(sum / n);
  // Tiredness adds to the ring's base risk, and each companion multiplies the result by kF.
  // Supposing a = 0.1, kB = 100, kD = 2, kE = 1 and kF = 0.9, three members averaging 50 energy
  // give (0.1 + (4 - 1) / 100) * 0.81 = 0.1053.
  float f = (a + (std::pow(kB / avg, kD) - kE) / 100) * std::pow(kF, static_cast<float>(n - 1));
  const Talent talent = Camp().OccupationTalent(kRangerRole);
  // The talent takes off a share and rounds down to whole percents: 0.1053 with a share of 0.2
  // becomes 0.08424, then 0.08. Without the talent the fraction stays unrounded. The cap comes
  // last in both cases.
  if (bContainTalent && talent.level >= 1) f = std::floor(f * (1 - talent.Param0LevelValue()) * 100) / 100;
  return cap < f ? cap : f;
}

// Rounded down for display only; DeadRate works with the exact average.
int TanSuoPlanModal::AvgEnergy() const {
  if (_chooseSurvivors.empty()) return 0;
  double sum = 0;
  for (const auto& member : _chooseSurvivors) sum += member->Energy();
  return static_cast<int>(std::floor(sum / static_cast<double>(_chooseSurvivors.size())));
}

void TanSuoPlanModal::OnCreate() {
  AddCloseListener("Content/Close");
  AddEventListener("Content/AdBtn").PlaySound(kSafeTripSound).OnClick(this, &TanSuoPlanModal::OfferSafeTrip);
  AddEventListener("Content/OkBtn").OnClick(this, &TanSuoPlanModal::Start);
  SetInteractable("Content/OkBtn", false);
  AddEventListener("Content/OccTrigger").OnClick(this, [this] {
    // Both rates are passed as functions and so are worked out when asked for, the first without
    // the talent and the second with it. The button is shown only with a team, which DeadRate
    // needs.
    TalnetTriggerModal::Show(
        kRangerRole, [this] { return MyUtil::ToPercentShow(DeadRate(false)); },
        [this] { return MyUtil::ToPercentShow(DeadRate(true)); });
  });
}

void TanSuoPlanModal::OnStart() { PlayAudioEffect(kOpenSound); }

void TanSuoPlanModal::OnDestroy() {
  // The prepared ids live in the camp and would outlast this dialog. The check covers a dialog
  // that is destroyed when there is no live camp to clean up.
  if (LiveCamp()) Camp().TanSuo().TanSuoPrepareSurvivorIds.clear();
}

void TanSuoPlanModal::Set(int placeId) {
  _placeId = placeId;
  RefreshSurvivorList();
  RefreshChooseList();
}

void TanSuoPlanModal::OnActiveModal() {
  // The dialog can become active before Set has named a place, and then there is nothing to draw.
  if (_placeId <= 0) return;
  DropAbsentMembers();
  RefreshSurvivorList();
  RefreshChooseList();
}

// Takes members who are no longer in the house out of the team, and their ids out of the prepared
// list, so that the two stay in step. It runs before the lists are redrawn, since both show the
// team.
void TanSuoPlanModal::DropAbsentMembers() {
  const SurvivorList candidates = Camp().InHouseSurvivorsDefSort();
  std::vector<std::string>& prepared = Camp().TanSuo().TanSuoPrepareSurvivorIds;
  std::erase_if(_chooseSurvivors, [&](const SurvivorPtr& member) {
    if (std::ranges::count(candidates, member) > 0) return false;
    std::erase(prepared, member->Id());
    return true;
  });
}

// Fills what the cells of both lists share; each list then hides the button it does not use and
// adds its own click.
void TanSuoPlanModal::BindCell(const SurvivorPtr& survivor, Object& cell) const {
  cell.Get<SurvivorEquipChooseItem>().Set(*survivor);
  cell.Child("Gly").SetActive(survivor->IsGly());
  cell.Get<EnergyCont>("Status").Set(*survivor);
  AddEventListener(cell.Child("Click")).OnClick(this, [survivor] { SurvivorDetModal::Show(survivor, true); });
}

// Also refreshes the trip's figures, so a change to the team or the risk needs no separate call to
// RefreshInfo.
void TanSuoPlanModal::RefreshSurvivorList() {
  RefreshInfo();
  const SurvivorList candidates = Camp().InHouseSurvivorsDefSort();
  Get<ListContext>(kCandidates)
      .Refresh(
          candidates,
          [this](const SurvivorPtr& survivor, Object& cell) {
            BindCell(survivor, cell);
            cell.Child("Reduce").SetActive(false);
            AddEventListener(cell.Child("Add")).OnClick(this, [this, survivor] { Choose(survivor); });
          },
          [this](const SurvivorPtr& survivor) { return std::ranges::count(_chooseSurvivors, survivor) > 0; });
}

void TanSuoPlanModal::RefreshChooseList() {
  const bool hasTeam = !_chooseSurvivors.empty();
  SetShown("Content/OccTrigger", hasTeam && Camp().OccupationTalent(kRangerRole).level >= 1);
  SetInteractable("Content/OkBtn", hasTeam);
  DisableView& look = Get<DisableView>("Content/OkBtn");
  // Reset first, so that a disabled look from an earlier refresh does not stay. The look is
  // separate from whether the button can be pressed: with a team it can, and Start then offers the
  // video.
  look.Enable(true);
  if (hasTeam && Camp().FindPropUse(kExpeditionUse) && !Camp().IsAdLookedTanSuo) look.Disable();

  SetShown("Content/ChooseList/EmptyTip", !hasTeam);
  Get<ListContext>(kChosen).Refresh(_chooseSurvivors, [this](const SurvivorPtr& survivor, Object& cell) {
    BindCell(survivor, cell);
    cell.Child("Add").SetActive(false);
    AddEventListener(cell).PlaySound(kUnchooseSound).OnClick(this, [this, survivor] { Unchoose(survivor); });
  });
}

void TanSuoPlanModal::Choose(const SurvivorPtr& survivor) {
  const int candidates = static_cast<int>(Camp().InHouseSurvivorsDefSort().size());
  const int chosen = static_cast<int>(_chooseSurvivors.size());
  // The candidates include those already chosen. With 5 in the house and 4 chosen, 5 - 4 = 1 is
  // left, and a fifth choice is refused. The checks run in order, and the first to fail decides
  // the tip.
  if (candidates - chosen <= kStayAtHome) return Canvas().ShowTip2(kSomebodyStays);
  if (!survivor->HasWeapon()) return Canvas().ShowTip2(kNoWeapon);
  if (chosen >= kMaxMembers) return Canvas().ShowTip2({kTeamFull, {kMaxMembers}});
  // Depart takes the cost from each member without checking again, so it relies on this test.
  if (survivor->Energy() < CostEnergy()) return Canvas().ShowTip2(kTooTired);
  PlayAudioEffect(kChooseSound);
  _chooseSurvivors.push_back(survivor);
  Camp().TanSuo().TanSuoPrepareSurvivorIds.push_back(survivor->Id());
  RefreshSurvivorList();
  RefreshChooseList();
}

// The argument must not refer to an element of _chooseSurvivors, because the first erase would
// shift or destroy it before its id is read. The click listener passes its own copy.
void TanSuoPlanModal::Unchoose(const SurvivorPtr& survivor) {
  std::erase(_chooseSurvivors, survivor);
  std::erase(Camp().TanSuo().TanSuoPrepareSurvivorIds, survivor->Id());
  RefreshSurvivorList();
  RefreshChooseList();
}

void TanSuoPlanModal::RefreshInfo() {
  const auto place = Camp().TanSuo().Place(_placeId);
  const bool visited = place && place->IsVisit;
  SetShown("Content/Place/No", !visited);
  SetShown("Content/Place/Image", visited);
  SetShown("Content/Reward/1", visited);
  SetShown("Content/Reward/2", visited);
  SetShown("Content/Reward/1No", !visited);
  SetShown("Content/Reward/2No", !visited);
  if (visited) {
    const cfg::TanSuo& row = place->Data();
    SetLabel("Content/Place/Value", TextId{row.Name});
    SetImage("Content/Place/Image/Icon", TableHelper::InventoryIcon(row.Icon));
    // The layout has two reward slots, and a row may list fewer or more; the slots are named from
    // 1, the rewards count from 0.
    for (size_t i = 0; i < 2 && i < row.Rewards.size(); ++i) {
      const std::string slot = "Content/Reward/" + std::to_string(i + 1);
      SetImage(slot + "/Icon", TableHelper::InventoryIcon(TanSuoRewards::Icon(row.Rewards[i])));
      SetLabel(slot + "/Name", TanSuoRewards::Name(row.Rewards[i]));
    }
  } else {
    SetLabel("Content/Place/Value", kUnknownPlace);
  }

  SetLabel("Content/Info1/Distance/Value", kDistances[static_cast<size_t>(Ring(_placeId))]);
  SetLabel("Content/Info2/BaoHuaJi/Value", Ring(_placeId) == 0 ? kNoParts : kMayFindParts);
  SetLabelArgs("Content/Info1/CostDay/Value", {CostDay()});
  SetLabelArgs("Content/Info2/CostEnergy/Value", {CostEnergy()});
  // Leaves before DeadRate, which cannot average an empty team.
  if (_chooseSurvivors.empty()) {
    SetLabel("Content/Info2/DeadProb/Value", kNoTeam);
    SetLabel("Content/Info1/AvgEnergy/Value", kNoTeam);
    return;
  }
  const float rate = DeadRate(true);
  const auto percent = static_cast<int>(std::floor(rate * 100));
  // The wording follows the exact rate, the number the one rounded down: 0.085 reads 8%, and a
  // rate of 0.005 reads 0% but still uses the risky text.
  SetLabel("Content/Info2/DeadProb/Value", {rate > 0 ? kRisky : kSafe, {fmt::format("{}%", percent)}});
  SetLabel("Content/Info1/AvgEnergy/Value", {kAverageEnergy, {AvgEnergy()}});
}

// The death-rate video: the next trip, wherever it goes, is safe.
void TanSuoPlanModal::OfferSafeTrip() {
  Canvas()
      .ShowDialog(kSafeTripOffer, kWatchVideo,
                  {this,
                   [this] {
                     SelAdShowModal::Show({this, &TanSuoPlanModal::OnSafeTripVideo});
                   }})
      .SetAdOk();
}

void TanSuoPlanModal::OnSafeTripVideo(bool watched) {
  if (!watched) return Canvas().ShowInfoTip(kAdFailedText, Self(), 0, 3);
  // Kept in the camp's TanSuoInst rather than in the dialog, so it survives closing and applies to
  // whichever place is chosen next. Depart clears it.
  Camp().TanSuo().IsDeadRateAdFinish = true;
  SetShown("Content/AdBtn", false);
  SetShown("Content/AdFinishBtn", true);
  // Redraws the figures too, which now show a rate of 0.
  RefreshSurvivorList();
}

void TanSuoPlanModal::Start() {
  if (_chooseSurvivors.empty()) return;
  // Each further expedition beside a running one costs a video.
  if (Camp().FindPropUse(kExpeditionUse) && !Camp().IsAdLookedTanSuo) {
    DialogAd::Show()
        .Set(kSecondTripOffer, {this,
                                [this] {
                                  Canvas().ShowTip2(kSecondTripAllowed);
                                  // The video only grants permission. Start has already returned,
                                  // so the player has to press OK again to leave.
                                  Camp().IsAdLookedTanSuo = true;
                                  Get<DisableView>("Content/OkBtn").Enable(true);
                                }})
        .HideTip();
    return;
  }
  Depart();
}

// Settles the whole trip at departure. The order matters: the rate is taken before energy is spent
// and before the video's protection is cleared, since both feed DeadRate.
void TanSuoPlanModal::Depart() {
  PlayAudioEffect(kStartSound);
  ++Stats().tanSuoCounter;
  // Permission is used up only if another trip is running. This must come before AddUsingProp
  // below, after which the new trip itself would be found.
  if (Camp().FindPropUse(kExpeditionUse)) Camp().IsAdLookedTanSuo = false;

  TanSuoInst& map = Camp().TanSuo();
  const float rate = DeadRate(true);
  const std::shared_ptr<TanSuoPlace> place = map.Place(_placeId);
  const int days = CostDay();
  const int cost = CostEnergy();
  place->RemainDay = days;

  // Everybody draws until the first failure; after it only the weary, whose energy is that before the trip.
  const int safeEnergy = Global(kExpeditionSafeEnergy);
  std::vector<std::string> failed;
  bool hasFailed = false;
  for (const SurvivorPtr& member : _chooseSurvivors) {
    member->WorkState = SurvivorWorkStateEnum::GO_OUT;
    member->WorkPlaceId = _placeId;
    // After the first failure, and supposing a safe energy of 50, a member with 60 is spared the
    // draw while one with 40 still takes it. The test for a rate above 0 is needed because a draw
    // of 0 would otherwise fail somebody on a safe trip.
    if (rate > 0 && (!hasFailed || member->Energy() < safeEnergy)) {
      const int r = Streams().TanSuoDead().Range(0, kDrawRange);
      // A rate of 0.25 fails on draws 0 to 25.
      if (rate * 100 >= static_cast<float>(r)) {
        failed.push_back(member->Id());
        hasFailed = true;
      }
    }
  }
  for (const SurvivorPtr& member : _chooseSurvivors) member->SetEnergy(member->Energy() - cost);

  // Each member has one chance of a find per day: 3 members for 2 days make 6 slots.
  const auto slots = static_cast<int>(_chooseSurvivors.size()) * place->RemainDay;
  const float findChance = Game().DifficultValue(kExpeditionFindChance);
  const float partChance = Global(kExpeditionPartChance);
  for (int slot = 0; slot < slots; ++slot) {
    const int missLimit = Global(kExpeditionMissLimit);
    // E counts misses in a row. Once it reaches the limit the draw is skipped and the slot is a
    // sure find: with a limit of 3, three misses make the fourth slot succeed. The count is held
    // by the map, so a streak carries over to the next trip.
    if (map.E != missLimit) {
      const int r = Streams().TanSuoReward().Range(0, kDrawRange);
      if (findChance * 100 < static_cast<float>(r)) {
        ++map.E;
        continue;
      }
    }
    map.E = 0;
    // The ring is tested first, so the near ring neither yields this part nor uses up a random
    // number for it.
    if (Ring(_placeId) > 0 &&
        partChance * 100 >= static_cast<float>(Streams().TanSuoReward().Range(0, kDrawRange))) {
      place->Rewards.emplace_back(InventoryItem::GetNewPropItem(kSignalBooster.Key()), 1);
    } else {
      place->GenReward();
    }
  }
  // The protection covers one departure and is spent here, even if the team would have had little
  // risk.
  map.IsDeadRateAdFinish = false;
  map.DeadSurvivorIds.clear();
  if (!Camp().HasLogInst(LogTypeEnum::FirstTanSuo)) Camp().AddLogInst(LogTypeEnum::FirstTanSuo);

  PropUseInst::Param trip;
  // Despite the field's name, this holds the number of the place; the members go into survivorIds.
  trip.survivorId = std::to_string(_placeId);
  for (const SurvivorPtr& member : _chooseSurvivors) trip.survivorIds.push_back(member->Id());
  // Only who failed is recorded here. The finish dialog reads the dead and the injured from two
  // other lists of the same record.
  trip.failSurvivorIds = failed;
  trip.deadRate = rate;
  trip.costEnergy = cost;
  trip.rewards = place->Rewards;
  Camp().AddUsingProp(kExpeditionUse, days, false, std::move(trip));
  // The record has its own copy of the rewards by now. Left in place, they would be added to those
  // of the next trip here.
  place->Rewards.clear();

  Game().NotifySurvivorChange();
  // Closing comes before the notice, because the map modal answers the notice by closing a modal
  // itself; this dialog has to be gone by then. The local shared pointer keeps the place valid for
  // the last call.
  Canvas().CloseModal();
  Game().NotifyTanSuoStart(*place);
}

}  // namespace velkaro
