/*
 * Draws a survivor's full sheet and leads from its buttons to the dialogs that act on them.
 * `SetData` is the single drawing path: it stores the survivor, fills the sections in a fixed
 * order and greys the actions last. Coming back on top runs it again, so changes made in a dialog
 * opened from here appear. Buttons registered through `AddGatedListener` test the survivor's state
 * at the moment of the click, then either show the reason or call the action. Actions that need a
 * building test that building themselves.
 */
#include "ui/widgets/survivors/survivor_det_modal.h"

#include <cmath>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "config/build_rows.h"
#include "config/global_keys.h"
#include "config/item_rows.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "night/survivors/survivor_skin.h"
#include "rules/game_utils.h"
#include "rules/my_helper.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"
#include "ui/buildings/remake/build_sheng_hua_remake_modal.h"
#include "ui/buildings/remake/build_weapon_remake_modal.h"
#include "ui/features/infection/gan_ran_show.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/states/disable_view.h"
#include "ui/framework/ui_geometry.h"
#include "ui/framework/views/health.h"
#include "ui/framework/views/tip_dialog3.h"
#include "ui/widgets/items/inventory_item_sur_use_modal.h"
#include "ui/widgets/items/status_info_modal.h"
#include "ui/widgets/items/survivor_equips_modal.h"
#include "ui/widgets/items/weapon_det_modal.h"
#include "ui/widgets/items/weapon_feature_modal.h"
#include "ui/widgets/survivors/energy_conts.h"
#include "ui/widgets/survivors/quzhu_confirm_modal.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

using WorkState = SurvivorWorkStateEnum;

// Why a survivor is not at hand, on the work line and in the tip that refuses an action.
struct Absence {
  WorkState state;
  TextId workLine;
  TextId busyTip;
};
// Searched by state for both the work line and the refusal tip. A state without a row gets
// `kOtherWorkLine` when away, but `CheckAndTipIsBusy` does not refuse it as busy, so a new state
// that must block actions needs a row here.
constexpr Absence kAbsences[] = {
    {WorkState::GO_OUT, TextId{"1624"}, TextId{"1614"}},
    {WorkState::RENTI_SHIYAN, TextId{"1543"}, TextId{"1551"}},
    {WorkState::PEIXUN, TextId{"2631"}, TextId{"2632"}},
    {WorkState::SHENGHUA, TextId{"2330"}, TextId{"2633"}},
    {WorkState::ZhiLiao, TextId{"2634"}, TextId{"2635"}},
    {WorkState::BUSY, TextId{"2722"}, TextId{"2723"}},
};
// Resting, or anything newer.
constexpr TextId kOtherWorkLine{"2330"};
constexpr TextId kDeadWorkLine{"2636"};
constexpr TextId kDeadTip{"2637"};
constexpr TextId kViewOnlyTip{"2639"};

constexpr TextId kGrowth{"1424"};
constexpr TextId kNoWeapon{"787"};
constexpr TextId kFeatureLine{"survivor_sheet.feature"};
constexpr TextId kMutationLevel{"2055"};
constexpr TextId kInTreatment{"2443"};
constexpr TextId kInSuppression{"2454"};
constexpr TextId kUntreated{"2427"};
constexpr Color kInTreatmentColor = Color::Rgb(0x72D547);
constexpr Color kInSuppressionColor = Color::Rgb(0x1EECE5);
constexpr Color kUntreatedColor = Color::Rgb(0xFFEF72);

constexpr TextId kAbilityHelp{"1422"};
constexpr TextId kBasicHelp{"1423"};
constexpr TextId kJuggernautCannotEquip{"1859"};
constexpr TextId kNoLab{"1849"};
constexpr TextId kLabOutOfOrder{"2725"};
constexpr TextId kLabAtWork{"2347"};
constexpr TextId kNoWorkshop{"1778"};
constexpr TextId kWorkshopOutOfOrder{"2726"};
constexpr TextId kWorkshopAtWork{"2727"};
constexpr TextId kNoInfirmary{"2440"};
constexpr TextId kInfirmaryName{"179"};
constexpr TextId kInfectionTitle{"2425"};
constexpr TextId kInfectionHelp{"2426"};
constexpr TextId kTired{"2040"};
constexpr TextId kRested{"2039"};
constexpr TextId kCanAdminister{"2041"};
constexpr TextId kTooTiredToAdminister{"2042"};
constexpr TextId kAdministers{"2238"};

