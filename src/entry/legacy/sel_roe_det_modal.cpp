/*
 * Pages through a copy of the card list by an index that wraps at both ends. OnActiveModal has to
 * fill the list before SetData looks a role up in it; after that, each turn moves the index and
 * ShowCard swaps the card object. OK and a tap beside the buttons both close the dialog and then
 * call back to whoever opened it.
 */
#include "entry/legacy/sel_roe_det_modal.h"

#include "app/audio_manager.h"
#include "camp/setup/card_list_manage.h"
#include "engine/anim/tweens.h"
#include "engine/core/error.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/card.h"

namespace velkaro {
namespace {

constexpr std::string_view kCardBox = "Content/CardBox";
constexpr std::string_view kCardTemplate = "Prefabs/Enter/SelRole/Card";
constexpr float kSlide = 700;
constexpr float kSlideSeconds = 0.6f;

constexpr AudioId kLeftSound{"25"};
constexpr AudioId kRightSound{"26"};
constexpr AudioId kOkSound{"28"};
constexpr AudioId kAwaySound{"2000006"};

}  // namespace

void SelRoeDetModal::OnCreate() {
  AddEventListener("Content/Left").PlaySound(kLeftSound).OnClick(this, [this] { Turn(-1); });
  AddEventListener("Content/Right").PlaySound(kRightSound).OnClick(this, [this] { Turn(1); });
  AddEventListener("Content/OkBtn").PlaySound(kOkSound).OnClick(this, [this] {
    // The callback and the id are copied to locals because closing the dialog may take the members
    // with it. The callback runs last, so whatever it opens does not get closed in place of this
    // dialog.
    const OnSelect onSelect = _onSelect;
    const std::string roleId = _cardData.id;
    Canvas().CloseModal();
    onSelect(roleId);
  });
  // A tap that no button takes.
  AddEventListener(Self()).PlaySound(kAwaySound).OnClick(this, [this] {
    const OnClose onClose = _onClose;
    Canvas().CloseModal();
    onClose();
  });
}

void SelRoeDetModal::OnActiveModal() { _cards = CardListManage::GetCardList(); }

void SelRoeDetModal::SetData(std::string_view roleId) {
  const auto found = std::ranges::find(_cards, roleId, &CardData::id);
  // Thrown before any member changes, so an unknown id leaves the page as it was.
  if (found == _cards.end()) throw Error("Role {} has no card", roleId);
  _cardData = *found;
  _curIndex = static_cast<int>(found - _cards.begin());
  // With the box emptied at once and `_cur` reset, ShowCard has no old card to slide out and puts
  // the new one straight in the middle.
  ClearChildImmediate(Child(kCardBox));
  _cur = nullptr;
  ShowCard(1, /*animate=*/false);
}

void SelRoeDetModal::Turn(int direction) {
  const int count = static_cast<int>(_cards.size());
  // Adding the count keeps the left side from going negative, since % in C++ keeps the sign. With
  // 3 cards, a step of -1 from index 0 gives (0 - 1 + 3) % 3 = 2, the last card.
  _curIndex = (_curIndex + direction + count) % count;
  _cardData = _cards[static_cast<size_t>(_curIndex)];
  ShowCard(direction, /*animate=*/true);
}

void SelRoeDetModal::ShowCard(int direction, bool animate) {
  // For +1 the new card starts at x = 700 while the old one leaves for -700; for -1 both signs
  // flip.
  const float side = static_cast<float>(direction) * kSlide;
  if (_cur) {
    // The tween needs a handle of its own, as `_cur` already means the new card when the slide
    // ends. The check in the callback covers a card that is gone by then, for instance because
    // SetData cleared the box.
    const Ref<Object> old = _cur;
    ManageTween(TweenAnchored(*old, {-side, 0}, kSlideSeconds)).OnComplete(this, [old] {
      if (old) old->Destroy();
    });
  }
  Object& card = Instantiate(kCardTemplate, Child(kCardBox));
  card.Get<Card>().SetData(_cardData);
  // The card is only to look at: a tap on it counts as a tap beside the buttons.
  card.Get<Widget>().SetIgnoresPointer(true);
  _cur = card;
  card.SetAnchoredPosition({animate ? side : 0, 0});
  if (animate) ManageTween(TweenAnchored(card, {0, 0}, kSlideSeconds));
}

}  // namespace velkaro
