/*
 * Draws the run setup as a set of boxes and opens the dialogs in which each choice is changed. The
 * choices live in the shared `RunSetup()`, which other dialogs write too, so this panel keeps no
 * copy and redraws the boxes from it in `Refresh`. A redraw first drops choices that are no longer
 * allowed, and the boxes are then filled from what is left. The chosen rules are read from the
 * saved stats in `OnStart` and written back in `StartRun`, just before the game scene loads.
 */
#include "entry/setup/fa_zhe_config_modal.h"

#include "app/audio_manager.h"
#include "app/preference_keys.h"
#include "app/scenes.h"
#include "app/translation.h"
#include "camp/builds/build_inst.h"
#include "camp/items/inventory_item.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "camp/traits/talent.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/ui/image.h"
#include "entry/setup/fa_zhe_config_open_modal.h"
#include "entry/setup/fa_zhe_list_modal.h"
#include "entry/setup/fa_zhe_list_view.h"
#include "entry/setup/start_building_modals.h"
#include "entry/setup/start_choice_modals.h"
#include "entry/setup/start_item_modals.h"
#include "rules/game_utils.h"
#include "rules/run_rules.h"
#include "rules/table_helper.h"
#include "ui/day/guide/auto_guide_views.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog_ad.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/ui_geometry.h"
#include "ui/widgets/hints.h"