constexpr AudioId kCloseSound{"56"};
constexpr AudioId kExpelSound{"55"};
constexpr AudioId kSuppliesSound{"57"};
constexpr AudioId kLabSound{"388"};
constexpr AudioId kEquipSound{"58"};
constexpr AudioId kWorkshopSound{"406"};
constexpr AudioId kWeaponSound{"60"};
constexpr AudioId kInfectionSound{"468"};
constexpr AudioId kSwitchSound{"331"};
constexpr AudioId kHelpCloseSound{"181"};
constexpr AudioId kInfectionCloseSound{"476"};

constexpr std::string_view kSupplyItem = "Prefabs/Game/Day/Survivor/SurvivorDetModal/StatusItem";
constexpr std::string_view kEquipBtn = "Content/WuqiInfo/EquipBtn";
constexpr std::string_view kFeatureBtn = "Content/WuqiInfo/FeatureBtn";
constexpr std::string_view kTreatmentBtn = "Content/GanRan/Status";
constexpr std::string_view kEnergyTip = "Content/EnergyTip";
// Each of these takes the role whose talent changes its value.
constexpr std::string_view kAbilityItems[] = {"Content/AttrInfo/NengLi/InfoItem1",
                                              "Content/AttrInfo/NengLi/InfoItem2",
                                              "Content/AttrInfo/NengLi/InfoItem3"};
// Indexed together with `kAbilityItems` and the cases in `ShowTalentTrigger`: 0 is attack, 1
// defense, 2 health. Reordering one means reordering all three.
constexpr RoleId kStatRoles[] = {kSoldierRole, kPoliceRole, kDoctorRole};

constexpr int kTipOffset = 100;
constexpr int kHelpOffset = 40;
constexpr Vec2 kGlyTipOffset{0, -130};
constexpr float kRoleIconSize = 30;
constexpr float kBuildIconSize = 62;
constexpr float kSupplyIconSize = 80;

// The infection bar fills in steps of 4 points, the first of them showing already at 0.
constexpr int kInfectionSteps = 25;
// 25 steps of 4 points cover 100; changing one constant alone would make the bar fill too early or
// too late.
constexpr int kPointsPerStep = 4;

std::string BuildName(BuildId id) { return Translate(TextId(Tables().TbBuild[id.Key()].Name)); }

// The fight's flag is not kept in a save, but the camp's list of the dead is.
bool IsFallen(const SurvivorInst& survivor) {
  const SurvivorList& dead = Camp().DeadSurvivors();
  // Compares addresses, so the entry must be the very same object as `survivor`; a copy with equal
  // values would not be found.
  return survivor.IsDead() || std::ranges::find(dead, &survivor, &SurvivorPtr::get) != dead.end();
}

// A missing building counts as not done, which lets callers dereference it after this test. Being
// out of order is not looked at here; callers that care test `status` separately.
bool IsStandingDone(const BuildPtr& build) { return build && !build->IsUnderConstruction(); }

}  // namespace

void SurvivorDetModal::Show(const std::shared_ptr<SurvivorInst>& survivor, bool hasInteractive) {
  Canvas().ShowModal<SurvivorDetModal>().SetData(survivor, hasInteractive);
}

void SurvivorDetModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddActionListeners();
  // The energy note goes at the next press, wherever it is.
  Pointer().OnAnyPress.Connect(this, [this](const Ref<Object>&) { SetShown(kEnergyTip, false); });
}

void SurvivorDetModal::OnActiveModal() {
  // Before the first `SetData` there is no survivor to draw, and the sections dereference
  // `_survivor` without a test.
  if (_survivor) SetData(_survivor, _hasInteractive);
}

