/*
 * Passes pointer events on to handlers, clearing popups away before the exit handlers run. For
 * touch, a press becomes an enter once a frame finds it held long enough.
 */
#include "ui/framework/hover_listeners.h"

namespace velkaro {

void UIHoverListener::RemoveHandlers(const Owner& owner) {
  _onEnter.Disconnect(owner);
  _onExit.Disconnect(owner);
}

void UIHoverListener::OnPointerEnter(const PointerEvent& event) { _onEnter.Raise(Self(), event); }

void UIHoverListener::OnPointerExit(const PointerEvent& event) {
  PutPopupsAway();
  _onExit.Raise(Self(), event);
}

void UIHoverListener::PutPopupsAway() {
  // Emptied before the popup is destroyed, so that leaving and then being disabled does not
  // destroy it twice.
  if (const auto popup = std::exchange(exitDestory, nullptr)) popup->Destroy();
  if (exitHide) exitHide->SetActive(false);
}

void UIMobileHoverListener::OnFrame() {
  constexpr float kHoldSeconds = 0.1f;
  if (!_isPointerDown || _isEnter || Time().RealNow() - _timePressStart <= kHoldSeconds) return;
  _isEnter = true;
  OnEnter.Raise();
}

void UIMobileHoverListener::OnPointerDown(const PointerEvent&) {
  _isPointerDown = true;
  _timePressStart = Time().RealNow();
  _isEnter = false;
}

void UIMobileHoverListener::LetGo() {
  _isPointerDown = false;
  // A press of 0.05 seconds never entered, so it raises no exit either.
  if (std::exchange(_isEnter, false)) OnExit.Raise();
}

}  // namespace velkaro
