#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base_ui.h"
#include "ui/framework/dialog.h"
#include "ui/framework/gamepad_navigate_provider.h"
#include "ui/framework/ui_tip_param.h"

namespace velkaro {

// On a modal's root: neither a tap on the mask nor cancel closes it.
class ModalMaskNoClose : public Behaviour {};

struct ModalOptions {
  bool showMask = true;
  // Hides the modals below.
  bool hideLast = false;
  // Whether the name is a template's, if not as the name says.
  std::optional<bool> create{};
};

// The windows of the current scene: a stack of panels (full screens), a stack of modals over them with one
// mask under the topmost, and above those the dialogs and tips that everybody shares.
//
// A name that begins with "Prefabs" is a template, copied at each show and destroyed on closing. Any other is
// a path below the canvas, shown and hidden. One that leads nowhere is an error.
class CanvasUi : public BaseUi {
 public:
  static constexpr float kTipSeconds = 2;
  static constexpr float kInfoTipSeconds = 3;

  // Makes the template on the canvas, lets `fill` finish it, has the pictures that it shows rasterised ahead
  // on a thread of their own, and destroys it before it is drawn: for a part of a window sure to open soon,
  // so that the frame that opens it need not rasterise them. The template's behaviours must only show.
  void RasteriseAhead(std::string_view path, const std::function<void(Object&)>& fill);
  // A picture that a window shows behind the rest of it, as `<Scenery>` does.
  void RasteriseBackdropAhead(std::string_view picture);

  // Closes every modal. The panel before stays on the stack, hidden at once or after the delay.
  Object& ShowPanel(std::string_view name, float delayHideLastTime = 0);
  template <class T>
  T& ShowPanel(std::string_view name, float delayHideLastTime = 0) {
    return ShowPanel(name, delayHideLastTime).Get<T>();
  }
  void ClosePanel();
  // The topmost on the stack that is a `T`.
  template <class T>
  Ref<T> FindPanel() const {
    return Topmost<T>(_panelList);
  }
  template <class T>
  bool HasPanel() const {
    return !!FindPanel<T>();
  }

  Object& ShowModal(std::string_view name, const ModalOptions& options = {});
  template <class T>
  T& ShowModal(std::string_view name, const ModalOptions& options = {}) {
    return ShowModal(name, options).Get<T>();
  }
  // From the template "Prefabs/Game/UIPanel/" that has the name of the class.
  template <class T>
  T& ShowModal() {
    return ShowModal<T>("Prefabs/Game/UIPanel/" + TypeName(typeid(T)));
  }
  // The code and the data go to the modal below.
  void CloseModal(int retCode = 0, const std::any& data = {});
  // Closes the top modal, if there is one and it has no `ModalMaskNoClose`.
  void DismissModal();
  // What Escape and the gamepad's cancel do: closes a shared dialog without an answer, or else dismisses the
  // top modal.
  void CloseModalByCancel();
  Ref<Object> ActiveModal() const;
  bool HasModal() const { return !_modalList.empty(); }
  template <class T>
  bool HasModal() const {
    return !!Topmost<T>(_modalList);
  }

  // Only if it is the top modal or the top panel.
  void Close(const Object& screen);
  // The one that takes input: a shared dialog, the top modal or the top panel.
  Ref<Object> TopWindow() const;

  // The shared dialogs. Showing one that is open changes its texts.
  Dialog& ShowDialog(const UiText& content, const UiText& okText, Action okAction);
  Dialog& ShowDialog(const UiText& content, const UiText& okText, const UiText& cancelText, Action okAction,
                     std::optional<DialogParams> dialogParams = {});
  void CloseDialog();
  Object& ShowDialog2(const UiText& content, const UiText& content2, const UiText& okText,
                      const UiText& cancelText, Action okAction, Action cancelAction = {});
  void CloseDialog2();
  void ShowTipDialog(const UiText& title, const UiText& content, AudioId okSound);
  void CloseTipDialog();
  bool HasTipDialog() const { return !!_tipDialog; }
  // Any of those three is open.
  bool HasSharedDialog() const { return _dialog || _dialog2 || _tipDialog; }
  // Tells whether the player wants to watch a video.
  void ShowAdDialog(Callback<bool> endAction);
  void ShowEndGame();
  void HideEndGame();