// The order matters where steps touch the same control. `ShowAvailability` switches buttons by the
// survivor's whereabouts, `ShowWorkshopState` may then disable the feature button that
// `ShowWeapon` has shown, and `GreyAllActions` comes last so that nothing after it can turn an
// action on again or overwrite the tint and work line it sets.
void SurvivorDetModal::SetData(const std::shared_ptr<SurvivorInst>& survivor, bool hasInteractive) {
  _survivor = survivor;
  _hasInteractive = hasInteractive;
  ShowAvailability();
  ShowGly();
  // A fallen survivor gets no warning, even if `IsBinSi` still holds.
  const bool nearDeath = !IsFallen(*_survivor) && _survivor->IsBinSi();
  SetShown("Content/GanRan/Warning", nearDeath);
  SetShown("Content/Head/Warning", nearDeath);
  ShowHead();
  ShowAttributes();
  ShowOccupation();
  ShowSupplies();
  ShowWeapon();
  ShowMutation();
  ShowInfection();
  ShowWorkshopState();
  if (!_hasInteractive || IsFallen(*_survivor)) GreyAllActions();
}

// Only a survivor at home can be acted on. Controls are greyed, never hidden, so that they can say why.
void SurvivorDetModal::ShowAvailability() const {
  const bool atHome = _survivor->IsInHouse();
  for (const char* button : {"Content/StatusInfo/Button", "Content/NengliInfo/Button", "Content/quZhu"})
    SetInteractable(button, atHome);
  // Applies at home as well; `OpenEquips` gives the reason on a tap.
  if (_survivor->ShengHua().Is(MutationId::kJuggernaut)) SetInteractable(kEquipBtn, false);

  SetShown("Content/WorkTip", !atHome);
  if (atHome) return;
  SetInteractable(kEquipBtn, false);
  Get<DisableView>(kFeatureBtn).Disable();
  Get<DisableView>(kTreatmentBtn).Disable();
  const auto* absence = std::ranges::find(kAbsences, _survivor->WorkState, &Absence::state);
  SetLabel("Content/WorkTip", absence == std::end(kAbsences) ? kOtherWorkLine : absence->workLine);
}

void SurvivorDetModal::ShowGly() const {
  const BuildPtr post = _survivor->GlyBuild();
  SetShown("Content/Gly", post != nullptr);
  if (!post) return;
  auto& icon = Get<Image>("Content/Gly/Build/Icon");
  icon.SetPicture("BuildIcon/" + post->id);
  MyUtil::ImageFitParent(icon, kBuildIconSize);
  SetLabel("Content/Gly/Build/Tip", TextId(post->buildData().Name));
}

void SurvivorDetModal::ShowHead() const {
  SetLabel("Content/Head/Txt1", _survivor->NickNameLocalization());
  SetLabel("Content/Head/TopBg/Lv", _survivor->Level());
  // The health bar view serves as an experience bar here: current points against those for the
  // next level.
  Get<Health>("Content/Head/LvInfo/Process")
      .SetHealth(_survivor->Experience(), _survivor->GetNextExperience());
  Get<EnergyCont>("Content/Head/Energy").Set(*_survivor);
  SetSkin(Get<Skeleton>("Content/Head/Icon"), *_survivor);
}

void SurvivorDetModal::ShowAttributes() const {
  const SurvivorInst& survivor = *_survivor;
  SetLabel("Content/AttrInfo/NengLi/InfoItem1/Val1", RoundToInt(survivor.FinalAttack()));
  SetLabel("Content/AttrInfo/NengLi/InfoItem2/Val1", survivor.FinalDefense());
  SetLabel("Content/AttrInfo/NengLi/InfoItem3/Val1", survivor.FinalInitHealth());

  // A base of 12 with a growth of 3 gives 12 followed by brackets that hold the `kGrowth` text
  // filled with 3. Growth stays a separate figure and is not added to the base.
  const auto withGrowth = [](int base, int growth) {
    return fmt::format("{}({})", base, Translate(kGrowth, {growth}));
  };
  SetLabel("Content/AttrInfo/Basic/InfoItem1/Val1", withGrowth(survivor.Attack(), survivor.AttackGrowth));
  SetLabel("Content/AttrInfo/Basic/InfoItem2/Val1", withGrowth(survivor.Defense(), survivor.DefenseGrowth));
  SetLabel("Content/AttrInfo/Basic/InfoItem3/Val1", withGrowth(survivor.InitHealth(), survivor.HealthGrowth));

  // A row lights its mark when the camp's talent for the role at the same index is active; the
  // role of the survivor on the sheet plays no part.
  for (size_t stat = 0; stat < std::size(kAbilityItems); ++stat) {
    Child(kAbilityItems[stat])
        .Child("OccTrigger")
        .SetActive(Camp().OccupationTalent(kStatRoles[stat]).IsActive());
  }
}

