/*
 * Makes, finds, clears and animates the rows that the header's templates fill. A refresh sets the
 * empty markers, clears the old rows, and then makes and binds new ones one at a time;
 * `RefreshExist` instead reuses rows by name and clears the leftovers last. Replaced rows can
 * still be among the children for the rest of the frame, so code that counts or looks up rows goes
 * through `Rows`. With the entrance animation on, the rows of one `Add` share a sequence and come
 * in by turns.
 */
#include "ui/framework/lists/list_context.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "engine/scene/attributes.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/framework/nearby.h"

namespace velkaro {
namespace {

constexpr AudioId kRowEntersSound{"324"};
constexpr float kEntranceDelay = 0.4f;
constexpr float kWipeSeconds = 0.3f;
constexpr float kPauseAfterRow = 0.1f;
constexpr float kGlideSeconds = 0.3f;
constexpr float kWheelStep = 40;

void Glide(ScrollView& scroll, Vec2 position) {
  // The clamp lets a step that is longer than what is left end at the edge.
  TweenProperty(scroll, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition,
                glm::clamp(position, 0.0f, 1.0f), kGlideSeconds);
}

}  // namespace

ListContext& ListContext::SetEnterAnim() {
  _isEnterAnim = true;
  return *this;
}

std::vector<Ref<Object>> ListContext::Rows() const {
  std::vector<Ref<Object>> rows = Self().Children();
  std::erase_if(rows, [](const Ref<Object>& row) { return row->IsDoomed(); });
  return rows;
}

float ListContext::CalContentHeight(int count) const {
  const auto& column = Get<Widget>();
  const auto rows = static_cast<float>(count);
  // Three rows 100 high, with gaps of 10 and a total padding of 20, give 20 + 300 + 20 = 340.
  return column.Padding().Total().y + _itemTemplate->Prototype().Get<Widget>().Height() * rows +
         column.Gap().y * (rows - 1);
}

void ListContext::DownScroll(float itemHeight) {
  ScrollView& scroll = *Scroll();
  const float range = scroll.Range().y;
  // With nothing to scroll there is also no range to divide by.
  if (range <= 0) return;
  // The position is a share of the range, with 1 at the top: a gap of 10 and a row of 90 over a
  // range of 500 lower it by 0.2.
  Glide(scroll, scroll.NormalizedPosition() - Vec2(0, Get<Widget>().Gap().y + itemHeight) / range);
}

bool ListContext::IsChildInViewport(const Object& child) const {
  const Object& viewport = *Self().Parent();
  const Vec2 point = viewport.ToWorld().Inverse() * child.Position();
  const Rect rect = viewport.Get<Widget>().LocalRect();
  return rect.Contains(point) && point.x < rect.max.x && point.y < rect.max.y;
}

void ListContext::Configure(const Attributes& attributes) {
  if (const std::string* path = attributes.Find("item")) _itemTemplate = &Template::Load(*path);
  if (!_itemTemplate) attributes.Fail("item", "must name the template of a row");
  attributes.Read("empty-show", _emptyShow);
  attributes.Read("empty-hide", _emptyHide);
  attributes.Read("down-arrow", _downArrowTip);
  attributes.Read("keep", _ignoreClear);
}

void ListContext::OnStart() {
  SetNearbyShown(Self(), _downArrowTip, false);
  const Ref<ScrollView> scroll = Scroll();
  if (!scroll) return;
  scroll->SetElastic(false);
  scroll->SetWheelStep(kWheelStep);
  if (!_downArrowTip.empty()) scroll->OnScrolled.Connect(this, &ListContext::UpdateDownArrow);
}

Object& ListContext::MakeRow(const std::string& name) {
  Object& row = _itemTemplate->Instantiate(Self());
  if (!name.empty()) row.SetName(name);
  return row;
}

Ref<Object> ListContext::FindRow(const std::string& name) const {
  // Rows that are on their way out are passed over, so that `RefreshExist` does not bind one that
  // is about to vanish.
  for (const Ref<Object>& row : Rows()) {
    if (row->Name() == name) return row;
  }
  return nullptr;
}

void ListContext::ShowEmptyMarkers(bool empty) const {
  SetNearbyShown(Self(), _emptyShow, empty);
  SetNearbyShown(Self(), _emptyHide, !empty);
}

void ListContext::ClearRows() {
  if (_isEnterAnim && _ignoreClear.empty()) return ClearChildEx(Self());
  ClearRowsExcept(_ignoreClear);
}

void ListContext::ClearRowsExcept(const std::vector<std::string>& names) {
  for (const Ref<Object>& row : Self().Children()) {
    if (std::ranges::count(names, row->Name()) == 0) row->Destroy();
  }
}

// A toggle belongs to the nearest group above it, so the new rows join this one by themselves.
void ListContext::ClearForToggles() {
  // A later refresh finds the group that the first one added.
  Self().GetOrAdd<ToggleGroup>();
  ClearChild(Self());
}

Sequence ListContext::BeginEntrance() const {
  return _isEnterAnim ? Sequence(this).AppendInterval(kEntranceDelay) : Sequence();
}

void ListContext::QueueEntrance(const Sequence& entrance, Object& row) {
  // The row is already among the children, as the last of them.
  const int index = static_cast<int>(Rows().size()) - 1;
  const float rowWidth = row.Get<Widget>().Width();
  const Tween wipe = AnimHelper::MyWipeLeft(row.Child("Content"), kWipeSeconds);
  // Runs when the row's turn comes, not when it is queued, so that the sound and the scrolling
  // keep step with the rows.
  wipe.OnStart(this, [this, index, rowWidth] { FollowEntrance(index, rowWidth); });
  // A turn takes 0.3 + 0.1 seconds after an opening wait of 0.4, so the third row starts at 1.2.
  entrance.Append(wipe).AppendInterval(kPauseAfterRow);
}

void ListContext::FollowEntrance(int index, float rowWidth) {
  PlayAudioEffect(kRowEntersSound);
  const Ref<ScrollView> scroll = Scroll();
  if (!scroll || scroll->Range().x <= 0) return;
  const float stride = rowWidth + Get<Widget>().Gap().x;
  const int visible = SaturateToInt(Get<Widget>().ParentWidget()->Width() / stride);
  if (visible < index) Glide(*scroll, {stride * static_cast<float>(index - visible) / scroll->Range().x, 1});
}

void ListContext::UpdateDownArrow() const {
  const std::vector<Ref<Object>> rows = Rows();
  // The test for emptiness comes first, because `back` needs a row.
  SetNearbyShown(Self(), _downArrowTip, !rows.empty() && !IsChildInViewport(*rows.back()));
}

Ref<ScrollView> ListContext::Scroll() const {
  const Ref<ScrollView> scroll = Self().TryGetInParents<ScrollView>();
  // A list may also lie deeper inside a scroll view that moves something larger, and that view is
  // not this list's to drive.
  return scroll && &scroll->Content() == Self().AsWidget() ? scroll : nullptr;
}

}  // namespace velkaro
