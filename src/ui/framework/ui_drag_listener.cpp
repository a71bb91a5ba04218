/*
 * Passes a drag on to its handlers, moves the carried object along and, frame by frame, reports
 * the registered place under the pointer. The end of the drag resets the hover state and destroys
 * what was handed over for it.
 */
#include "ui/framework/ui_drag_listener.h"

#include <algorithm>

namespace velkaro {

void UIDragListener::OnFrame() {
  constexpr float kHoverRepeatSeconds = 0.5f;
  if (!_isDragging || _dragHovers.empty()) return;
  const std::vector<Ref<Object>> hits = Pointer().HitsAt(Pointer().Position());
  // The order of the hits decides between overlapping places, not the order in which they were
  // added.
  const auto place = std::ranges::find_first_of(hits, _dragHovers);
  if (place == hits.end()) {
    // Forgotten on leaving, so that coming back reports at once instead of after the half second.
    _nowDragHover = nullptr;
  } else if (*place != _nowDragHover || Time().Now() - _dragHoverStartTime >= kHoverRepeatSeconds) {
    HoverOver(**place);
  }
}

void UIDragListener::OnBeginDrag(const PointerEvent& event) {
  if (!std::exchange(_isDragging, true)) OnBeginDragAction.Raise(Self(), event);
}

void UIDragListener::OnDrag(const PointerEvent& event) {
  // Moved first, so handlers find it at its new position.
  if (draging) draging->SetPosition(event.position + dragPosOffset);
  OnDragAction.Raise(Self(), event);
}

void UIDragListener::OnEndDrag(const PointerEvent& event) {
  _nowDragHover = nullptr;
  _isDragging = false;
  OnEndDragAction.Raise(Self(), event);
  if (draging && isDestoryAfterEnd) draging->Destroy();
  // The list is emptied before the loop, so the next drag starts with none of these objects.
  for (const Ref<Object>& object : std::exchange(_endDestoryObjs, {})) {
    if (object) object->Destroy();
  }
}

void UIDragListener::HoverOver(Object& place) {
  _nowDragHover = place;
  _dragHoverStartTime = Time().Now();
  OnDragHover.Raise(place);
}

}  // namespace velkaro