void SurvivorDetModal::ShowOccupation() const {
  auto& icon = Get<Image>("Content/ZhiyeInfo/Icon");
  icon.SetPicture(GameUtils::RoleIcon(_survivor->RoleId().Key()));
  MyUtil::ImageFitParent(icon, kRoleIconSize);
  SetLabel("Content/ZhiyeInfo/Tit", TextId(_survivor->RoleCardData().name));
  SetLabel("Content/ZhiyeInfo/Level", fmt::format("Lv.{}", _survivor->FinalOccupationLevel()));

  const Talent talent = _survivor->Talent();
  SetLabel("Content/ZhiyeInfo/Desc/Viewport/Content", {talent.Desc(), talent.ParamShow()});
}

void SurvivorDetModal::ShowSupplies() const {
  Get<ListContext>("Content/StatusInfo/List/Viewport/Content")
      .Refresh(_survivor->SupplierEffects(), [this](const SupplierEffectPtr& effect, Object& item) {
        auto& icon = item.Get<Image>("Icon");
        icon.SetPicture(TableHelper::InventoryIcon(effect->SupplierData().Icon));
        MyUtil::ImageFitParent(icon, kSupplyIconSize);
        SetLabel(item.Child("Day"), effect->RemainNum());
        // The handler keeps its own copy of the pointer: `effect` is a reference parameter of this
        // row callback and must not be relied on when the tap comes later.
        AddEventListener(item).OnClick(
            this, [effect] { Canvas().ShowModal<StatusInfoModal>().SetStatus(*effect); });
      });
}

void SurvivorDetModal::ShowWeapon() const {
  const ItemPtr weapon = _survivor->Weapon();
  // All these parts go off first, so the early return below leaves nothing of an earlier weapon on
  // the sheet. The name is not among them because both paths set it.
  for (const char* part : {"JinZhanTip", "Icon", "Icon/LvBg", "FeatureBtn", "Feature"})
    Child("Content/WuqiInfo").Child(part).SetActive(false);
  if (!weapon) {
    SetLabel("Content/WuqiInfo/Name", kNoWeapon);
    return;
  }
  SetShown("Content/WuqiInfo/JinZhanTip", TableHelper::IsJinZhan(weapon->WeaponData()));
  SetShown("Content/WuqiInfo/Icon", true);
  auto& icon = Get<Image>("Content/WuqiInfo/Icon/Image");
  icon.SetPicture(TableHelper::InventoryIcon(weapon->Icon()));
  MyUtil::ImageFitParent(icon);
  SetShown("Content/WuqiInfo/Icon/LvBg", true);
  SetLabel("Content/WuqiInfo/Icon/LvBg/Lv", fmt::format("Lv.{}", weapon->Level));
  SetLabel("Content/WuqiInfo/Name", TextId(weapon->Name));

  // Button and feature exclude each other: without a feature there is the way to the workshop,
  // with one its text and picture. The feature's data is read only past the return below.
  SetShown(kFeatureBtn, !weapon->HasFeature());
  SetShown("Content/WuqiInfo/Feature", weapon->HasFeature());
  if (!weapon->HasFeature()) return;
  const cfg::WeaponFeature& feature = weapon->FeatureInst.Data();
  SetLabel("Content/WuqiInfo/Feature/Text",
           {kFeatureLine, {"", Translate(TextId(feature.Name)), weapon->FeatureInst.level}});
  SetImage("Content/WuqiInfo/Feature/Image", TableHelper::WeaponFeatureTypeSprite(feature));
}

