/*
 * Turns a control's raw pointer events into taps, quick tap series, releases and long presses, and
 * makes a hovered button swell and draw above its neighbours. A press starts a clock that OnFrame
 * watches; once a long press has been raised, the real click that follows is dropped. A click that
 * passes the checks first gives up the raised order, then runs the tap handlers and last those of
 * a finished series. Pointer exit, click, disabling and a change of top window all end in
 * LeaveTop, which undoes a raising once.
 */
#include "ui/framework/ui_event_listener.h"

#include "app/audio_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

// In real time.
constexpr float kLongPressSeconds = 0.5f;
// In game time.
constexpr float kQuickClickSeconds = 0.5f;

Ref<Object> TopWindow() { return FindCanvas() ? Canvas().TopWindow() : nullptr; }

// Takes the order of the nearest ancestor that has one, or 0 if none has. The widget's own order
// does not count.
int InheritedOrder(const Widget& widget) {
  for (const Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
    if (above->SortingOverride()) return *above->SortingOverride();
  }
  return 0;
}

}  // namespace

UIEventListener& UIEventListener::PlaySound(AudioId sound) {
  return OnClick(this, [id = sound.String()] { PlayAudioEffect(AudioId(id)); });
}

UIEventListener& UIEventListener::RemoveHandlers(const Owner& owner) {
  for (UIEvent* event : {&_onClick, &_onContinueClick, &_onUp, &_onLongPress}) event->Disconnect(owner);
  return *this;
}

UIEventListener& UIEventListener::SetIgnoreButtonStatus() {
  _isIgnoreButtonStatus = true;
  return *this;
}

UIEventListener& UIEventListener::SetIgnoreLongPress() {
  _isIgnoreLongPress = true;
  return *this;
}

UIEventListener& UIEventListener::SetForceGamepadFocusable() {
  _isForceGamepadFocusable = true;
  return *this;
}

UIEventListener& UIEventListener::SetIsCheckDraging() {
  _isCheckDraging = true;
  return *this;
}

UIEventListener& UIEventListener::Listen(UIEvent& event, UIEventProxy handler) {
  event.Connect(std::move(handler));
  return *this;
}

void UIEventListener::OnFrame() {
  // A window opened by a key must cover the button that the pointer happens to rest on.
  if (_isOnTop && TopWindow() != _windowWhenRaised) LeaveTop();

  if (_isIgnoreLongPress || !_isPointerDown || _longPressTriggered) return;
  if (Time().RealNow() - _timePressStarted <= kLongPressSeconds) return;
  _longPressTriggered = true;
  _onLongPress.Raise(Self(), _eventData);
}

// Disabling counts as the pointer leaving, so a press held at that moment cannot become a long
// press when the control comes back. OnPointerExit ignores its event, so an empty one will do.
void UIEventListener::OnDisable() { OnPointerExit({}); }

void UIEventListener::OnPointerDown(const PointerEvent& event) {
  _eventData = event;
  _timePressStarted = Time().RealNow();
  _isPointerDown = true;
  _longPressTriggered = false;
}

void UIEventListener::OnPointerUp(const PointerEvent& event) {
  _isPointerDown = false;
  _onUp.Raise(Self(), event);
}

void UIEventListener::OnPointerClick(const PointerEvent& event) {
  // The long press flag stays set until the next press, so a synthetic click, which may come
  // without one, is let past it.
  if ((_longPressTriggered && !event.synthetic) || (_isCheckDraging && event.dragging)) return;
  // Told even when the button then refuses the tap.
  if (const auto canvas = FindCanvas()) canvas->TriggerClickAny(Self(), event);
  if (!TakesClicks()) return;
  LeaveTop();
  // A handler may do away with the control at once.
  const Ref<UIEventListener> self = this;
  _onClick.Raise(Self(), event);
  if (self && CompletesQuickSeries()) _onContinueClick.Raise(Self(), event);
}

void UIEventListener::OnPointerEnter(const PointerEvent&) {
  if (!Self().Has<Button>() || _enlargement.IsOn()) return;
  _enlargement.Enlarge(Self());
  // On top it would no longer be cut off at the edge of its list.
  if (Self().TryGetInParents<ScrollView>()) return;
  // One above what it inherits: under an ancestor of order 10 the button gets 11.
  MyHelper::SetUITop(Self(), InheritedOrder(Get<Widget>()) + 1, true);
  _isOnTop = true;
  _windowWhenRaised = TopWindow();
}

void UIEventListener::OnPointerExit(const PointerEvent&) {
  _isPointerDown = false;
  _enlargement.Recover(Self());
  LeaveTop();
}

bool UIEventListener::TakesClicks() const {
  const auto button = TryGet<Button>();
  if (button && !button->IsInteractable() && !_isIgnoreButtonStatus) return false;
  const Widget* widget = Self().AsWidget();
  return !widget || widget->Opacity() != 0;
}

// The click after a pause ends the series without beginning the next.
bool UIEventListener::CompletesQuickSeries() {
  if (_continueClickNum <= 0) return false;
  // The first tap stores its time too, but its own gap is not used. With 3 taps wanted, at 0, 0.3
  // and 0.6 seconds, the counter goes 1, 2, 3 and the third returns true. Had the third come at
  // 1.0, its gap of 0.7 would reset the counter and return false.
  const float gap = Time().Now() - std::exchange(_continueClickLastTime, Time().Now());
  if (_continueClickCounter++ == 0) return false;
  const bool isQuick = gap < kQuickClickSeconds;
  if (isQuick && _continueClickCounter < _continueClickNum) return false;
  _continueClickCounter = 0;
  return isQuick;
}

void UIEventListener::LeaveTop() {
  if (std::exchange(_isOnTop, false)) MyHelper::RemoveUITop(Self());
}

}  // namespace velkaro
