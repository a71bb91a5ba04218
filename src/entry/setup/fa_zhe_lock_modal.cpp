/*
 * Lists bought and unbought rules and sells the latter for points. A tap on a locked rule opens
 * `FaZheUnlockModal`, which pages through rules of the same state and buys the page on view.
 * Points and unlocked rules are kept in the shared `Stats()`, so the first dialog learns of a
 * purchase by reading them again in `Refresh`.
 */
#include "entry/setup/fa_zhe_lock_modal.h"

#include "app/audio_manager.h"
#include "app/event_center.h"
#include "app/translation.h"
#include "camp/lifetime/stat_data.h"
#include "config/tables.h"
#include "entry/setup/fa_zhe_list_modal.h"
#include "entry/setup/fa_zhe_list_view.h"
#include "rules/run_rules.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/left_right_switcher.h"

namespace velkaro {
namespace {

constexpr TextId kNotEnoughPoints{"2108"};
constexpr TextId kUnlocked{"2109"};
constexpr AudioId kCloseSound{"2000012"};
constexpr AudioId kHelpSound{"451"};
constexpr AudioId kLockedRuleSound{"459"};
constexpr AudioId kCancelSound{"2000013"};
constexpr AudioId kUnlockSound{"454"};
constexpr AudioId kRefusedSound{"455"};
constexpr float kBlinkSeconds = 0.9f;

bool IsUnlocked(int ruleId) { return GameUtils::HasRule(Stats().unlockFaZheIds, RuleId{ruleId}); }

// Goes through the rules that `OpenFaZhe` offers and keeps their order.
std::vector<int> LockedRules() {
  std::vector<int> locked;
  for (const cfg::FaZhe* rule : GameUtils::OpenFaZhe()) {
    if (!IsUnlocked(rule->Id)) locked.push_back(rule->Id);
  }
  return locked;
}

}  // namespace

void FaZheLockModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/Help").PlaySound(kHelpSound).OnClick(this, [] {
    Canvas().ShowModal(FaZheHelpModal::kTemplate);
  });
}

void FaZheLockModal::OnActiveModal() { Refresh(); }

// A rule bought while the dialog is open goes to the head of the list.
std::vector<int> FaZheLockModal::UnlockedToShow() {
  const std::vector<int>& unlocked = Stats().unlockFaZheIds;
  // On the first listing nothing counts as new, so all rules are simply sorted.
  if (!_unlockFaZheIds) {
    _unlockFaZheIds = unlocked;
    return GameUtils::SortFaZheIds(unlocked);
  }
  // If {1, 2, 3} was listed last and 9 has been bought since, 9 goes into `fresh` and the rest
  // into `known`, which is sorted and put behind it.
  std::vector<int> fresh;
  std::vector<int> known;
  for (const int id : unlocked) {
    (GameUtils::HasRule(*_unlockFaZheIds, RuleId{id}) ? known : fresh).push_back(id);
  }
  const std::vector<int> sorted = GameUtils::SortFaZheIds(known);
  fresh.insert(fresh.end(), sorted.begin(), sorted.end());
  // From now on 9 counts as known and is sorted among the others at the next listing.
  _unlockFaZheIds = fresh;
  return fresh;
}

void FaZheLockModal::Refresh() {
  // Called once per refresh, because the call also records what was listed: a second one would
  // find nothing new and lose the head place.
  const std::vector<int> unlocked = UnlockedToShow();
  SetLabelArgs("Content/Value", {Stats().faZhePoint});
  SetLabelArgs("Content/Title", {static_cast<int>(Stats().unlockFaZheIds.size()),
                                 static_cast<int>(GameUtils::OpenFaZhe().size())});
  Get<FaZheListView>("Content/UnlockList/List/Viewport/Content")
      .Set(
          unlocked, [](int, Object& entry) { AddEventListener(entry); }, false);
  Get<FaZheListView>("Content/LockList/List/Viewport/Content")
      .Set(
          LockedRules(),
          [this](int ruleId, Object& entry) {
            AddEventListener(entry).PlaySound(kLockedRuleSound).OnClick(this, [ruleId] {
              Canvas().ShowModal<FaZheUnlockModal>(FaZheUnlockModal::kTemplate).Set(Tables().TbFaZhe[ruleId]);
            });
          },
          false);
}

Routine FaZheLockModal::DelayHideBlink(Ref<Object> obj) {
  co_await Seconds(kBlinkSeconds);
  if (obj) obj->SetActive(false);
}

void FaZheUnlockModal::OnCreate() {
  AddCloseListener("Content/CancelBtn", kCancelSound);
  AddEventListener("Content/OkBtn").OnClick(this, &FaZheUnlockModal::Unlock);
}

// `_isUnlock` is true when the dialog is for buying, that is, when the given rule is still locked.
// For a bought rule the price, the title and both buttons are hidden, which leaves a pager to
// read.
void FaZheUnlockModal::Set(const cfg::FaZhe& faze) {
  _isUnlock = !IsUnlocked(faze.Id);
  if (!_isUnlock) {
    for (const std::string_view path : {"Content/CancelBtn", "Content/OkBtn", "Content/Title",
                                        "Content/Mask/List/Value", "Content/Mask/List/Image"}) {
      SetShown(path, false);
    }
  }
  Get<LeftRightSwitcher>("Content/Mask/List").Refresh(FaZheList(), &faze, [this](const cfg::FaZhe* page) {
    // Turning the page also changes which rule the OK button buys.
    _fazhe = page;
    Refresh();
  });
}

std::vector<const cfg::FaZhe*> FaZheUnlockModal::FaZheList() const {
  std::vector<const cfg::FaZhe*> list;
  for (const cfg::FaZhe* rule : GameUtils::OpenFaZhe()) {
    // When buying, `_isUnlock` is true and the rules not yet unlocked pass; when reading, it is
    // false and the unlocked ones pass. The given rule is thus in the same group as its
    // neighbours.
    if (IsUnlocked(rule->Id) != _isUnlock) list.push_back(rule);
  }
  return list;
}

void FaZheUnlockModal::Refresh() {
  Get<FaZheDetView>("Content/Mask/List").Set(_fazhe->Id, false, false);
  SetLabelArgs("Content/Title", {Stats().faZhePoint});
}

void FaZheUnlockModal::Unlock() {
  // Also stops a second tap from paying again, as the rule is unlocked after the first.
  if (!_fazhe || IsUnlocked(_fazhe->Id)) return;
  StatData& stats = Stats();
  // The exact price is enough: 5 points buy a rule that costs 5 and leave 0.
  if (stats.faZhePoint < _fazhe->UnlockPoint) {
    PlayAudioEffect(kRefusedSound);
    Canvas().ShowTip2(kNotEnoughPoints);
    return;
  }
  PlayAudioEffect(kUnlockSound);
  stats.faZhePoint -= _fazhe->UnlockPoint;
  // Raised after the subtraction, so listeners read the new sum. The rule itself joins the
  // unlocked list just after.
  Events().FaZhePointChange.Raise();
  stats.unlockFaZheIds.push_back(_fazhe->Id);
  // A bought rule is switched on for the next setup, which takes its rules from this list. The
  // test avoids a second entry.
  if (!GameUtils::HasRule(stats.lastOpenFaZheIds, RuleId{_fazhe->Id}))
    stats.lastOpenFaZheIds.push_back(_fazhe->Id);
  // One save after all the changes stores the payment together with the rule.
  stats.Save();
  Canvas().ShowTip2({kUnlocked, {Translate(TextId{_fazhe->Name}), _fazhe->UnlockPoint}});
  Canvas().CloseModal();
}

}  // namespace velkaro