void SurvivorDetModal::ShowMutation() const {
  // The title and the empty note swap places with the mutation's three fields. Both groups are set
  // each time, as a redraw uses the same controls.
  const bool mutated = _survivor->HasShengHua();
  SetShown("Content/NengliInfo/Tit", !mutated);
  SetShown("Content/NengliInfo/EmptyTip", !mutated);
  for (const char* part : {"Content/NengliInfo/Name", "Content/NengliInfo/Level", "Content/NengliInfo/Desc"})
    SetShown(part, mutated);
  if (!mutated) return;
  const ShengHuaInst& mutation = _survivor->ShengHua();
  SetLabel("Content/NengliInfo/Name", TextId(mutation.Data().Name));
  SetLabel("Content/NengliInfo/Level", {kMutationLevel, {mutation.level}});
  SetLabel("Content/NengliInfo/Desc/Viewport/Content",
           {TextId(mutation.Data().Desc), _survivor->ShengHuaDescParams()});
}

void SurvivorDetModal::ShowInfection() const {
  const float infection = _survivor->ganRanDu;
  SetLabel("Content/GanRan/Value/Text", MyUtil::ToPercentShow(infection));
  // Adding 4 before the whole-number division counts the step that has begun: 0 gives 4 / 4 = 1
  // step, 0.5 gives 54 / 4 = 13 and a fill of 0.52, 0.97 gives 101 / 4 = 25 and a full bar. At 1
  // it is 104 / 4 = 26, or 1.04, which the clamp brings back to 1.
  const int steps = FloorToInt(infection * 100 + static_cast<float>(kPointsPerStep)) / kPointsPerStep;
  Get<Image>("Content/GanRan/Progress")
      .SetFill(std::clamp(static_cast<float>(steps) / kInfectionSteps, 0.0f, 1.0f));

  auto& status = Get<Label>("Content/GanRan/Status/Text");
  bool showImage = false;
  // Current treatment wins over days of suppression left, so a survivor who has both reads as in
  // treatment. The picture can appear only in the last case, where the infection is compared with
  // 1, which is 100%.
  if (_survivor->WorkState == WorkState::ZhiLiao) {
    status.SetText(kInTreatment);
    status.SetColor(kInTreatmentColor);
  } else if (_survivor->zhiliaoRemainDay >= 1) {
    status.SetText(kInSuppression);
    status.SetColor(kInSuppressionColor);
  } else {
    status.SetText(kUntreated);
    status.SetColor(kUntreatedColor);
    showImage = MyHelper::IsGe(infection, 1);
  }
  SetShown("Content/GanRan/Status/Image", showImage);
}

void SurvivorDetModal::ShowWorkshopState() const {
  const BuildPtr workshop = Camp().WuQiBuild();
  // Looks at the workshop alone; whether the survivor is at home was settled earlier, and either
  // reason is enough to disable the button.
  if (!workshop || !workshop->IsUsable()) Get<DisableView>(kFeatureBtn).Disable();
}

// Serves two cases. A living survivor on a view-only sheet stops at the return below and keeps the
// work line they had, while a fallen one also gets the dead tint and a line that replaces whatever
// `ShowAvailability` wrote.
void SurvivorDetModal::GreyAllActions() const {
  for (const std::string_view part :
       {std::string_view("Content/WuqiInfo/Feature/Image"), kFeatureBtn, kTreatmentBtn})
    Get<DisableView>(part).Disable();
  for (const char* button : {"Content/WuqiInfo/EquipBtn", "Content/StatusInfo/Button",
                             "Content/NengliInfo/Button", "Content/quZhu"})
    SetInteractable(button, false);
  if (!IsFallen(*_survivor)) return;
  SetSkinDeadColor(Get<Skeleton>("Content/Head/Icon"));
  SetShown("Content/WorkTip", true);
  SetLabel("Content/WorkTip", kDeadWorkLine);
}

