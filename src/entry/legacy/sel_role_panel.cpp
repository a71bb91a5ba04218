/*
 * Lets the player pick one of three occupation cards and passes the pick to a confirming dialog.
 * OnCreate binds cards and buttons once; OnEnable takes the selection marks off and plays the
 * opening movement at each showing. The legacy id is a second, independent choice: the chooser's
 * callback stores it, RefreshLegacy draws it, and Confirm sends it along with the card.
 */
#include "entry/legacy/sel_role_panel.h"

#include "app/audio_manager.h"
#include "camp/setup/card_list_manage.h"
#include "config/global.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "entry/legacy/sel_roe_confirm_modal.h"
#include "entry/legacy/yi_chan_choose_occ_modal.h"
#include "rules/game_utils.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/card.h"

namespace velkaro {
namespace {

constexpr std::string_view kCardBox = "Content/CardBox";
constexpr std::string_view kLegacy = "Content/CardBox/CardMore";
constexpr float kFanSeconds = 0.6f;

constexpr AudioId kBackSound{"14"};
constexpr AudioId kCardSound{"15"};
constexpr AudioId kConfirmSound{"16"};
constexpr AudioId kLegacySound{"17"};

// What the legacy survivor brings, as its offer says: a parameter for each of its three lines.
std::vector<FormatArg> LegacyTerms() {
  // The order counts, because RefreshLegacy matches the terms to the labels by position.
  return {FormatShort(Global(kShownLegacyCoinsFactor)), FormatShort(Global(kShownLegacyFoodFactor)), "1"};
}

}  // namespace

void SelRolePanel::OnCreate() {
  _cardDatas = CardListManage::GetCardList();
  AddEventListener("Button").OnClick(this, &SelRolePanel::Confirm);
  AddEventListener("Back").PlaySound(kBackSound).OnClick(this, [] { Canvas().ShowPanel("EnterPanel"); });
  const auto cards = Child(kCardBox).Children();
  for (int index = 0; index < kCards; ++index) {
    // The legacy block lies in the same box, so the cards have to be its first three children, in
    // the order of the card list. A list with fewer than three cards makes `at` throw here instead
    // of reading past the end.
    cards.at(static_cast<size_t>(index))
        ->Get<Card>()
        .SetData(_cardDatas.at(static_cast<size_t>(index)),
                 {this, [this, index](const CardData& card) { ChooseCard(index, card); }});
  }
  AddEventListener(std::string(kLegacy) + "/NoOpen/OpenBtn").PlaySound(kLegacySound).OnClick(this, [this] {
    OpenLegacyChooser(false);
  });
  AddEventListener(std::string(kLegacy) + "/Open/ChangeBtn").PlaySound(kLegacySound).OnClick(this, [this] {
    OpenLegacyChooser(true);
  });
  RefreshLegacy();
}

// The cards fan out from the middle.
void SelRolePanel::OnEnable() {
  SetShown("Tip", true);
  SetShown("Button", false);
  for (const Ref<Object>& child : Child(kCardBox).Children()) {
    // The card's own place is read as the goal before the card is moved. One that stands at x =
    // 300 jumps to 0 and slides back to 300 in 0.6 seconds, while its y stays the same.
    const Vec2 place = child->AnchoredPosition();
    child->SetAnchoredPosition({0, place.y});
    ManageTween(TweenAnchored(*child, place, kFanSeconds));
    // The legacy block is a child of this box too, so a child without a Card is moved but not
    // asked to drop its mark.
    if (const Ref<Card> card = child->TryGet<Card>()) card->SetSel(false);
  }
}

void SelRolePanel::ChooseCard(int index, const CardData& card) {
  PlayAudioEffect(kCardSound);
  _curCardData = card;
  const auto cards = Child(kCardBox).Children();
  // Goes over all three cards, so that the new mark also removes the old one: a tap on the second
  // card sets false, true, false.
  for (int other = 0; other < kCards; ++other)
    cards.at(static_cast<size_t>(other))->Get<Card>().SetSel(other == index);
  SetShown("Tip", false);
  SetShown("Button", true);
}

void SelRolePanel::Confirm() {
  // Before the first pick there is no card to hand over, and the dereference below relies on this
  // check.
  if (!_curCardData) return;
  PlayAudioEffect(kConfirmSound);
  Canvas().ShowModal<SelRoeConfirmModal>(SelRoeConfirmModal::kName).SetData(*_curCardData, _yichanRoleId);
}

void SelRolePanel::OpenLegacyChooser(bool isChange) {
  auto& chooser = Canvas().ShowModal<YiChanChooseOccModal>(YiChanChooseOccModal::kTemplate);
  // The id changes only when the chooser reports a selection, so leaving it by its close button
  // keeps the earlier occupation.
  chooser.SetSelectAction({this, [this](const std::string& roleId) {
                             _yichanRoleId = roleId;
                             RefreshLegacy();
                           }});
  // On a change, the chooser gets the present occupation, so that its list opens with that one
  // marked.
  if (isChange) chooser.SetSelectId(_yichanRoleId);
}

void SelRolePanel::RefreshLegacy() {
  Object& legacy = Child(kLegacy);
  const bool isChosen = !_yichanRoleId.empty();
  legacy.Child("NoOpen").SetActive(!isChosen);
  legacy.Child("Open").SetActive(isChosen);
  const std::string_view shown = isChosen ? "Open" : "NoOpen";
  const std::vector<FormatArg> terms = LegacyTerms();
  for (size_t line = 0; line < terms.size(); ++line) {
    // Term 0 goes to Tip1, term 1 to Tip2 and term 2 to Tip3, in whichever of the two blocks is
    // active.
    SetLabelArgs(legacy.Child(shown).Child(fmt::format("Tip{}", line + 1)), {terms[line]});
  }
  // The icon and the table row are looked up by id, so they have to wait until there is one.
  if (isChosen) {
    SetImage(legacy.Child("Open/Occ/IconBg/Icon"), GameUtils::RoleIcon(_yichanRoleId));
    SetLabel(legacy.Child("Open/Occ/Name"), TextId{Tables().TbRole[_yichanRoleId].Name});
  }
  // The legacy is no longer offered.
  legacy.SetActive(false);
}

}  // namespace velkaro
