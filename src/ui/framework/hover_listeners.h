#pragma once

#include "ui/framework/hover_enlargement.h"
#include "ui/framework/ui_event_proxy.h"

namespace velkaro {

// Hears the pointer come and go. As a rule the enter handler opens a popup and leaves it in `exitDestory`.
// Handlers are as for `UIEventListener`.
class UIHoverListener : public Behaviour, public HoverListener {
 public:
  template <class T, class Function>
  UIHoverListener& OnEnter(T* owner, Function function) {
    _onEnter.Connect(MakeEventProxy(owner, std::move(function)));
    return *this;
  }
  template <class T, class Function>
  UIHoverListener& OnExit(T* owner, Function function) {
    _onExit.Connect(MakeEventProxy(owner, std::move(function)));
    return *this;
  }
  void RemoveHandlers(const Owner& owner);

  // What is destroyed, and what is hidden, when the pointer leaves or the listener ends.
  Ref<Object> exitDestory;
  Ref<Object> exitHide;

 private:
  void OnDisable() override { PutPopupsAway(); }
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void PutPopupsAway();

  UIEvent _onEnter;
  UIEvent _onExit;
};

// Makes anything swell under the pointer, as buttons do.
class UIHoverScaleListener : public Behaviour, public HoverListener {
 private:
  void OnDisable() override { _enlargement.Recover(Self()); }
  void OnPointerEnter(const PointerEvent&) override { _enlargement.Enlarge(Self()); }
  void OnPointerExit(const PointerEvent&) override { _enlargement.Recover(Self()); }

  HoverEnlargement _enlargement;
};

// Hovering for fingers: holding is entering, and letting go is leaving.
class UIMobileHoverListener : public Behaviour, public PressListener {
 public:
  Signal<> OnEnter;
  Signal<> OnExit;

 private:
  void OnFrame() override;
  void OnDisable() override { LetGo(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { LetGo(); }
  void LetGo();

  float _timePressStart = 0;
  bool _isPointerDown = false;
  bool _isEnter = false;
};

}  // namespace velkaro
