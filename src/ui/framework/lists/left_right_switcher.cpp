/*
 * Leafs through a list by index, wrapping at both ends. `Begin` keeps the place, the count and the
 * function that shows a page. A button then calls `Turn`, which steps the index, slides a copy of
 * the old page out as the real one slides in, and fills the real one.
 */
#include "ui/framework/lists/left_right_switcher.h"

#include "app/audio_manager.h"
#include "engine/scene/attributes.h"
#include "engine/ui/widget.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/framework/nearby.h"

namespace velkaro {
namespace {

constexpr AudioId kPageTurnSound{"453"};

}  // namespace

void LeftRightSwitcher::Configure(const Attributes& attributes) {
  attributes.Read("left-button", _leftBtn);
  attributes.Read("right-button", _rightBtn);
  attributes.Read("page-duration", _pageDuration);
  attributes.Read("page-space", _pageSpace);
}

void LeftRightSwitcher::Begin(int index, int count, std::function<void(int)> showPage) {
  // Only the first call connects the buttons; otherwise each refresh would add one more turn to a
  // tap.
  if (!_showPage) {
    AddEventListener(*RequireNearby(Self(), _leftBtn)).OnClick(this, [this] { Turn(true); });
    AddEventListener(*RequireNearby(Self(), _rightBtn)).OnClick(this, [this] { Turn(false); });
  }
  _nowIndex = index;
  _count = count;
  _showPage = std::move(showPage);
}

void LeftRightSwitcher::Turn(bool left) {
  if (_count == 0) return;
  PlayAudioEffect(kPageTurnSound);
  // With 5 pages, left from 0 gives 4 and right from 4 gives 0. From -1, for an item that is not
  // in the list, right gives 0 and left gives 4.
  _nowIndex = left ? (_nowIndex > 0 ? _nowIndex : _count) - 1 : (_nowIndex + 1) % _count;
  // Must come before the page is filled anew, because the snapshot copies what it shows now.
  MoveAnim(left);
  // A copy, because showing a page may refresh the pager.
  const auto showPage = _showPage;
  showPage(_nowIndex);
}

void LeftRightSwitcher::MoveAnim(bool left) {
  if (_snapshot) _snapshot->Destroy();
  _animTween.Complete();

  Object& snapshot = Self().CloneInto(*Self().Parent());
  snapshot.SetName("Snapshot");
  snapshot.Get<Widget>().SetIgnoresPointer(true);
  snapshot.DestroyAfter(_pageDuration);
  _snapshot = snapshot;

  const auto moveOut = left ? AnimHelper::MyMoveToRight : AnimHelper::MyMoveToLeft;
  const auto moveIn = left ? AnimHelper::MyLeftMoveIn : AnimHelper::MyRightMoveIn;
  moveOut(snapshot, _pageDuration, _pageSpace);
  _animTween = ManageTween(moveIn(Self(), _pageDuration, _pageSpace));
}

}  // namespace velkaro
