#pragma once

#include <any>
#include <vector>

#include "ui/framework/ui_event_proxy.h"

namespace velkaro {

// Hears a drag that begins on its object. It can carry something along, and say what that is held over.
class UIDragListener : public Behaviour, public DragListener {
 public:
  // A place that `OnDragHover` reports.
  void AddDragHover(Object& hover) { _dragHovers.emplace_back(hover); }
  // Destroyed when the drag ends.
  void AddEndDestory(Object& object) { _endDestoryObjs.emplace_back(object); }

  UIEvent OnBeginDragAction;
  UIEvent OnDragAction;
  UIEvent OnEndDragAction;
  // On arriving over a place, and twice a second while staying there.
  Signal<Object&> OnDragHover;

  // What follows the pointer.
  Ref<Object> draging;
  Vec2 dragPosOffset{0};
  bool isDestoryAfterEnd = true;
  // For the handlers.
  std::any userDataObj;

 private:
  void OnFrame() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void HoverOver(Object& place);

  std::vector<Ref<Object>> _dragHovers;
  std::vector<Ref<Object>> _endDestoryObjs;
  Ref<Object> _nowDragHover;
  float _dragHoverStartTime = 0;
  bool _isDragging = false;
};

}  // namespace velkaro
