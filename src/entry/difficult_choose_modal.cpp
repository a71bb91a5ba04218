/*
 * Shows one card for each row of the difficulty table and hands the chosen id to the caller's
 * action. Set fills the list and turns on the easiest card, a card that is turned on rewrites the
 * tip below, and Confirm reads the choice back from the toggle group.
 */
#include "entry/difficult_choose_modal.h"

#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "rules/my_util.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"

namespace velkaro {
namespace {

constexpr int kEasiest = 1;
// The list's item.
constexpr std::string_view kCard = "Prefabs/Enter/DifficultyCard";
constexpr AudioId kCloseSound{"476"};

// Ties a card to its row: id 3 gives "3", by which Set can find the card and which Confirm parses
// back into 3.
std::string CardName(const cfg::Difficult& difficulty) { return std::to_string(difficulty.Id); }
std::string CardPicture(const cfg::Difficult& difficulty) {
  return fmt::format("Difficulty/{}", difficulty.Id);
}

}  // namespace

void DifficultChooseModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/OkBtn").PlaySound(kDialogOkSound).OnClick(this, &DifficultChooseModal::Confirm);
}

void DifficultChooseModal::Set(Callback<int> action) {
  _action = std::move(action);
  auto& cards = Get<ListContext>("Content/List");
  const auto bind = [this](const cfg::Difficult& difficulty, Object& card, bool) {
    BindCard(difficulty, card);
  };
  cards.RefreshExist(Tables().TbDifficult.DataList(), bind, CardName);

  const cfg::Difficult& easiest = Tables().TbDifficult[kEasiest];
  cards.Get<Toggle>(CardName(easiest)).SetOn(true);
  // Called directly, so the first tip does not depend on SetOn reporting a change.
  Describe(easiest);
}

void DifficultChooseModal::RasteriseAhead() {
  for (const cfg::Difficult& difficulty : Tables().TbDifficult.DataList()) {
    Canvas().RasteriseAhead(
        kCard, [&](Object& card) { card.Get<Image>("Picture").SetPicture(CardPicture(difficulty)); });
  }
}

void DifficultChooseModal::BindCard(const cfg::Difficult& difficulty, Object& card) {
  SetImage(card.Child("Picture"), CardPicture(difficulty));
  SetLabel(card.Child("Name"), TextId{difficulty.Name});
  AddEventListener(card).PlaySound(kDialogOkSound);
  // The handler holds the row by reference, so the table's rows must outlive the card. A card
  // going off is ignored, as the one going on writes the tip.
  card.Get<Toggle>().OnChanged.Connect(this, [this, &difficulty](bool on) {
    if (on) Describe(difficulty);
  });
}

void DifficultChooseModal::Describe(const cfg::Difficult& difficulty) const {
  SetLabel("Content/Tip", {TextId{difficulty.Desc}, {MyUtil::ToPercentShow(difficulty.InitScoreFactor)}});
}

void DifficultChooseModal::Confirm() {
  // Read before the dialog closes. With no card on, the dialog just closes and the action is not
  // run.
  const Ref<Toggle> chosen = Get<ToggleGroup>("Content/List").ActiveToggle();
  Canvas().CloseModal();
  if (chosen) _action(ParseInt(chosen->Self().Name()));
}

}  // namespace velkaro
