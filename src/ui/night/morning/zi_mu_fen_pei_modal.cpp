/*
 * Hands out the day's food and water. Propose gives one portion of each to the survivors who take
 * part, highest level first, while stock lasts; taps on a row then change the number through
 * SwitchNum. The portions are kept in _food and _water, and Refresh redraws rows and totals from
 * them, with a forecast of energy and infection. Survivors and stock stay as they are until
 * Confirm, which applies the same forecast figures, takes the portions out of the warehouse and
 * notifies the rest of the game. A second modal explains the rules.
 */
#include "ui/night/morning/zi_mu_fen_pei_modal.h"

#include <algorithm>
#include <array>

#include "app/audio_manager.h"
#include "app/event_center.h"
#include "app/persistent_data.h"
#include "app/rich_text.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/label.h"
#include "night/survivors/survivor_skin.h"
#include "rules/my_util.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/hints.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/ZiMuFenPeiModal";

constexpr TextId kShortOfFood{"2492"};
constexpr TextId kShortOfWater{"2493"};
constexpr TextId kShortOfBoth{"2494"};
constexpr TextId kNothingLeft{"2504"};
constexpr TextId kNoSecondHelping{"2505"};
constexpr TextId kServed{"2507"};
constexpr AudioId kHelpSound{"468"};
constexpr AudioId kConfirmSound{"512"};
constexpr AudioId kMoreSound{"513"};
constexpr AudioId kTakeBackSound{"514"};

constexpr std::string_view kStockColor = "#64E05E";
constexpr std::string_view kServedColor = "#E4B839";
constexpr Color kBetterColor = Color::Rgb(0x71EE33);
constexpr Color kWorseColor = Color::Rgb(0xF03E3E);
constexpr Color kUnchangedColor = Color::Rgb(0xD5D1C3);

// By the number of portions.
constexpr int kMostPortions = 2;
// These arrays are indexed by the portions given, 0 to kMostPortions, so a higher limit needs
// another entry in each.
constexpr std::array kGauges{"Red", "Yellow", "Green"};
constexpr std::array kFoodEnergy{kNoFoodEnergy, kOneFoodEnergy, kDoubleFoodEnergy};
constexpr std::array kWaterEnergy{kNoWaterEnergy, kOneWaterEnergy, kDoubleWaterEnergy};
constexpr std::array kFoodInfection{kNoFoodInfection, kOneFoodInfection, kDoubleFoodInfection};
constexpr std::array kWaterInfection{kNoWaterInfection, kOneWaterInfection, kDoubleWaterInfection};

void ShowPortions(const Object& button, int portions) {
  BaseUi::SetLabel(button.Child("Num"), portions);
  for (int gauge = 0; gauge <= kMostPortions; ++gauge)
    button.Child(kGauges[gauge]).SetActive(gauge == portions);
}

void ShowForecast(const Object& forecast, const UiText& now, const UiText& then, float change,
                  bool riseIsGood) {
  BaseUi::SetLabel(forecast.Child("Value1"), now);
  BaseUi::SetLabel(forecast.Child("Value2"), then);
  forecast.Child("Up").SetActive(change > 0);
  forecast.Child("Down").SetActive(change < 0);
  forecast.Child("Equal").SetActive(change == 0);
  // A rise is good for energy and bad for infection. When infection goes from 10% to 8%, change >
  // 0 is false and so is riseIsGood; they are equal, so it gets the better colour.
  const Color changed = (change > 0) == riseIsGood ? kBetterColor : kWorseColor;
  forecast.Get<Label>("Value2").SetColor(change == 0 ? kUnchangedColor : changed);
}

// What a building's administrator adds for good to everybody who gets a portion from it.
int WithBonusOf(const BuildPtr& build, int value) {
  if (!build || !build->HasGly()) return value;
  // Added in 64 bits, so a value near the top of int can't overflow before it is brought back into
  // range.
  return SaturateToInt(int64_t{value} + ParseInt(build->GlyData().Param0));
}

std::string Percent(FloatKey key) { return MyUtil::ToPercentShow(Global(key)); }

}  // namespace

int ZiMuFenPeiModal::Portions::Of(const SurvivorInst& survivor) const {
  const auto found = bySurvivorId.find(survivor.Id());
  return found == bySurvivorId.end() ? 0 : found->second;
}

int ZiMuFenPeiModal::Portions::Total() const {
  int total = 0;
  for (const auto& [id, portions] : bySurvivorId) total += portions;
  return total;
}

int ZiMuFenPeiModal::Portions::Stock() const { return Camp().Warehouse().findNumByIdVal(itemId); }

bool ZiMuFenPeiModal::Portions::ServeAll(const SurvivorList& survivors) {
  for (const SurvivorPtr& survivor : survivors) {
    // Stops at the first survivor for whom nothing is spare; those before keep their portion,
    // which is why the order of the list matters.
    if (!HasSpare()) return false;
    bySurvivorId[survivor->Id()] = 1;
  }
  return true;
}

