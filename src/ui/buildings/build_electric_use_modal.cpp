/*
 * Trades stored electricity for days of a building's pending work. Open turns the player away when
 * less than one unit is in store; otherwise Set fills the dialog for one building and one kind of
 * work, and the number picker records how much to spend. Confirm takes that from the store and
 * from the count of days that Days picks out, and calls Complete if none remain. The kind of work
 * steers everything: the texts, the counter, the name in the tips and the way the work ends.
 */
#include "ui/buildings/build_electric_use_modal.h"

#include <array>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/build_rows.h"
#include "rules/my_helper.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/add_reduce_num_view.h"

namespace velkaro {
namespace {

constexpr TextId kNoElectricity{"2280"};
constexpr AudioId kOpenSound{"497"};
constexpr AudioId kConfirmSound{"500"};
constexpr AudioId kCancelSound{"2000013"};

// What the dialog says for each kind of work: its title, and the tips for work that goes on and work done.
struct KindTexts {
  TextId title;
  TextId going;
  TextId done;
};

// The rows stand in the order of ElectricUseType, whose value is the index: Farmer is 3 and takes
// the fourth row, with title 2295. A new kind needs its row at the same place.
constexpr std::array<KindTexts, 10> kTexts{{
    {TextId{"2289"}, TextId{"2290"}, TextId{"2291"}},
    {TextId{"2281"}, TextId{"2285"}, TextId{"2286"}},
    {TextId{"2292"}, TextId{"2293"}, TextId{"2294"}},
    {TextId{"2295"}, TextId{"2296"}, TextId{"2297"}},
    {TextId{"2701"}, TextId{"2710"}, TextId{"2711"}},
    {TextId{"2702"}, TextId{"2712"}, TextId{"2713"}},
    {TextId{"2703"}, TextId{"2714"}, TextId{"2715"}},
    {TextId{"2698"}, TextId{"2704"}, TextId{"2705"}},
    {TextId{"2699"}, TextId{"2706"}, TextId{"2707"}},
    {TextId{"2700"}, TextId{"2708"}, TextId{"2709"}},
}};

const KindTexts& TextsOf(ElectricUseType type) { return kTexts.at(static_cast<size_t>(type)); }

bool IsLabJob(ElectricUseType type) {
  return type == ElectricUseType::ShengHua || type == ElectricUseType::ShengHuaLevelUp ||
         type == ElectricUseType::ShengHuaRemove;
}

bool IsWorkshopJob(ElectricUseType type) {
  return type == ElectricUseType::Weapon || type == ElectricUseType::WeaponLevelUp ||
         type == ElectricUseType::WeaponDuanZao;
}

// The titles of these name no building: only the days.
bool NamesOnlyDays(ElectricUseType type) {
  return type == ElectricUseType::Farmer || IsLabJob(type) || IsWorkshopJob(type);
}

}  // namespace

void BuildElectricUseModal::Open(const BuildPtr& build, ElectricUseType type, const Object* control) {
  // This also makes sure that the picker in Set has at least one unit to offer.
  if (!MyHelper::IsGe(Camp().Electric(), 1)) {
    if (control) {
      Canvas().ShowTipAt(kNoElectricity, *control, Vec2(0));
    } else {
      Canvas().ShowTip2(kNoElectricity);
    }
    return;
  }
  PlayAudioEffect(kOpenSound);
  Canvas().ShowModal<BuildElectricUseModal>().Set(build, type);
}

void BuildElectricUseModal::OnCreate() {
  AddEventListener("Content/OkBtn").PlaySound(kConfirmSound).OnClick(this, &BuildElectricUseModal::Confirm);
  AddCloseListener("Content/CancelBtn", kCancelSound);
}

void BuildElectricUseModal::Set(BuildPtr build, ElectricUseType type) {
  // Both fields must be set before Days is called, for it reads them.
  _build = std::move(build);
  _type = type;

  const int days = Days();
  const std::string name = Translate(TextId{_build->buildData().Name});
  FormatArgs titleArgs{days};
  // A title that names the building takes its name first and the days second; the others take the
  // days alone.
  if (!NamesOnlyDays(type)) titleArgs.insert(titleArgs.begin(), name);
  SetLabel("Content/Title", {TextsOf(type).title, std::move(titleArgs)});

  // The smaller of the two caps the choice, so neither the store nor the count of days can fall
  // below zero. With 5 units and 3 days the most is 3; with 2 units and 3 days it is 2.
  const int most = std::min(MyHelper::ToInt(Camp().Electric()), days);
  // _useElectric is set only in this callback, and Confirm spends whatever it last stored.
  Get<AddReduceNumView>("Content/Num").Set(1, most, 1, {this, [this](int chosen) {
                                                          _useElectric = chosen;
                                                          SetLabelArgs("Content/Tip2", {chosen});
                                                          SetLabel("Content/OkBtn/Electric/Value", chosen);
                                                        }});
}

// Returns a reference into the building, so that Confirm shortens the work itself and not a copy.
// The farm, the lab and the workshop share the counter of the project's job.
int& BuildElectricUseModal::Days() const {
  switch (_type) {
    case ElectricUseType::Build: return _build->buildRemainDay;
    case ElectricUseType::LevelUp: return _build->levelUpRemainDay;
    case ElectricUseType::Repair: return _build->repairRemainDay;
    default: return _build->extFunData.remainDay;
  }
}

void BuildElectricUseModal::Confirm() {
  // The subject is checked before anything is taken. When the check fails, the dialog still closes
  // and the change is still announced, since the job has been dropped.
  if (CheckSubject()) {
    Camp().SetElectric(Camp().Electric() - static_cast<float>(_useElectric));
    int& days = Days();
    days -= _useElectric;
    const int spent = _useElectric;
    const KindTexts& texts = TextsOf(_type);
    const FormatArg what = Subject();
    if (days > 0) {
      // The order of the arguments must follow each text. Spending 2 of 5 days gives 2, 2, 3 for
      // the farm; 2, 3, the name, 3 for the lab and the workshop; and 2, 2, the name, 3 for the
      // rest.
      if (_type == ElectricUseType::Farmer) {
        Canvas().ShowTip2({texts.going, {spent, spent, days}});
      } else if (NamesOnlyDays(_type)) {
        Canvas().ShowTip2({texts.going, {spent, days, what, days}});
      } else {
        Canvas().ShowTip2({texts.going, {spent, spent, what, days}});
      }
    } else {
      // The tip names the subject before the job sends it home; an upgrade's tip follows the new level.
      if (_type == ElectricUseType::LevelUp) Complete();
      Canvas().ShowTip2({texts.done, {spent, spent, what}});
      if (_type != ElectricUseType::LevelUp) Complete();
    }
  }
  Canvas().CloseModal();
  Game().NotifyBuildChange();
}

// A subject who died while the lab stood fallen or under repair leaves a job behind, which the night drops
// without finishing. So does this, and nothing is spent on it.
bool BuildElectricUseModal::CheckSubject() const {
  // Only lab jobs have a subject, so every other kind passes at once.
  if (!IsLabJob(_type) || Camp().FindSurvivor(_build->extFunData.survivorId)) return true;
  _build->extFunData.isBuild = false;
  return false;
}

FormatArg BuildElectricUseModal::Subject() const {
  // The survivor is used without a test, so CheckSubject must have returned true first, as it has
  // in Confirm.
  if (IsLabJob(_type)) return Camp().FindSurvivor(_build->extFunData.survivorId)->NickNameLocalization();
  if (!IsWorkshopJob(_type)) return Translate(TextId{_build->buildData().Name});
  const ItemPtr& weapon = _build->extFunData.weapon;
  // A job without a weapon gives an empty name in place of a failure.
  return IsItem(weapon) ? Translate(TextId{weapon->Name}) : std::string();
}

void BuildElectricUseModal::Complete() const {
  switch (_type) {
    case ElectricUseType::Build: _build->isBuildFinishTip = true; return;
    case ElectricUseType::LevelUp:
      _build->isBuildFinishTip = true;
      // The camp raises the level by kind; the instance is not changed directly here.
      Camp().LevelUpBuild(_build->Kind());
      return;
    case ElectricUseType::Repair:
      _build->status = BuildStatus::Normal;
      _build->isRepairFinishTip = true;
      return;
    // The crop stays in the ground at 0 days, to be collected from the building's sheet.
    case ElectricUseType::Farmer: return;
    case ElectricUseType::ShengHua:
    case ElectricUseType::ShengHuaLevelUp:
    case ElectricUseType::ShengHuaRemove: _build->ShengHuaFinish(); return;
    case ElectricUseType::Weapon:
    case ElectricUseType::WeaponLevelUp:
    case ElectricUseType::WeaponDuanZao: _build->WeaponFeatureFinish(); return;
  }
}

}  // namespace velkaro