  // The toast in the middle of the screen. It alone runs in real time. One that its scene takes away before
  // it has stood for its time is shown again by the next scene's canvas.
  void ShowTip2(const UiText& tip);
  // The positioned tip: near the top, where it is told, or by a control on the canvas.
  void ShowTip(const UiText& tip, float delay = kTipSeconds) { ShowTip(UITipParam(tip), delay); }
  void ShowTip(const UITipParam& tipParam, float delay = kTipSeconds);
  void ShowTipAt(const UiText& tip, const Object& control, Vec2 offset = {0, 100}, float delay = kTipSeconds);
  // The info box, `offset` above a screen point or a control. A tap closes it; with no delay only a tap does.
  void ShowInfoTip(const UiText& tip, Vec2 pos, int offset = 0, float delayHide = kInfoTipSeconds,
                   AudioId closeSound = {});
  void ShowInfoTip(const UiText& tip, const Object& control, int offset = 0,
                   float delayHide = kInfoTipSeconds, AudioId closeSound = {}) {
    ShowInfoTip(tip, control.Position(), offset, delayHide, closeSound);
  }
  void HideInfoTip();
  // Stays until it is hidden or a screen opens.
  void ShowTipMid(const UiText& tip);
  void HideTipMid();
  void ShowBigTip(const UiText& tip, float delay = kTipSeconds);
  // Takes away the toast, the positioned tip and the big tip before they have faded; the lasting tip and the
  // info box stay.
  void DropToasts();

  // The cursor (ShouBing: gamepad) that navigation starts from. It is sorted above everything.
  Object& ShouBingOpMark() const { return *_shouBingOpMark; }
  // It also ends with the provider.
  template <class T>
  void RegisterGamepadNavigateProvider(T& provider) {
    _gamepadNavigateProviders.push_back({&provider, &provider});
  }
  void UnregisterGamepadNavigateProvider(const IGamepadNavigateProvider& provider);
  std::vector<const IGamepadNavigateProvider*> GamepadNavigateProviders() const;

  void TriggerClickAny(Object& object, const PointerEvent& event) const { OnClickAny.Raise(object, event); }
  UIEvent OnClickAny;

 private:
  struct UIInfo {
    Ref<Object> ui;
    bool isCreate = false;
    // It put away the mask and the modals below, because the player has to see and tap the camp.
    bool bareField = false;
  };
  struct Provider {
    const IGamepadNavigateProvider* provider;
    Owner life;
  };

  template <class T>
  static Ref<T> Topmost(const std::vector<UIInfo>& stack) {
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
      if (entry->ui && entry->ui->Has<T>()) return entry->ui->Get<T>();
    }
    return nullptr;
  }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  static Ref<Object> Pop(std::vector<UIInfo>& stack);
  Object& FindScreen(std::string_view name) const;
  Ref<Object> TopPanel() const;
  void PlaceMask(bool shown);
  void ReturnToModal(const UIInfo& modal);
  void HideLingeringTips();
  // The one copy of a template, made if need be, as the last child.
  Object& RaiseShared(Ref<Object>& shared, std::string_view path);

  std::vector<UIInfo> _panelList;
  std::vector<UIInfo> _modalList;
  Ref<Object> _modalMask;
  Ref<Object> _shouBingOpMark;
  std::vector<Provider> _gamepadNavigateProviders;

  Ref<Object> _dialog;
  Ref<Object> _dialog2;
  Ref<Object> _tipDialog;
  Ref<Object> _adDialog;
  Ref<Object> _endGameDialog;

  Ref<Object> _tipObj;
  Ref<Object> _tipObj2;
  // The toast's text, until the real time when it has been shown in full.
  std::optional<UiText> _toast;
  float _toastUntil = 0;
  Ref<Object> _tipObjMid;
  Ref<Object> _tipBigObj;
  Ref<Object> _infoTipObj;
};

// That of the current scene. Where there is none, the first throws and the second is empty.
CanvasUi& Canvas();
Ref<CanvasUi> FindCanvas();

}  // namespace velkaro