SurvivorList ZiMuFenPeiModal::FenPeiSurvivors() {
  SurvivorList survivors = Camp().Survivors();
  // Those who are out, or marked to miss this round, get no row, no portion and no effect from
  // Confirm.
  std::erase_if(survivors,
                [](const SurvivorPtr& each) { return each->IsGoOut() || each->isIgnoreNextFenPei; });
  // When stock is short the highest levels are served first. The stable sort keeps the camp's
  // order among equals, so rows of one level don't swap places between refreshes.
  std::ranges::stable_sort(survivors, std::greater{}, &SurvivorInst::Level);
  return survivors;
}

int ZiMuFenPeiModal::FenPeiTargetEnergy(const SurvivorInst& survivor) const {
  const int change = Global(kFoodEnergy[_food.Of(survivor)]) + Global(kWaterEnergy[_water.Of(survivor)]);
  // Kept between 0 and full: energy 40 with changes of -30 and -20 comes to -10 and ends as 0.
  return std::clamp(survivor.Energy() + change, 0, SurvivorInst::kFullEnergy);
}

float ZiMuFenPeiModal::FenPeiTargetGanRan(const SurvivorInst& survivor) const {
  const float fed = survivor.ganRanDu + Global(kFoodInfection[_food.Of(survivor)]);
  return std::max(0.0f, fed + Global(kWaterInfection[_water.Of(survivor)]));
}

void ZiMuFenPeiModal::OnCreate() {
  AddEventListener("Content/Tip/Image").PlaySound(kHelpSound).OnClick(this, [] {
    Canvas().ShowModal<ZiMuHelpModal>();
  });
  AddEventListener("Content/OkBtn").PlaySound(kConfirmSound).OnClick(this, &ZiMuFenPeiModal::Confirm);
}

void ZiMuFenPeiModal::RasteriseAhead() {
  Canvas().RasteriseAhead(kTemplate, [](Object& modal) {
    // Fills the modal as OnStart would, but drops the shortage message, since no tip belongs to a
    // picture prepared in advance.
    ZiMuFenPeiModal& rations = modal.Get<ZiMuFenPeiModal>();
    (void)rations.Propose();
    rations.Refresh();
  });
}

void ZiMuFenPeiModal::OnStart() {
  OfferHint(Child("Content/Guide"), SK_GuideFenPei);
  // The hint on the confirm button is timed only for a player who hasn't completed it yet; Confirm
  // finishes it.
  if (!PersistentData::GetBool(SK_GuideFenPeiOk))
    _confirmHint.Start(GlobalSeconds(kRationsHintDelay), {this, &ZiMuFenPeiModal::GuideOK});

  const std::optional<TextId> shortage = Propose();
  Refresh();
  if (shortage) Canvas().ShowTip2(*shortage);
}

std::optional<TextId> ZiMuFenPeiModal::Propose() {
  SetLabelArgs("Content/Day", {Camp().Day()});
  SetLabelArgs("Content/Food", {WrapColor(std::to_string(_food.Stock()), kStockColor)});
  SetLabelArgs("Content/Water", {WrapColor(std::to_string(_water.Stock()), kStockColor)});
  const SurvivorList survivors = FenPeiSurvivors();
  // Both are served before either result is tested, so a shortage of food doesn't leave the water
  // undistributed.
  const bool enoughFood = _food.ServeAll(survivors);
  const bool enoughWater = _water.ServeAll(survivors);
  if (!enoughFood) return enoughWater ? kShortOfFood : kShortOfBoth;
  if (!enoughWater) return kShortOfWater;
  return std::nullopt;
}

void ZiMuFenPeiModal::Refresh() {
  SetLabelArgs("Content/FoodFenPei", {WrapColor(std::to_string(FenPeiFoodNum()), kServedColor)});
  SetLabelArgs("Content/WaterFenPei", {WrapColor(std::to_string(FenPeiWaterNum()), kServedColor)});
  Get<ListContext>("Content/List/Viewport/Content")
      .RefreshExist(FenPeiSurvivors(), std::bind_front(&ZiMuFenPeiModal::BindRow, this),
                    [](const SurvivorPtr& survivor) { return survivor->Id(); });
}

