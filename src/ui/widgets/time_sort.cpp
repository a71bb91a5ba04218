/*
 * A click flips the stored direction, shows one pair of parts while hiding the other, and then
 * passes the new direction to the owner's action.
 */
#include "ui/widgets/time_sort.h"

namespace velkaro {
namespace {

constexpr AudioId kFlipSound{"64"};

}  // namespace

void TimeSort::SetSortDown(bool sortDown) {
  _sortDown = sortDown;
  for (const char* part : {"Txt1", "Down"}) SetShown(part, sortDown);
  for (const char* part : {"Txt2", "Up"}) SetShown(part, !sortDown);
  _sortAction(sortDown);
}

void TimeSort::OnCreate() {
  AddEventListener(Self()).PlaySound(kFlipSound).OnClick(this, [this] { SetSortDown(!_sortDown); });
}

}  // namespace velkaro
