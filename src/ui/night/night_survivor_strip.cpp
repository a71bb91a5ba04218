/*
 * Draws a portrait for each survivor at home and each helper, and keeps it up to date from the
 * game's events. ShowSurvivor rebuilds the whole row and runs again whenever the roster changes.
 * Each portrait is named after its survivor's id, and the handlers for health, statuses and damage
 * find it by that name. A tap on a survivor of the camp opens the card of NightTactics. The
 * strip's width follows the number of portraits up to the width it had at creation.
 */
#include "ui/night/night_survivor_strip.h"

#include <algorithm>

#include "app/preference_keys.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"
#include "night/survivors/survivor_manager.h"
#include "night/survivors/survivor_skin.h"
#include "rules/table_helper.h"
#include "ui/framework/views/health.h"
#include "ui/night/night_hints.h"
#include "ui/night/night_tactics.h"

namespace velkaro {
namespace {

constexpr float kBlinkSeconds = 0.3f;
constexpr int kIconsInView = 2;
constexpr float kMarqueeRestSeconds = 0.5f;
constexpr std::string_view kItemTemplate = "Prefabs/Game/Common/SurvivorSmall";

Object& AddStatusIcon(Object& row, const std::string& picture) {
  Object& icon = Instantiate("Prefabs/Game/Common/SurvivorStatusItem", row);
  BaseUi::SetImage(icon.Child("Icon"), picture);
  return icon;
}

// Icons that fit stand in the middle. More pass to and fro, at one a second.
void ArrangeStatusIcons(Object& row) {
  // A marquee left from the last arrangement would go on moving the row after it has been put back
  // to zero.
  KillTweens(row);
  row.SetAnchoredPosition(Vec2(0));
  // With five icons three are hidden, so the row is anchored at the left and takes three seconds
  // each way. With two or fewer the result is zero or less, and the row is centred and stays
  // still.
  const int hidden = row.ChildCount() - kIconsInView;
  auto& widget = row.Get<Widget>();
  widget.SetAnchor({hidden > 0 ? 0 : 0.5f, 1});
  if (hidden <= 0) return;

  const auto seconds = static_cast<float>(hidden);
  // This is negative when the row is wider than its parent: a parent of 60 and a row of 150 give
  // -90, which brings the last icon into view.
  const float farEnd = widget.ParentWidget()->Width() - widget.Width();
  Sequence(row)
      .Append(TweenAnchoredX(row, farEnd, seconds).SetEase(Ease::Linear))
      .AppendInterval(kMarqueeRestSeconds)
      .Append(TweenAnchoredX(row, 0, seconds).SetEase(Ease::Linear))
      .AppendInterval(kMarqueeRestSeconds)
      .Loops(kLoopForever);
}

}  // namespace

void NightSurvivorStrip::OnCreate() {
  // FitWidth sets this same width later, so the limit has to be read before its first run.
  _widest = Get<Widget>("SurvivorList").WidthRule().value;
  GameManager& game = Game();
  game.OnSurvivorDead.Connect(this, &NightSurvivorStrip::OnRosterChange);
  game.OnSurvivorFuHuo.Connect(this, &NightSurvivorStrip::OnRosterChange);
  game.OnHelpSurvivorChange.Connect(this, &NightSurvivorStrip::OnRosterChange);
  game.OnSurvivorTakeDamage.Connect(this, &NightSurvivorStrip::Blink);
  game.OnSurvivorHealthChange.Connect(this, &NightSurvivorStrip::ShowHealth);
  game.OnSurvivorFightStatusChange.Connect(this, [this](Healther& unit, bool) { ShowStatuses(unit); });
  // Both status events lead to a full redraw from the unit, so their other arguments are not
  // needed.
  game.OnSurvivorZhanShuChange.Connect(this, [this](SurvivorInst& who, int, bool) { ShowStatuses(who); });
}

void NightSurvivorStrip::OnRosterChange() {
  // The flag is false because a change of roster comes in mid-battle, and true would refill
  // everybody's health.
  if (IsRunning()) ShowSurvivor(false);
}

void NightSurvivorStrip::ShowSurvivor(bool bInit) {
  const SurvivorList atHome = Camp().InHouseSurvivors();
  // An empty house also passes this test, so the hint is offered then too.
  if (std::ranges::all_of(atHome, &SurvivorInst::IsDead)) {
    OfferHintFor(kHintDuration, Child("GuidePause"), SK_GuidePause);
  }

  ClearChildEx(Items());
  for (const SurvivorPtr& survivor : atHome) {
    // The dead lose their portrait, except those for whom IsPrepareDead still holds.
    if (survivor->IsDead() && !survivor->IsPrepareDead()) continue;
    AddEventListener(AddItem(*survivor, bInit)).OnClick(this, [this, survivor](Object& item) {
      Get<NightTactics>().OpenZhanShu(item, survivor);
    });
  }
  for (const SurvivorPtr& helper : SurvivorManager::Instance().HelpSurvivors()) {
    Object& item = AddItem(*helper, bInit);
    item.Child("BgBlue").SetActive(true);
    SetImage(item.Child("Health/Value"), "FightStatus/HealthBlue");
    // Strangers take no orders, and the tap is none for the ground behind them either.
    AddEventListener(item);
  }
  // With no portraits at all the rail is hidden as well.
  SetShown("SurvivorList/Rail", Items().ChildCount() > 0);
  FitWidth();
}

// The rail ends where the portraits do, or at the strip's widest, where more of them scroll within its ends.
void NightSurvivorStrip::FitWidth() {
  const auto& row = Items().Get<Widget>();
  // The width comes from the template, so it is known even when the row is empty.
  const float itemWidth = Template::Load(kItemTemplate).Prototype().Get<Widget>().WidthRule().value;
  auto& strip = Get<Widget>("SurvivorList");
  const float wanted =
      row.RowWidthFor(static_cast<int>(Items().ChildCount()), itemWidth) + strip.Padding().Total().x;
  // If the portraits and padding need 520 and the limit is 450, the strip gets 450. If they need
  // 300, it gets 300.
  strip.SetWidth(std::min(wanted, _widest));
}

Object& NightSurvivorStrip::AddItem(SurvivorInst& survivor, bool bInit) {
  // Health is filled before the portrait is made, so ShowHealth below already draws the full bar.
  if (bInit) survivor.SetHealth(survivor.FinalInitHealth());
  Object& item = Instantiate(kItemTemplate, Items());
  // The name must be set before ShowHealth and ShowStatuses, which look the portrait up by it and
  // would otherwise find nothing.
  item.SetName(survivor.Id());
  SetSkin(item.Get<Skeleton>("Mask/Icon"), survivor);
  item.Child("Name").SetActive(false);
  item.Child("Health").SetActive(true);
  ShowHealth(survivor);
  ShowStatuses(survivor);
  return item;
}

void NightSurvivorStrip::ShowHealth(const SurvivorInst& survivor) const {
  if (const Ref<Object> item = Items().Find(survivor.Id())) {
    item->Get<Health>("Health").SetHealth(survivor.Health(), survivor.FinalInitHealth());
  }
}

void NightSurvivorStrip::ShowStatuses(Healther& unit) const {
  // Buildings raise the same event. The cast gives null for them, and they are passed over.
  const auto* survivor = unit.As<SurvivorInst>();
  const Ref<Object> item = survivor ? Items().Find(survivor->Id()) : nullptr;
  if (!item) return;
  item->Child("StatusList").SetActive(true);
  Object& row = item->Child("StatusList/Content");
  // The icons are rebuilt from nothing each time, statuses first and tactics after them.
  // ArrangeStatusIcons comes last because it counts them.
  ClearChildEx(row);
  for (const EffectFightStatusEnum status : survivor->FightStatus()) {
    AddStatusIcon(row, TableHelper::InventoryIcon(std::to_string(static_cast<int>(status))));
  }
  for (const int tacticId : survivor->ZhanShuIds()) {
    AddStatusIcon(row, TacticIcon(tacticId)).Child("ZhanShuBg").SetActive(true);
  }
  ArrangeStatusIcons(row);
}

void NightSurvivorStrip::Blink(const SurvivorInst& survivor) const {
  const Ref<Object> blink = Items().Find(survivor.Id() + "/Blink");
  // A hit during a blink does not restart it. The object is active exactly as long as the blink
  // runs.
  if (!blink || blink->IsActiveSelf()) return;
  blink->SetActive(true);
  blink->Get<Widget>().SetOpacity(0);
  // Two loops there and back take the opacity from 0 to 1 and down to 0 again, 0.6 seconds in all.
  TweenFade(blink->Get<Widget>(), 1, kBlinkSeconds)
      .SetEase(Ease::Linear)
      .Loops(2, LoopKind::Yoyo)
      .OnComplete(blink, [blink] { blink->SetActive(false); });
}

}  // namespace velkaro