// Returns true when the action is refused, after showing why at `control`. The first reason that
// fits wins: dead, then away, then view-only. A survivor in `GO_OUT` on a view-only sheet
// therefore gets the tip of that state, and `kViewOnlyTip` remains for those with nothing else
// against them.
bool SurvivorDetModal::CheckAndTipIsBusy(const Object& control) const {
  TextId tip = kViewOnlyTip;
  if (IsFallen(*_survivor)) {
    tip = kDeadTip;
  } else if (const auto* absence = std::ranges::find(kAbsences, _survivor->WorkState, &Absence::state);
             absence != std::end(kAbsences)) {
    tip = absence->busyTip;
  } else if (_hasInteractive) {
    return false;
  }
  Canvas().ShowInfoTip(tip, control, kTipOffset);
  return true;
}

// --- The controls ---

void SurvivorDetModal::AddActionListeners() {
  AddGatedListener("Content/quZhu", kExpelSound, &SurvivorDetModal::Expel);
  AddGatedListener("Content/StatusInfo/Button", kSuppliesSound, &SurvivorDetModal::OpenSupplies);
  AddGatedListener("Content/NengliInfo/Button", kSuppliesSound, &SurvivorDetModal::OpenMutationLab);
  AddGatedListener(kEquipBtn, kEquipSound, &SurvivorDetModal::OpenEquips);
  // No sound is given here, because `OpenWorkshop` plays its own once the dialog can open.
  AddGatedListener(kFeatureBtn, {}, &SurvivorDetModal::OpenWorkshop);
  AddGatedListener("Content/WuqiInfo/Feature", {}, &SurvivorDetModal::OpenFeature);
  // Not gated, so the weapon can be looked at while the survivor is away, fallen or shown
  // view-only.
  AddEventListener("Content/WuqiInfo/Icon")
      .PlaySound(kWeaponSound)
      .OnClick(this, &SurvivorDetModal::OpenWeapon);
  AddEventListener("Content/WuqiInfo/JinZhanTip").OnClick(this, [] {
    Canvas().ShowModal<WeaponJinZhanTipModal>("Prefabs/Game/UIPanel/WeaponJinZhanTipModal");
  });
  // In treatment the survivor is away, but the treatment is still theirs to look at.
  AddEventListener(kTreatmentBtn).OnClick(this, &SurvivorDetModal::OpenInfirmary);
  AddEventListener("Content/GanRan/Value")
      .PlaySound(kInfectionSound)
      .OnClick(this, &SurvivorDetModal::ExplainInfection);
  AddEventListener("Content/Head/Energy").OnClick(this, &SurvivorDetModal::ExplainEnergy);
  AddEventListener("Content/Gly").OnClick(this, &SurvivorDetModal::ExplainGly);

  AddEventListener("Content/AttrInfo/NengLi/Help").OnClick(this, [](Object& help) {
    Canvas().ShowInfoTip(kAbilityHelp, help, kHelpOffset, 0, kHelpCloseSound);
  });
  AddEventListener("Content/AttrInfo/Basic/Help").OnClick(this, [](Object& help) {
    Canvas().ShowInfoTip(kBasicHelp, help, kHelpOffset, 0, kHelpCloseSound);
  });
  AddEventListener("Content/AttrInfo/NengLi/SwitchToBasic").PlaySound(kSwitchSound).OnClick(this, [this] {
    SwitchView(true);
  });
  AddEventListener("Content/AttrInfo/Basic/SwitchToNengLi").PlaySound(kSwitchSound).OnClick(this, [this] {
    SwitchView(false);
  });
  for (int stat = 0; stat < static_cast<int>(std::size(kAbilityItems)); ++stat) {
    // Captures `stat` by value, since the loop variable is gone by the time of a tap.
    AddEventListener(Child(kAbilityItems[stat]).Child("OccTrigger")).OnClick(this, [this, stat] {
      ShowTalentTrigger(stat);
    });
  }
  // The sheet starts on the ability page. `SetData` does not touch this choice, so a redraw keeps
  // the page the player switched to.
  SwitchView(false);
}

