/*
 * Opens a card over a survivor's portrait on which the player gives or takes back tactics.
 * OpenZhanShu stores the survivor in _survivor, fills the card, slides it up and slows the battle.
 * A tap on a tactic goes through Refusal and then switches it on or off for that survivor.
 * HideZhanShu undoes the opening, and a null _survivor means that the card is closed or on its way
 * down. The card also closes when its survivor dies or when a tactic is taken up.
 */
#include "ui/night/night_tactics.h"

#include <algorithm>
#include <optional>

#include "app/preference_keys.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/tables.h"
#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"
#include "night/chests/chest.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "rules/table_helper.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/hover_listeners.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/ui_geometry.h"
#include "ui/night/night_popup.h"
#include "ui/widgets/hints.h"

namespace velkaro {
namespace {

constexpr TextId kLevel{"2055"};
constexpr TextId kNoOrdersRule{"2716"};
constexpr TextId kInfirmaryUnstaffed{"2538"};
constexpr TextId kNoChestToOpen{"2540"};
constexpr TextId kNoChestToGuard{"2541"};
constexpr TextId kNoBoss{"2684"};

constexpr int kHintDay = 1;
constexpr float kRaisedY = 128;
constexpr float kLoweredY = -200;
constexpr float kSlideSeconds = 0.3f;
constexpr float kTipHeight = 120;

bool Holds(const SurvivorInst& survivor, int tacticId) {
  return std::ranges::count(survivor.ZhanShuIds(), tacticId) > 0;
}

// False both when there is no infirmary and when it stands without staff.
bool IsInfirmaryStaffed() {
  const BuildPtr infirmary = Camp().YiLiaoShiBuild();
  return infirmary && infirmary->HasGly();
}

// One chest that no dog has taken is enough. With no chests at all the answer is false.
bool HasChestToGuard() {
  return std::ranges::any_of(Fight().AllChests(),
                             [](const Ref<Chest>& chest) { return !chest->IsTakenByDog(); });
}

// Why the tactic cannot be chosen now, if it cannot.
std::optional<TextId> Refusal(const SurvivorInst& survivor, int tacticId) {
  // This test stands before the one for held tactics, so an unstaffed infirmary refuses even a
  // survivor who already has the tactic.
  if (tacticId == kInfirmaryTactic && !IsInfirmaryStaffed()) return kInfirmaryUnstaffed;
  // A held tactic can be given up at any time. Without this line, a survivor set on the boss could
  // not be released once the boss was gone.
  if (Holds(survivor, tacticId)) return {};
  if (tacticId == kOpenChestTactic && !Fight().HasIdleChest()) return kNoChestToOpen;
  if (tacticId == kGuardChestTactic && !HasChestToGuard()) return kNoChestToGuard;
  if (tacticId == kBossFocusTactic && !Fight().HasBoss()) return kNoBoss;
  return {};
}

// Runs in real time, because the card moves while the battle is slowed. Killing the older slide
// also drops its ending, so a card called back up on its way down is not hidden by it.
Tween Slide(Object& card, float y) {
  KillTweens(card);
  return TweenAnchoredY(card, y, kSlideSeconds).RealTime();
}

}  // namespace

std::string TacticIcon(int tacticId) { return TableHelper::InventoryIcon("zs" + std::to_string(tacticId)); }

void NightTactics::OnCreate() {
  AddEventListener("ZhanShu").OnClick(this, [this](Object& backdrop, const PointerEvent& tap) {
    // Taps on the card arrive here as well, and only one on the backdrop itself may close it.
    if (tap.hit == &backdrop) HideZhanShu();
  });
  Game().OnSurvivorZhanShuChange.Connect(this, &NightTactics::OnSurvivorZhanShuChange);
  Game().OnSurvivorDead.Connect(this, [this](SurvivorInst& fallen) {
    if (&fallen == _survivor.get()) HideZhanShu();
  });
}

void NightTactics::OpenZhanShu(const Object& survivorObj, SurvivorPtr survivor) {
  // This must be set before ListTactics, since BindTactic reads the survivor to mark the tactics
  // already held.
  _survivor = std::move(survivor);
  // A survivor may have no actor in the fight, and then there is nobody to mark.
  if (SurvivorController* actor = SurvivorController::Of(*_survivor)) actor->ShowSelect(true);
  if (Camp().Day() == kHintDay) FinishHint(Child("GuideZhanShu"), SK_GuideZhanShu);

  SetShown("ZhanShu", true);
  SetShown("ZhanShu/Tip", false);
  Child("ZhanShu").Raise();
  Describe(*_survivor);
  ListTactics();
  RaiseCardOver(survivorObj);
  BeginSlowMotion();
}

void NightTactics::HideZhanShu() {
  // Only the first call after an opening gets past this line. Callers need not know whether the
  // card is up, and the slow motion is ended once.
  if (!std::exchange(_survivor, nullptr)) return;
  // The mark is cleared on all actors, so it does not matter whose card was open.
  for (const auto& actor : SurvivorManager::Instance().AllSurvivors()) actor->ShowSelect(false);
  EndSlowMotion();
  // The backdrop goes only when the card is down, or the slide would not be seen.
  Slide(Card(), kLoweredY).OnComplete(this, [this] { SetShown("ZhanShu", false); });
}

void NightTactics::RaiseCardOver(const Object& survivorObj) const {
  Object& card = Card();
  const float loweredY = card.Position().y;
  card.SetPosition({MyHelper::CenterPos(survivorObj).x, loweredY});
  // The card waits below the screen, so this call may move it up as well as sideways. Only the
  // sideways part is kept: the next line puts the old height back, and the slide does the rest.
  card.Get<Widget>().KeepOnScreen(MyHelper::kScreenEdgeMargin);
  card.SetPosition({card.Position().x, loweredY});
  Slide(card, kRaisedY);
}

void NightTactics::Describe(const SurvivorInst& survivor) const {
  const Object& card = Card();
  SetLabel(card.Child("Name"), survivor.NickNameLocalization());
  SetLabel(card.Child("Level"), {kLevel, {survivor.Level()}});
  SetLabel(card.Child("Occ"), TextId(survivor.RoleCardData().name));
  SetLabel(card.Child("OccLevel"), {kLevel, {survivor.OccupationLevel}});

  const ItemPtr weapon = survivor.Weapon();
  // Either the NoWeapon label or the two weapon labels are shown. They are switched both ways,
  // because the same card serves one survivor after another.
  card.Child("NoWeapon").SetActive(!weapon);
  for (const char* part : {"Weapon", "WeaponLevel"}) card.Child(part).SetActive(weapon != nullptr);
  if (!weapon) return;
  SetLabel(card.Child("Weapon"), TextId(weapon->Name));
  SetLabel(card.Child("WeaponLevel"), {kLevel, {weapon->Level}});
}

void NightTactics::ListTactics() {
  const bool areForbidden = Camp().IsFaZheOpen(RuleId::kNoOrders);
  if (areForbidden) SetLabelArgs(Card().Child("EmptyTip"), {Translate(kNoOrdersRule)});
  // When the rule forbids orders, no row passes and the list is refreshed with nothing in it. Rows
  // without a name are left out in any case.
  const auto offered = TableHelper::RowsWhere(
      Tables().TbZhanShu, [&](const cfg::ZhanShu& row) { return !areForbidden && !row.Name.empty(); });
  Card().Get<ListContext>("List").Refresh(offered, this, &NightTactics::BindTactic);
}

void NightTactics::BindTactic(const cfg::ZhanShu* tactic, Object& item) {
  // The handlers keep the id and not the row, and look the row up again when they need it.
  const int id = tactic->Id;
  SetImage(item.Child("Image"), TacticIcon(id));
  SetLabel(item.Child("Name"), TextId(tactic->Name));
  item.Child("Select").SetActive(Holds(*_survivor, id));
  AddHoverListener(item).OnEnter(this, [this, id](Object& hovered) { ShowTacticTip(id, hovered); }).exitHide =
      Child("ZhanShu/Tip");
  AddEventListener(item).SetIgnoreLongPress().OnClick(this, [this, id] { Choose(id); });
}

void NightTactics::ShowTacticTip(int tacticId, const Object& item) const {
  const cfg::ZhanShu& tactic = Tables().TbZhanShu[tacticId];
  Object& tip = Child("ZhanShu/Tip");
  tip.SetActive(true);
  SetLabel(tip.Child("Name"), TextId(tactic.Name));
  SetLabel(tip.Child("Desc"), TextId(tactic.Desc));
  tip.SetPosition(MyHelper::CenterPos(item));
  MyUtil::AddAnchoredPositionY(tip, kTipHeight);
  // The tip is first centred on the item and lifted by 120, and the screen's edge has the last
  // word. In the other order the lift could push it out again.
  tip.Get<Widget>().KeepOnScreen(MyHelper::kScreenEdgeMargin);
}

void NightTactics::Choose(int tacticId) {
  // HideZhanShu clears the member, so a copy is needed for the change below. It is null when the
  // tap comes while the card slides away.
  const SurvivorPtr survivor = _survivor;
  if (!survivor) return;
  if (const auto refusal = Refusal(*survivor, tacticId)) return Canvas().ShowTip2(*refusal);
  HideZhanShu();
  // The same tap gives a tactic that is not held and takes back one that is.
  if (Holds(*survivor, tacticId)) {
    survivor->RemoveZhanShu(tacticId);
  } else {
    survivor->AddZhanShu(tacticId, true);
  }
}

void NightTactics::OnSurvivorZhanShuChange(SurvivorInst& survivor, int tacticId, bool) {
  // Closes the card when a tactic was added, to whichever survivor. After a removal the survivor
  // no longer holds it, and the card is left as it is.
  if (Holds(survivor, tacticId)) HideZhanShu();
}

}  // namespace velkaro
