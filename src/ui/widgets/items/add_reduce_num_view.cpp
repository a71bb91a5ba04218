/*
 * Keeps a number between two bounds and passes it on through ShowAndReport, which both Set and the
 * button presses end in. That one step redraws the label and the buttons and then calls the
 * action, so Set must supply one.
 */
#include "ui/widgets/items/add_reduce_num_view.h"

#include <algorithm>

#include "ui/framework/canvas_ui.h"
#include "ui/framework/states/disable_view.h"

namespace velkaro {
namespace {

constexpr AudioId kPlusSound{"499"};
constexpr AudioId kMinusSound{"498"};

}  // namespace

AddReduceNumView& AddReduceNumView::SetFullTipTextId(TextId fullTipTextId) {
  _fullTipTextId = fullTipTextId.String();
  return *this;
}

void AddReduceNumView::Set(int value, int max, int step, Callback<int> changeAction) {
  _max = max;
  // With a maximum of 0 the least becomes 0 too, as clamp needs a lower bound no higher than the
  // upper.
  _min = std::min(_min, max);
  _value = value > max ? 0 : value;
  _step = step;
  _changeAction = std::move(changeAction);
  ShowAndReport();
}

void AddReduceNumView::OnCreate() {
  AddEventListener("Add").PlaySound(kPlusSound).OnClick(this, &AddReduceNumView::Increase);
  AddEventListener("Reduce").PlaySound(kMinusSound).OnClick(this, [this] { ChangeBy(-_step); });
}

void AddReduceNumView::Increase() {
  if (_value >= _max && !_fullTipTextId.empty()) Canvas().ShowTip2(TextId(_fullTipTextId));
  ChangeBy(_step);
}

void AddReduceNumView::ChangeBy(int amount) {
  // With a maximum of 5, a step of 3 takes 4 to 5, not 7.
  _value = std::clamp(_value + amount, _min, _max);
  ShowAndReport();
}

void AddReduceNumView::ShowAndReport() {
  SetShown("Max", _value == _max);
  SetLabel("Value", _value);
  Get<DisableView>("Reduce").Enable(_min < _value);
  Get<DisableView>("Add").Enable(_value < _max);
  _changeAction(_value);
}

}  // namespace velkaro