// Greyed, the button still answers, with the reason.
void SurvivorDetModal::AddGatedListener(std::string_view path, AudioId sound,
                                        void (SurvivorDetModal::*action)(Object&)) {
  UIEventListener& listener = AddEventListener(path).SetIgnoreButtonStatus();
  if (!sound.String().empty()) listener.PlaySound(sound);
  // The gate runs on the tap and does not trust what was drawn earlier, so it still holds if the
  // survivor has left or died since the last `SetData`.
  listener.OnClick(this, [this, action](Object& control) {
    if (!CheckAndTipIsBusy(control)) (this->*action)(control);
  });
}

void SurvivorDetModal::Expel(Object&) {
  // The confirmation closes itself first; this closes the sheet beneath it.
  Canvas().ShowModal<QuzhuConfirmModal>().SetData(_survivor, {this, [] { Canvas().CloseModal(); }});
}

void SurvivorDetModal::OpenSupplies(Object&) {
  Canvas().ShowModal<InventoryItemSurUseModal>().SetData(_survivor);
}

void SurvivorDetModal::OpenMutationLab(Object& button) {
  // Plays before the checks, so a refused tap is heard too; `OpenWorkshop` plays its sound only on
  // success.
  PlayAudioEffect(kLabSound);
  const BuildPtr lab = Camp().ShengHuaBuild();
  // This branch also catches a null `lab`, so it has to stay first: the others read its fields.
  if (!IsStandingDone(lab)) {
    Canvas().ShowInfoTip({kNoLab, {BuildName(kMutationLab)}}, button, kTipOffset);
  } else if (lab->status != BuildStatus::Normal) {
    Canvas().ShowInfoTip({kLabOutOfOrder, {BuildName(kMutationLab)}}, button, kTipOffset);
  } else if (lab->extFunData.isBuild) {
    Canvas().ShowInfoTip({kLabAtWork, {BuildName(kMutationLab)}}, button, kTipOffset);
  } else {
    BuildShengHuaRemakeModal::Show().Set(_survivor);
  }
}

void SurvivorDetModal::OpenEquips(Object& button) {
  // The greyed button still takes taps and the gate knows nothing of mutations, so the test from
  // `ShowAvailability` is repeated here.
  if (_survivor->ShengHua().Is(MutationId::kJuggernaut)) {
    Canvas().ShowInfoTip(kJuggernautCannotEquip, button, kTipOffset);
    return;
  }
  Canvas().ShowModal<SurvivorEquipsModal>().SetData(_survivor);
}

void SurvivorDetModal::OpenWorkshop(Object& button) {
  const BuildPtr workshop = Camp().WuQiBuild();
  if (!IsStandingDone(workshop)) {
    Canvas().ShowInfoTip({kNoWorkshop, {BuildName(kWeaponWorkshop)}}, button, kTipOffset);
  } else if (workshop->status != BuildStatus::Normal) {
    Canvas().ShowInfoTip({kWorkshopOutOfOrder, {BuildName(kWeaponWorkshop)}}, button, kTipOffset);
  } else if (workshop->extFunData.remainDay >= 1) {
    Canvas().ShowTip2({kWorkshopAtWork, {BuildName(kWeaponWorkshop)}});
  } else {
    PlayAudioEffect(kWorkshopSound);
    // `ShowWeapon` shows this button only for a weapon without a feature, so there is one to pass
    // on.
    BuildWeaponRemakeModal::Show().Set(_survivor->Weapon());
  }
}

void SurvivorDetModal::OpenFeature(Object&) {
  if (_survivor->HasWeapon()) Canvas().ShowModal<WeaponFeatureModal>().Set(_survivor->Weapon());
}

void SurvivorDetModal::OpenWeapon() const {
  if (_survivor->HasWeapon()) Canvas().ShowModal<WeaponDetModal>().SetFromSurvivor(*_survivor);
}