namespace velkaro {
namespace {

constexpr TextId kNeedsRule{"2126"};
constexpr TextId kBuildingRuleName{"2127"};
constexpr TextId kItemsRuleName{"2129"};
constexpr TextId kForbiddenRuleName{"2131"};
constexpr TextId kVideoOffer{"2747"};
constexpr TextId kRulesCount{"2749"};

constexpr AudioId kBackSound{"458"};
constexpr AudioId kEditSound{"459"};
constexpr AudioId kStartSound{"460"};
constexpr AudioId kRuleSound{"461"};
constexpr AudioId kButtonSound{"468"};

constexpr float kRoleIconSide = 50;
constexpr float kWeaponIconSide = 80;

// On mobile the rules of the last run are held back until `RewardVideo` has set the flag. On other
// platforms this is false whatever the flag says.
bool RulesAwaitVideo() { return GameUtils::IsMobile() && !Stats().IsFaZheAdLooked; }

std::string LevelText(int level) { return fmt::format("Lv.{}", level); }

// Changes `RunSetup()` itself, so it has to run before the boxes are drawn. Role and weapon fall
// back to a default, while the building and the items may end up empty. What is cleared here does
// not return when its rule is turned on again: three start items picked under the rule are gone
// after one redraw without it.
void DropWhatIsNotAllowed() {
  CardListManage& setup = RunSetup();
  if (!setup.IsRoleUnlock(setup.StartRoleId)) setup.StartRoleId = kFarmerRole.String();
  if (!setup.IsWeaponUnlock(setup.StartWeaponId)) setup.StartWeaponId = kNailBat.String();
  if (!setup.IsFaZheOpen(RuleId::kStartBuilding)) {
    // Building and plot are cleared together, since a plot means nothing without its building.
    // Plot 0 stands for none picked.
    setup.StartBuildId.clear();
    setup.StartBuildPos = 0;
  }
  if (!setup.IsFaZheOpen(RuleId::kStartItems)) setup.StartInventorys.clear();
  if (!setup.IsFaZheOpen(RuleId::kForbiddenItems)) setup.ForbidInventorys.clear();
}

// Shows either what a box holds or its note that there is nothing, and tells which.
bool ShowContents(const Object& box, std::string_view contents, bool hasAny) {
  // Both children are set on each call, so exactly one of them is switched on. Callers return on
  // false and leave the hidden contents with their former texts.
  box.Child(contents).SetActive(hasAny);
  box.Child("Empty").SetActive(!hasAny);
  return hasAny;
}

void ShowIcon(Image& icon, std::string_view picture, float side) {
  icon.SetPicture(picture);
  MyUtil::ImageFitParent(icon, side);
}

}  // namespace

void FaZheConfigModal::OnCreate() {
  AddEventListener("Back").PlaySound(kBackSound).OnClick(this, [] { Canvas().ClosePanel(); });
  AddEventListener("OkBtn").PlaySound(kStartSound).OnClick(this, &FaZheConfigModal::StartRun);
  AddEventListener("List/FaZhe/Ad/LookBtn").OnClick(this, &FaZheConfigModal::OfferVideo);
  // The arrows for rules, role and weapon open their dialog unconditionally. Those for the
  // building and the two item boxes go through `BindRuleArrow`, since their choices exist only
  // under a rule.
  AddEventListener("List/FaZhe/Arrow").PlaySound(kEditSound).OnClick(this, [] {
    Canvas().ShowModal(FaZheListModal::kTemplate);
  });
  AddEventListener("List/Occ/Arrow").PlaySound(kEditSound).OnClick(this, [] {
    Canvas().ShowModal("Prefabs/Game/UIPanel/FaZheConfigOccModal");
  });
  AddEventListener("List/Weapon/Arrow").PlaySound(kEditSound).OnClick(this, [] {
    Canvas().ShowModal("Prefabs/Game/UIPanel/FaZheConfigWeaponModal");
  });
  AddEventListener("List/Occ").OnClick(this, [] {
    Canvas()
        .ShowModal<FaZheConfigOccDetailModal>(FaZheConfigOccDetailModal::kTemplate)
        .Set(RunSetup().StartRoleId);
  });
  AddEventListener("List/Weapon").OnClick(this, [] {
    Canvas()
        .ShowModal<FaZheConfigWeaponDetailModal>(FaZheConfigWeaponDetailModal::kTemplate)
        .Set(RunSetup().StartWeaponId);
  });
  AddEventListener("List/Build").OnClick(this, [] {
    // With no building chosen there is no row to show. The sound is played by hand after this
    // test, so a tap on the empty box stays silent.
    if (RunSetup().StartBuildId.empty()) return;
    PlayAudioEffect(kButtonSound);
    Canvas()
        .ShowModal<FaZheConfigBuildDetailModal>(FaZheConfigBuildDetailModal::kTemplate)
        .Set(RunSetup().StartBuildId, /*bSingle=*/true);
  });
  BindRuleArrow("List/Build/Arrow", RuleId::kStartBuilding, kBuildingRuleName,
                FaZheConfigBuildModal::kTemplate);
  BindRuleArrow("List/Inventory/Arrow", RuleId::kStartItems, kItemsRuleName,
                "Prefabs/Game/UIPanel/FaZheConfigInventoryModal");
  BindRuleArrow("List/PingBi/Arrow", RuleId::kForbiddenItems, kForbiddenRuleName,
                "Prefabs/Game/UIPanel/FaZheConfigForbidModal");
}

void FaZheConfigModal::BindRuleArrow(std::string_view path, RuleId rule, TextId ruleName,
                                     std::string_view dialog) {
  // The rule is tested at the tap and not at the binding, so a rule switched on since then counts
  // at once. The listener keeps `dialog` as a view without owning its text, so callers must pass
  // literals or constants.
  AddEventListener(path).OnClick(this, [rule, ruleName, dialog] {
    if (!RunSetup().IsFaZheOpen(rule)) return Canvas().ShowTip2({kNeedsRule, {Translate(ruleName)}});
    PlayAudioEffect(kEditSound);
    Canvas().ShowModal(dialog);
  });
}

void FaZheConfigModal::OnStart() {
  SetLabelArgs("Title", {Translate(TextId{Tables().TbDifficult[RunSetup().DifficultId].Name})});
  // Has to come before `Refresh`, which clears the building and items whose rule is not in force.
  // While the video is awaited the setup begins with no rules.
  RunSetup().OpenFaZheIds = RulesAwaitVideo() ? std::vector<int>() : Stats().lastOpenFaZheIds;
  Refresh();
  Get<AutoShowGuideView>("GuideStart").Set(kSetupHintDelay, SK_GuideStart2);
}

void FaZheConfigModal::Refresh() {
  // The offer needs both conditions: with no rule unlocked it stays hidden even while the video is
  // unseen.
  SetShown("List/FaZhe/Ad", RulesAwaitVideo() && !Stats().unlockFaZheIds.empty());
  // First of the steps, because the boxes below trust the role, weapon, building and items they
  // find in the setup.
  DropWhatIsNotAllowed();
  RefreshRules();
  RefreshRole();
  RefreshWeapon();
  RefreshBuilding();
  RefreshItems("List/Inventory", RuleId::kStartItems, RunSetup().StartInventorys,
               FaZheConfigInventoryDetailModal::kTemplate);
  RefreshItems("List/PingBi", RuleId::kForbiddenItems, RunSetup().ForbidInventorys,
               FaZheConfigForbidDetailModal::kTemplate);
}

void FaZheConfigModal::RefreshRules() {
  const Object& box = Child("List/FaZhe");
  const std::vector<int> rules = GameUtils::SortFaZheIds(RunSetup().OpenFaZheIds);
  if (!ShowContents(box, "FaZhe", !rules.empty())) return;
  const auto bind = [this](int ruleId, Object& entry) {
    // The false tells the dialog that no run is going on, so it offers the button that switches
    // this rule off.
    AddEventListener(entry).PlaySound(kRuleSound).OnClick(this, [ruleId] {
      Canvas().ShowModal<FaZheConfigOpenModal>(FaZheConfigOpenModal::kTemplate).Set(ruleId, false);
    });
  };
  box.Get<FaZheListView>("FaZhe/List/Viewport/Content").Set(rules, bind, false);
}

void FaZheConfigModal::RefreshRole() const {
  const Object& box = Child("List/Occ");
  if (!ShowContents(box, "Occ", !RunSetup().StartRoleId.empty())) return;
  // Built for this redraw alone from the chosen id and its level. The level text and the numbers
  // in the description come from the same object and so agree.
  const Talent talent(RunSetup().StartRoleId, RunSetup().StartRoleLevel());
  SetLabel(box.Child("Occ/Name"), TextId{talent.Data().Name});
  SetLabel(box.Child("Occ/Level"), LevelText(talent.level));
  SetLabel(box.Child("Occ/Desc"), {TextId{talent.Data().Desc}, talent.ParamShow()});
  ShowIcon(box.Get<Image>("Occ/IconBg/Icon"), GameUtils::RoleIcon(talent.roleId), kRoleIconSide);
}

void FaZheConfigModal::RefreshWeapon() const {
  const Object& box = Child("List/Weapon");
  if (!ShowContents(box, "Weapon", !RunSetup().StartWeaponId.empty())) return;
  const cfg::Weapon& weapon = Tables().TbWeapon[RunSetup().StartWeaponId];
  SetLabel(box.Child("Weapon/Name"), TextId{weapon.Name});
  SetLabel(box.Child("Weapon/Level"), LevelText(RunSetup().StartWeaponLevel()));
  SetLabel(box.Child("Weapon/Desc"), TextId{weapon.Intro});
  ShowIcon(box.Get<Image>("Weapon/IconBg/Image"), GameUtils::WeaponIcon(weapon.Id), kWeaponIconSide);
}

void FaZheConfigModal::RefreshBuilding() const {
  const CardListManage& setup = RunSetup();
  const Object& box = Child("List/Build");
  // Set before the early return, so the box also shows that its rule is missing when no building
  // is chosen.
  box.Child("Disable").SetActive(!setup.IsFaZheOpen(RuleId::kStartBuilding));
  if (!ShowContents(box, "Build", !setup.StartBuildId.empty())) return;
  const cfg::Build& build = Tables().TbBuild[setup.StartBuildId];
  SetLabel(box.Child("Build/Name"), TextId{build.Name});
  const int level = CardListManage::StartBuildLevel();
  SetLabel(box.Child("Build/Name/Level"), LevelText(level));
  SetLabel(box.Child("Build/Desc"),
           {TextId{build.Intro}, BuildInst::Create(build, setup.StartBuildPos)->paramsShowForStart(level)});
  // The preview tiles are named by plot number, and the match is by text: with plot 7 chosen, the
  // tile named "7" is marked and the others are unmarked. A renamed tile would never be marked.
  for (const Ref<Object>& row : box.Child("Build/Preview").Children()) {
    for (const Ref<Object>& tile : row->Children()) {
      tile->Child("Select").SetActive(tile->Name() == std::to_string(setup.StartBuildPos));
    }
  }
}

// Takes `slots` by value because the entries that hold no item are erased before listing. The
// setup keeps its own vector with the empty slots in place: item, empty, item is shown as two
// entries, while the setup still has three.
void FaZheConfigModal::RefreshItems(std::string_view path, RuleId rule, std::vector<ItemPtr> slots,
                                    std::string_view detail) const {
  const Object& box = Child(path);
  box.Child("Disable").SetActive(!RunSetup().IsFaZheOpen(rule));
  std::erase_if(slots, std::not_fn(IsItem));
  if (!ShowContents(box, "Inventory", !slots.empty())) return;
  box.Get<ListContext>("Inventory").Refresh(slots, [this, detail](const ItemPtr& item, Object& slot) {
    SetImage(slot.Child("Icon"), TableHelper::InventoryIcon(item->Icon()));
    // The listener holds the item by shared pointer, so the dialog can still show it if the setup
    // has dropped it meanwhile. `detail` is a view and must refer to lasting text, as the
    // constants passed by `Refresh` do.
    AddEventListener(slot).OnClick(
        this, [detail, item] { Canvas().ShowModal<StartItemDetailModal>(detail).Set({item}, item); });
  });
}

void FaZheConfigModal::OfferVideo() {
  // Nothing is granted here: the reward is handed to the dialog as a callback.
  DialogAd::Show().Set(kVideoOffer, {this, &FaZheConfigModal::RewardVideo});
}

void FaZheConfigModal::RewardVideo() {
  Canvas().ShowTip2(kRulesCount);
  // Must be set before `Refresh`, which asks `RulesAwaitVideo` again and hides the offer once this
  // is true. Saving it keeps the offer from returning the next time the setup opens.
  Stats().IsFaZheAdLooked = true;
  Stats().Save();
  // Brings back the rules that `OnStart` held back. The redraw that follows then lists them and
  // lifts the cover from the boxes they permit.
  RunSetup().OpenFaZheIds = Stats().lastOpenFaZheIds;
  Refresh();
}

void FaZheConfigModal::StartRun() const {
  FinishHint(Child("GuideStart"), SK_GuideStart2);
  // Saved before the scene loads, so that the next setup begins with the rules of this run.
  Stats().lastOpenFaZheIds = RunSetup().OpenFaZheIds;
  Stats().Save();
  LoadGameScene();
}

}  // namespace velkaro
