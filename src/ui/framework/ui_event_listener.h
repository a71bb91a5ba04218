#pragma once

#include "engine/core/id.h"
#include "ui/framework/hover_enlargement.h"
#include "ui/framework/ui_event_proxy.h"

namespace velkaro {

// Hears the taps on a control. A long press is no tap, nor is one on a button that is not interactable or on
// a control that has faded out. A button swells under the pointer.
//
//   AddEventListener("Content/OkBtn").PlaySound(kConfirmSound).OnClick(this, &RepairDialog::Confirm);
//
// A handler is a method of its owner or a lambda, and takes `()`, `(Object&)` or
// `(Object&, const PointerEvent&)`. Handlers run in the order of adding.
class UIEventListener : public Behaviour, public PressListener, public HoverListener {
 public:
  template <class T, class Function>
  UIEventListener& OnClick(T* owner, Function function) {
    return Listen(_onClick, MakeEventProxy(owner, std::move(function)));
  }
  // After `continueClickNum` taps in quick succession.
  template <class T, class Function>
  UIEventListener& OnContinueClick(int continueClickNum, T* owner, Function function) {
    _continueClickNum = continueClickNum;
    return Listen(_onContinueClick, MakeEventProxy(owner, std::move(function)));
  }
  template <class T, class Function>
  UIEventListener& OnUp(T* owner, Function function) {
    return Listen(_onUp, MakeEventProxy(owner, std::move(function)));
  }
  template <class T, class Function>
  UIEventListener& OnLongPress(T* owner, Function function) {
    return Listen(_onLongPress, MakeEventProxy(owner, std::move(function)));
  }
  // A tap handler that plays a sound.
  UIEventListener& PlaySound(AudioId sound);
  UIEventListener& RemoveHandlers(const Owner& owner);

  // Taps pass even while the button is not interactable, so that it can say why.
  UIEventListener& SetIgnoreButtonStatus();
  // A long press is a tap too.
  UIEventListener& SetIgnoreLongPress();
  // The keyboard can press it however large it is.
  UIEventListener& SetForceGamepadFocusable();
  // The release that ends a drag is no tap.
  UIEventListener& SetIsCheckDraging();
  bool IsForceGamepadFocusable() const { return _isForceGamepadFocusable; }

 private:
  UIEventListener& Listen(UIEvent& event, UIEventProxy handler);

  void OnFrame() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  bool TakesClicks() const;
  bool CompletesQuickSeries();
  void LeaveTop();

  UIEvent _onClick;
  UIEvent _onContinueClick;
  UIEvent _onUp;
  UIEvent _onLongPress;
  bool _isIgnoreButtonStatus = false;
  bool _isForceGamepadFocusable = false;
  bool _isCheckDraging = false;
  bool _isIgnoreLongPress = false;

  bool _isPointerDown = false;
  bool _longPressTriggered = false;
  float _timePressStarted = 0;
  PointerEvent _eventData;

  int _continueClickNum = 0;
  int _continueClickCounter = 0;
  float _continueClickLastTime = 0;

  HoverEnlargement _enlargement;
  bool _isOnTop = false;
  // The window that took input when the button was drawn on top.
  Ref<Object> _windowWhenRaised;
};

}  // namespace velkaro
