/*
 * Splits rules by type into two columns, fills them row by row and shows a card beside the entry
 * under the pointer. `Set` takes the ids and a callback with which the owner finishes each entry.
 * The cards are made on hover, so they read the unlocked and chosen rules as they stand at that
 * moment.
 */
#include "entry/setup/fa_zhe_list_view.h"

#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "engine/app/screen.h"
#include "engine/scene/attributes.h"
#include "engine/ui/label.h"
#include "rules/param_show.h"
#include "rules/run_rules.h"
#include "ui/framework/hover_listeners.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/tip_ui.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr int kBoon = 0;
constexpr int kHandicap = 1;
constexpr Color kHandicapColor = Color::Rgb(0xE36F55);
constexpr float kCardDistance = 220;
constexpr float kRoomForCard = 400;

// Keeps the order of the ids, so the caller's sorting decides the order within a column. A rule of
// neither type appears in no column.
std::vector<int> OfType(std::span<const int> ruleIds, int type) {
  std::vector<int> found;
  std::ranges::copy_if(ruleIds, std::back_inserter(found),
                       [type](int id) { return Tables().TbFaZhe[id].Type == type; });
  return found;
}

FaZheDetView& PlaceCard(const Object& entry) {
  const Vec2 centre = MyHelper::CenterPos(entry);
  // The room is counted in canvas units and scaled to the screen. At scale 1 on a screen 1080
  // high, an entry centred at 700 leaves 380, less than 400, so its card goes 220 below; one at
  // 600 leaves 480 and gets it above.
  const bool fitsAbove = Screen().Size().y - centre.y > kRoomForCard * Screen().CanvasScale();
  auto& card = TipUI::ShowCreate<FaZheDetView>("Prefabs/Game/UIView/FaZhe/Det", centre,
                                               {0, fitsAbove ? kCardDistance : -kCardDistance});
  if (Vec2 overshoot; MyHelper::IsOffScreen(card.Self(), overshoot)) {
    // Corrects the sideways overshoot alone, as the choice of above or below has dealt with the
    // height.
    card.Self().SetPosition(card.Self().Position() - Vec2(overshoot.x, 0));
  }
  return card;
}

}  // namespace

void FaZheListView::Configure(const Attributes& attributes) { attributes.Read("open-mode", _isDetOpenMode); }

void FaZheListView::Set(std::span<const int> fazheIds, const BindEntry& callback, bool isInGame) {
  const std::vector<int> boons = OfType(fazheIds, kBoon);
  const std::vector<int> handicaps = OfType(fazheIds, kHandicap);
  const auto fill = [&](Object& entry, const std::vector<int>& column, int index) {
    // Hides the leftover entries of the shorter column: five boons and two handicaps make five
    // rows, the last three without a "Debuff". The return keeps the index inside the column.
    entry.SetActive(index < std::ssize(column));
    if (!entry.IsActiveSelf()) return;
    SetLabel(entry, TextId{Tables().TbFaZhe[column[index]].Name});
    InitHover(column[index], entry, isInGame);
    // Comes last, so that the owner can replace the name set above.
    callback(column[index], entry);
  };
  const int rows = static_cast<int>(std::max(boons.size(), handicaps.size()));
  Get<ListContext>().RefreshCount(rows, [&](int index, Object& row) {
    row.Child("Debuff").TryGetInChildren<Label>()->SetColor(kHandicapColor);
    fill(row.Child("Buff"), boons, index);
    fill(row.Child("Debuff"), handicaps, index);
  });
}

void FaZheListView::InitHover(int fazheId, Object& entry, bool isInGame) {
  const Ref<UIHoverListener> hover = AddHoverListener(entry);
  hover->OnEnter(this, [this, hover, fazheId, isInGame] {
    const FaZheDetView& card = PlaceCard(hover->Self());
    card.Set(fazheId, _isDetOpenMode, isInGame);
    // Hands the card to the listener that opened it, which ties it to this hover.
    hover->exitDestory = card.Self();
  });
}

void FaZheDetView::Set(int id, bool isOpenMode, bool isInGame) const {
  const cfg::FaZhe& rule = Tables().TbFaZhe[id];
  SetLabel("Name", GameUtils::FaZheNameAndFactor(rule));
  SetLabel("Value", rule.UnlockPoint);
  SetLabel("Desc", {TextId{rule.Desc}, TableHelper::DescParams(rule)});

  // A card that tells the price leaves it as its dialog shows it: a pager of bought rules hides it.
  const bool isUnlocked = GameUtils::HasRule(Stats().unlockFaZheIds, RuleId{id});
  if (isOpenMode) SetShown("Value", false);
  SetShown("Unlock", !isOpenMode && isUnlocked);
  SetShown("Lock", !isOpenMode && !isUnlocked);

  // Outside open mode the card tells locked from unlocked. In open mode before a run it tells
  // chosen from not chosen, and in a run it shows none of the four marks.
  const bool showsChoice = isOpenMode && !isInGame;
  const bool isChosen = RunSetup().IsFaZheChosen(RuleId{id});
  SetShown("Open", showsChoice && isChosen);
  SetShown("NoOpen", showsChoice && !isChosen);
}

}  // namespace velkaro