void ZiMuFenPeiModal::BindRow(const SurvivorPtr& survivor, Object& row, bool isNew) {
  SetSkin(row.Get<Skeleton>("Mask/Icon"), *survivor);
  SetLabel(row.Child("Name"), survivor->NickNameLocalization());
  SetLabel(row.Child("Level"), fmt::format("Lv.{}", survivor->Level()));
  ShowPortions(row.Child("Food"), _food.Of(*survivor));
  ShowPortions(row.Child("Water"), _water.Of(*survivor));

  const int energy = FenPeiTargetEnergy(*survivor);
  ShowForecast(row.Child("Energy"), survivor->Energy(), energy,
               static_cast<float>(energy - survivor->Energy()),
               /*riseIsGood=*/true);
  const float infection = FenPeiTargetGanRan(*survivor);
  ShowForecast(row.Child("GanRan"), MyUtil::ToPercentShow(survivor->ganRanDu),
               MyUtil::ToPercentShow(infection), infection - survivor->ganRanDu, /*riseIsGood=*/false);

  // A reused row already has its listeners. Adding them again would make one tap count twice.
  if (!isNew) return;
  AddEventListener(row.Child("Food")).OnClick(this, [this, survivor] { SwitchNum(*survivor, _food); });
  AddEventListener(row.Child("Water")).OnClick(this, [this, survivor] { SwitchNum(*survivor, _water); });
  AddEventListener(row.Child("Mask")).OnClick(this, [survivor] { SurvivorDetModal::Show(survivor, false); });
}

// One portion more, or back to none when no more can be given.
void ZiMuFenPeiModal::SwitchNum(const SurvivorInst& survivor, Portions& portions) {
  if (_confirmHint.IsPending()) GuideOK();
  GuideFinish();

  const int given = portions.Of(survivor);
  // With nothing spare, a survivor with no portion stays as is, while one who has a portion gets
  // the tip and then goes back to 0.
  if (given < kMostPortions && !portions.HasSpare()) {
    Canvas().ShowTip2(given == 0 ? kNothingLeft : kNoSecondHelping);
    if (given == 0) return;
  }
  // While there is enough to spare, taps take the number through 0, 1, 2 and back to 0.
  const bool getsMore = given < kMostPortions && portions.HasSpare();
  portions.bySurvivorId[survivor.Id()] = getsMore ? given + 1 : 0;
  PlayAudioEffect(getsMore ? kMoreSound : kTakeBackSound);
  Refresh();
}

void ZiMuFenPeiModal::Feed(SurvivorInst& survivor) const {
  // The targets are worked out from the current values, so a second call would apply the meal
  // twice.
  survivor.SetEnergy(FenPeiTargetEnergy(survivor));
  survivor.ganRanDu = FenPeiTargetGanRan(survivor);
  // The bonus depends on having a portion at all: two give no more than one. It is written into
  // the survivor's own defence and attack, so it builds up from one meal to the next.
  if (_food.Of(survivor) > 0) survivor.SetDefense(WithBonusOf(Camp().FarmerBuild(), survivor.Defense()));
  if (_water.Of(survivor) > 0) survivor.SetAttack(WithBonusOf(Camp().WaterBuild(), survivor.Attack()));
}

void ZiMuFenPeiModal::Confirm() {
  GuideFinish();
  FinishHint(Child("Content/GuideOk"), SK_GuideFenPeiOk);

  for (const SurvivorPtr& survivor : FenPeiSurvivors()) Feed(*survivor);
  for (const Portions* good : {&_food, &_water}) Camp().Warehouse().ReduceItem(good->itemId, good->Total());
  Canvas().CloseModal();
  Canvas().ShowTip2(kServed);

  // Comes after energy, infection and stock have changed, so listeners find the new values.
  Game().NotifySurvivorChange();
  Events().PlayerLevelUp.Raise();
  Events().ReportClose.Raise();
  // Cleared last and for the whole camp: FenPeiSurvivors above still needed the marks, and a mark
  // is meant to cost one round.
  for (const SurvivorPtr& survivor : Camp().Survivors()) survivor->isIgnoreNextFenPei = false;
}

void ZiMuFenPeiModal::GuideFinish() const { FinishHint(Child("Content/Guide"), SK_GuideFenPei); }

void ZiMuFenPeiModal::GuideOK() {
  _confirmHint.Cancel();
  SetShown("Content/GuideOk", true);
}

void ZiMuHelpModal::OnCreate() {
  AddCloseListener("Content/Close");
  const Object& tips = Child("Content/List/Viewport/Content");
  // The figures come from the same global keys as the forecast, so the help follows the
  // configuration. Tip1 is for no portion, Tip3 for two.
  SetLabelArgs(tips.Child("TipFood/Tip1"), {GlobalText(kNoFoodEnergy), Percent(kNoFoodInfection)});
  SetLabelArgs(tips.Child("TipFood/Tip3"), {GlobalText(kDoubleFoodEnergy), Percent(kDoubleFoodInfection)});
  SetLabelArgs(tips.Child("TipWater/Tip1"), {GlobalText(kNoWaterEnergy), Percent(kNoWaterInfection)});
  SetLabelArgs(tips.Child("TipWater/Tip3"), {Percent(kDoubleWaterInfection)});
}

}  // namespace velkaro