void SurvivorDetModal::OpenInfirmary(Object& button) {
  // `ZhiLiao` has a row in `kAbsences`, so the gate would turn away the very survivors whose
  // treatment is to be seen. They skip it whole; for the others it decides as usual.
  const bool inTreatment = _survivor->WorkState == WorkState::ZhiLiao;
  if (!inTreatment && CheckAndTipIsBusy(button)) return;
  // A missing or unfinished infirmary ends it for those in treatment too.
  if (!IsStandingDone(Camp().YiLiaoShiBuild())) {
    Canvas().ShowTip2({kNoInfirmary, {Translate(kInfirmaryName)}});
    return;
  }
  GanRanShow::OpenFor(_survivor);
}

void SurvivorDetModal::ExplainInfection() const {
  // Reads the rates from the global settings at each tap. The three results fill the help text's
  // places in the order given below, so that order must match the text.
  const auto percent = [](FloatKey key) { return MyUtil::ToPercentShow(Global(key)); };
  TipDialog3::Show()
      .SetTitle({kInfectionTitle, {MyUtil::ToPercentShow(_survivor->ganRanDu)}})
      .SetContent(
          {kInfectionHelp,
           {percent(kDailyInfection), percent(kKnockDownInfection), percent(kExpeditionInjuryInfection)}})
      .SetOkAudioId(kInfectionCloseSound);
}

void SurvivorDetModal::ExplainEnergy() const {
  const int energy = _survivor->Energy();
  SetShown(kEnergyTip, true);
  // Tiredness is the missing share of full energy: if full were 100, an energy of 70 would give 30
  // / 100 = 0.3. The cast comes before the division, which in whole numbers would drop to 0. At or
  // above full the else branch writes 0%, so the share is never negative.
  if (energy < SurvivorInst::kFullEnergy) {
    const float tiredness =
        static_cast<float>(SurvivorInst::kFullEnergy - energy) / SurvivorInst::kFullEnergy;
    SetLabel("Content/EnergyTip/Text1", {kTired, {MyUtil::ToPercentShow(tiredness)}});
  } else {
    SetLabel("Content/EnergyTip/Text1", {kRested, {"0%"}});
  }
  SetLabel("Content/EnergyTip/Text2",
           energy < Global(kAdministratorEnergyCost) ? kTooTiredToAdminister : kCanAdminister);
}

void SurvivorDetModal::ExplainGly(const Object& control) const {
  // Asked again at the tap, as the post may have ended since the mark was drawn.
  const BuildPtr post = _survivor->GlyBuild();
  if (!post) return;
  const UiText tip(kAdministers,
                   {_survivor->NickNameLocalization(), Translate(TextId(post->buildData().Name))});
  Canvas().ShowTip(
      UITipParam(tip).SetWorldPos().SetPos(MyHelper::BottomPos(control)).SetOffset(kGlyTipOffset));
}

void SurvivorDetModal::SwitchView(bool toBasic) const {
  SetShown("Content/AttrInfo/Basic", toBasic);
  SetShown("Content/AttrInfo/NengLi", !toBasic);
}

// The values without the camp's talent and with it.
void SurvivorDetModal::ShowTalentTrigger(int stat) const {
  // The getters below each hold this copy, so they keep the survivor alive and stay on this one
  // even if the sheet is given another or closes while the talent dialog is up.
  const std::shared_ptr<SurvivorInst> survivor = _survivor;
  using Getter = TalnetTriggerModal::ValueGetter;
  const auto pair = [&]() -> std::pair<Getter, Getter> {
    // `default` stands for index 2, the health row; a fourth entry in the tables would fall into
    // it unnoticed.
    switch (stat) {
      case 0:
        return {[survivor] { return std::to_string(CeilToInt(survivor->FinalAttack(false))); },
                [survivor] { return std::to_string(CeilToInt(survivor->FinalAttack())); }};
      case 1:
        return {[survivor] { return std::to_string(survivor->FinalDefense(false)); },
                [survivor] { return std::to_string(survivor->FinalDefense()); }};
      default:
        return {[survivor] { return std::to_string(survivor->FinalInitHealth(false)); },
                [survivor] { return std::to_string(survivor->FinalInitHealth()); }};
    }
  }();
  TalnetTriggerModal::Show(kStatRoles[stat], pair.first, pair.second);
}

}  // namespace velkaro
