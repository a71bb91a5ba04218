/*
 * Lists the rules with the score factor they add up to, before a run or inside one. `_isInGame`
 * decides the source: the unlocked rules with switches that write to `RunSetup()`, or the camp's
 * own rules without switches. The dialog starts in the first state, and `SetFromInGame` turns it
 * to the second and draws it again.
 */
#include "entry/setup/fa_zhe_list_modal.h"

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "entry/setup/fa_zhe_config_open_modal.h"
#include "entry/setup/fa_zhe_list_view.h"
#include "rules/my_util.h"
#include "rules/run_rules.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/i18n_text_label.h"

namespace velkaro {
namespace {

constexpr TextId kInGameTitle{"2111"};
constexpr TextId kNoRulesInRun{"2138"};
constexpr TextId kRulesAreChosenBefore{"2139"};
constexpr TextId kScoreFactor{"2136"};
constexpr AudioId kCloseSound{"2000012"};
constexpr AudioId kOkSound{"462"};
constexpr AudioId kOnSound{"456"};
constexpr AudioId kOffSound{"457"};
constexpr AudioId kRuleSound{"463"};

constexpr std::string_view kList = "Content/List/Viewport/Content";

}  // namespace

void FaZheListModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddCloseListener("Content/OkBtn", kOkSound);
  AddEventListener("Content/Help").OnClick(this, [] { Canvas().ShowModal(FaZheHelpModal::kTemplate); });
}

void FaZheListModal::SetFromInGame() {
  // Set before `Refresh`, which picks its rules, its factor and the look of its entries by this
  // flag.
  _isInGame = true;
  SetLabel("Content/Title", kInGameTitle);
  SetLabel("Content/List/Empty/Text", kNoRulesInRun);
  SetLabel("Content/List/Empty/UnLock", kRulesAreChosenBefore);
  SetShown("Content/OkBtn", false);
  Refresh();
}

void FaZheListModal::OnActiveModal() { Refresh(); }

void FaZheListModal::Refresh() {
  RefreshFactor();
  const std::vector<int> rules = _isInGame ? Camp().OpenFaZheIds : Stats().unlockFaZheIds;
  Get<FaZheListView>(kList).Set(rules, std::bind_front(&FaZheListModal::BindEntry, this), _isInGame);
}

// Opened from a running camp, the list first wakes as if before a run, when the setup may have no difficulty
// yet: then it waits for the camp's.
void FaZheListModal::RefreshFactor() const {
  float factor = 0;
  if (_isInGame) {
    factor = GameUtils::FaZheFactor(Camp().difficultId, Camp().OpenFaZheIds);
  } else if (RunSetup().DifficultId != 0) {
    factor = GameUtils::FaZheFactor(RunSetup().DifficultId, RunSetup().OpenFaZheIds);
  } else {
    // Without a difficulty no factor can be worked out, so the label keeps its text.
    return;
  }
  SetLabel("Content/Value", {kScoreFactor, {MyUtil::ToPercentShow(factor)}});
}

// Called by the list view for each visible entry, after that has set the plain name, so the name
// written here replaces it.
void FaZheListModal::BindEntry(int ruleId, Object& entry) {
  Object& open = entry.Child("Open");
  if (_isInGame) {
    open.SetActive(false);
    Label& name = *entry.TryGetInChildren<Label>();
    // The component that composes the label's text is taken off before a finished string with the
    // factor is put in.
    if (const auto composed = name.Self().TryGet<I18NTextLabel>()) composed->Remove();
    name.SetText(GameUtils::FaZheNameAndFactor(Tables().TbFaZhe[ruleId]));
  } else {
    auto& toggle = open.Get<Toggle>();
    // Set silently, so that showing the stored state does not count as the player's change.
    toggle.SetOnSilently(GameUtils::HasRule(RunSetup().OpenFaZheIds, RuleId{ruleId}));
    toggle.OnChanged.Connect(this, [this, ruleId](bool on) {
      std::vector<int>& chosen = RunSetup().OpenFaZheIds;
      // Erasing first keeps the id at most once in the list. From {3, 5}, switching 7 on gives {3,
      // 5, 7} and switching it off gives {3, 5} again; a repeated "on" moves the id to the end and
      // adds no second one.
      std::erase(chosen, ruleId);
      if (on) chosen.push_back(ruleId);
      PlayAudioEffect(on ? kOnSound : kOffSound);
      // A switch changes the factor but not which rules are unlocked, so the list itself need not
      // be filled again.
      RefreshFactor();
    });
  }
  AddEventListener(entry).PlaySound(kRuleSound).OnClick(this, [this, ruleId] {
    Canvas().ShowModal<FaZheConfigOpenModal>(FaZheConfigOpenModal::kTemplate).Set(ruleId, _isInGame);
  });
}

void FaZheHelpModal::OnCreate() { AddCloseListener("Content/Close", kCloseSound); }

}  // namespace velkaro
