/*
 * Keeps the current scene's windows as two stacks, panels and modals, and one slot for each shared
 * dialog or tip. Showing a window tells it that it is active and then pushes it; closing pops it
 * and tells the window that comes back on top. RaiseShared fills a slot that is empty and brings
 * its object to the front, while Discard empties the slot, so a shared dialog is open exactly
 * while its slot is filled. The canvas enters itself in a service when it is created, and an
 * unread toast passes through another service to the next canvas.
 */
#include "ui/framework/canvas_ui.h"

#include "engine/anim/tween.h"
#include "engine/core/service.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/framework/dialog2.h"
#include "ui/framework/gamepad_cursor.h"
#include "ui/framework/info_tip.h"
#include "ui/framework/tip_view.h"

namespace velkaro {
namespace {

constexpr TextId kCancel{"67"};
constexpr std::string_view kTipTemplate = "Prefabs/Common/UiTip";

struct CurrentCanvas {
  Ref<CanvasUi> instance;
};

bool IsTemplate(std::string_view name) { return name.starts_with("Prefabs"); }

// The slot is emptied before Destroy, which takes effect only later, so the object counts as gone
// at once and the next RaiseShared makes a fresh one.
void Discard(Ref<Object>& object) {
  if (const auto discarded = std::exchange(object, nullptr)) discarded->Destroy();
}

// A tip fades in game time, so in a pause it would lie over the next window for good.
void DiscardIfFrozen(Ref<Object>& tip) {
  if (Time().Scale() == 0) Discard(tip);
}

void Hide(const Ref<Object>& object) {
  if (object) object->SetActive(false);
}

// A toast that a canvas took with it, unread, as its scene went.
struct CarriedToast {
  std::optional<UiText> tip;
};

}  // namespace

CanvasUi& Canvas() { return *FindCanvas(); }
Ref<CanvasUi> FindCanvas() { return Service<CurrentCanvas>().instance; }

void CanvasUi::OnCreate() {
  Service<CurrentCanvas>().instance = this;
  _shouBingOpMark = Instantiate("Prefabs/Common/ShouBingOp", Self()).Get<GamepadCursor>().Marker();
}

// Over the scene's first screens. A failed save told just before a scene changes is never lost that way.
void CanvasUi::OnStart() {
  // Taking the text out of the service keeps it from being shown twice. ShowTip2 gives it its full
  // time again, so if this scene also ends early, the text is handed on once more.
  if (std::optional<UiText> carried = std::exchange(Service<CarriedToast>().tip, std::nullopt))
    ShowTip2(*carried);
}

void CanvasUi::OnDestroy() {
  // A toast whose time is up is not repeated, nor is one taken away by DropToasts, which clears
  // the text.
  if (_toast && Time().RealNow() < _toastUntil) Service<CarriedToast>().tip = std::move(_toast);
}

// Panels and modals

void CanvasUi::RasteriseAhead(std::string_view path, const std::function<void(Object&)>& fill) {
  Object& part = Instantiate(path, Self());
  // The part is filled first, so that the pictures set by `fill` are among those rasterised.
  fill(part);
  Self().Get<CanvasRoot>().RasteriseAhead(part);
  // At once: made as a scene comes in, a part only doomed would still be drawn by the frame.
  part.DestroyNow();
}

void CanvasUi::RasteriseBackdropAhead(std::string_view picture) {
  RasteriseAhead("Prefabs/Common/Backdrop",
                 [&](Object& backdrop) { backdrop.Get<Image>("Picture").SetPicture(picture); });
}

Object& CanvasUi::ShowPanel(std::string_view name, float delayHideLastTime) {
  HideLingeringTips();
  for (const UIInfo& modal : std::exchange(_modalList, {})) Hide(modal.ui);
  Discard(_modalMask);

  Object& panel = IsTemplate(name) ? Instantiate(name, Self()) : FindScreen(name);
  // Read before the push below, while the top of the stack is still the old panel.
  const Ref<Object> previous = TopPanel();
  if (previous && delayHideLastTime > 0) {
    // The wait goes with the new panel: closing it ends the wait, even in the frame that the wait ends in,
    // where a window made for it still stands doomed, and one shown again waits its whole delay anew.
    Tween(previous, delayHideLastTime).Link(panel).OnComplete(this, [previous, next = Ref(panel)] {
      if (next && next->IsActiveSelf()) Hide(previous);
    });
  } else {
    // This has to come before the new panel is activated: a scene's panel that is shown while
    // already on top is its own predecessor, and the other order would leave it hidden.
    Hide(previous);
  }
  panel.SetActive(true);
  panel.Send(&BaseUi::OnActivePanel);
  // A screen of the scene shown again moves to the top: the day and the night take turns all run long.
  std::erase_if(_panelList, [&](const UIInfo& shown) { return shown.ui == &panel; });
  _panelList.push_back({panel, IsTemplate(name)});
  return panel;
}

void CanvasUi::ClosePanel() {
  const Ref<Object> closed = Pop(_panelList);
  const Ref<Object> panel = TopPanel();
  // The last panel is put away like any other, but then there is nothing below to activate.
  if (!panel) return;
  if (closed) KillTweens(closed);
  panel->SetActive(true);
  panel->Send(&BaseUi::OnActivePanel);
}

Object& CanvasUi::ShowModal(std::string_view name, const ModalOptions& options) {
  HideLingeringTips();
  // The mask goes in front of the windows already there, and the modal made or raised next goes in
  // front of the mask.
  PlaceMask(options.showMask);
  if (options.hideLast) {
    // The loop runs over a copy, so code that changes the stack when a modal is hidden cannot
    // invalidate it.
    for (const UIInfo& below : std::vector(_modalList)) Hide(below.ui);
  }

  const bool create = options.create.value_or(IsTemplate(name));
  Object& modal = create ? Instantiate(name, Self()) : FindScreen(name);
  // Only a direct child of the canvas is raised. A path with a slash names a part inside another
  // object, and its place among its siblings is left alone.
  if (!create && name.find('/') == std::string_view::npos) modal.Raise();
  modal.SetActive(true);
  // The modal is pushed only after this call, so inside OnActiveModal, ActiveModal() still gives
  // the modal below, if there is one.
  modal.Send(&BaseUi::OnActiveModal);
  _modalList.push_back({modal, create, options.hideLast && !options.showMask});
  return modal;
}

void CanvasUi::CloseModal(int retCode, const std::any& data) {
  // With no modal open this does nothing, but the top panel is still told below that it is active.
  // The code and the data are dropped when no modal remains to receive them.
  Pop(_modalList);
  if (_modalList.empty()) {
    Discard(_modalMask);
    if (const auto panel = TopPanel()) panel->Send(&BaseUi::OnActivePanel);
    return;
  }
  // A copy, because the calls below may open or close modals, and a reference into the vector
  // might not survive that.
  const UIInfo top = _modalList.back();
  ReturnToModal(top);
  // The modal has already had OnActiveModal by now, so it can refresh itself before it gets the
  // result. CloseModal(1, data) thus makes three calls on it: active, code, data. A code of 0 or
  // less is not passed on.
  if (retCode > 0) top.ui->Send(&BaseUi::OnResultCode, retCode);
  if (data.has_value()) top.ui->Send(&BaseUi::OnResultData, data);
}

void CanvasUi::DismissModal() {
  const Ref<Object> modal = ActiveModal();
  if (modal && !modal->Has<ModalMaskNoClose>()) CloseModal();
}

void CanvasUi::CloseModalByCancel() {
  // One call closes one window: with a dialog open over a modal, the first call discards the
  // dialog and the second dismisses the modal. The order is that of TopWindow, so what closes is
  // the window that takes input; keep the two lists alike.
  for (Ref<Object>* shared : {&_dialog, &_tipDialog, &_dialog2}) {
    if (*shared) return Discard(*shared);
  }
  DismissModal();
}

Ref<Object> CanvasUi::ActiveModal() const { return _modalList.empty() ? nullptr : _modalList.back().ui; }

void CanvasUi::Close(const Object& screen) {
  if (ActiveModal() == &screen) {
    CloseModal();
  } else if (TopPanel() == &screen) {
    ClosePanel();
  }
}

Ref<Object> CanvasUi::TopWindow() const {
  for (const Ref<Object>& window : {_dialog, _tipDialog, _dialog2, ActiveModal()}) {
    if (window) return window;
  }
  return TopPanel();
}

// Takes the top entry off and puts its window away: a template's copy is destroyed, a screen of
// the scene only hidden for its next showing. The object is still returned, so that ClosePanel can
// end its tweens. An empty stack gives null.
Ref<Object> CanvasUi::Pop(std::vector<UIInfo>& stack) {
  if (stack.empty()) return nullptr;
  const UIInfo closed = stack.back();
  stack.pop_back();
  if (closed.ui && closed.isCreate) {
    closed.ui->Destroy();
  } else {
    Hide(closed.ui);
  }
  return closed.ui;
}

Object& CanvasUi::FindScreen(std::string_view name) const {
  const Ref<Object> screen = Find(name);
  if (!screen) throw Error("not Panel {}", name);
  return *screen;
}

Ref<Object> CanvasUi::TopPanel() const { return _panelList.empty() ? nullptr : _panelList.back().ui; }

// A mask that has been put away stays so until a modal closes.
void CanvasUi::PlaceMask(bool shown) {
  if (shown) {
    RaiseShared(_modalMask, "Prefabs/Mask");
  } else {
    Hide(_modalMask);
  }
}

void CanvasUi::ReturnToModal(const UIInfo& modal) {
  // The mask was last raised for the modal that has just closed, so it may lie in front of this
  // one until this one is raised again.
  modal.ui->Raise();
  // A modal that needs the camp open to taps may have had a masked one over it. When that one
  // closes, the mask must go and not come back with this modal.
  if (modal.bareField) Discard(_modalMask);
  if (_modalMask) _modalMask->SetActive(true);
  modal.ui->SetActive(true);
  modal.ui->Send(&BaseUi::OnActiveModal);
}

Object& CanvasUi::RaiseShared(Ref<Object>& shared, std::string_view path) {
  if (!shared) shared = Instantiate(path, Self());
  shared->Raise();
  return *shared;
}

// Shared dialogs

Dialog& CanvasUi::ShowDialog(const UiText& content, const UiText& okText, Action okAction) {
  return ShowDialog(content, okText, kCancel, std::move(okAction));
}

Dialog& CanvasUi::ShowDialog(const UiText& content, const UiText& okText, const UiText& cancelText,
                             Action okAction, std::optional<DialogParams> dialogParams) {
  DiscardIfFrozen(_tipObj);
  auto& dialog = RaiseShared(_dialog, "Prefabs/Common/Dialog").Get<Dialog>();
  // Unlike ShowDialog2, this gives a dialog that is already open the new action along with the new
  // texts.
  dialog.SetOkAction(std::move(okAction)).SetContent(content).SetOkText(okText).SetCancelText(cancelText);
  if (dialogParams) dialog.SetAudioParams(dialogParams->OkAudioId, dialogParams->CancelAudioId);
  return dialog;
}

void CanvasUi::CloseDialog() { Discard(_dialog); }

Object& CanvasUi::ShowDialog2(const UiText& content, const UiText& content2, const UiText& okText,
                              const UiText& cancelText, Action okAction, Action cancelAction) {
  // Asked before RaiseShared fills the slot. A dialog that is already open changes its texts but
  // keeps the actions of the call that opened it.
  const bool isNew = !_dialog2;
  auto& dialog = RaiseShared(_dialog2, "Prefabs/Common/Dialog2").Get<Dialog2>();
  if (isNew) dialog.SetActions(std::move(okAction), std::move(cancelAction));
  dialog.SetTexts(content, content2, okText, cancelText);
  return dialog.Self();
}

void CanvasUi::CloseDialog2() { Discard(_dialog2); }

void CanvasUi::ShowTipDialog(const UiText& title, const UiText& content, AudioId okSound) {
  const bool isNew = !_tipDialog;
  const Object& dialog = RaiseShared(_tipDialog, "Prefabs/Common/TipDialog");
  // Every AddEventListener adds another listener, so the button is wired only when the dialog is
  // made. A later call while it is open changes the texts and not the sound.
  if (isNew) {
    AddEventListener(dialog.Child("Content/OkBtn"))
        .PlaySound(okSound)
        .OnClick(this, &CanvasUi::CloseTipDialog);
  }
  SetLabel(dialog.Child("Content/Title"), title);
  SetLabel(dialog.Child("Content/Text"), content);
}

void CanvasUi::CloseTipDialog() { Discard(_tipDialog); }

void CanvasUi::ShowAdDialog(Callback<bool> endAction) {
  const bool isNew = !_adDialog;
  const Object& dialog = RaiseShared(_adDialog, "Prefabs/Common/AdDialog");
  // An open dialog keeps the endAction that it was made with.
  if (!isNew) return;
  for (const bool accepts : {true, false}) {
    Object& button = dialog.Child(accepts ? "Content/OkBtn" : "Content/CancelBtn");
    AddEventListener(button).OnClick(this, [this, endAction, accepts] {
      // Discarded before the answer is passed on, so that endAction finds the slot empty and can
      // show another ad dialog.
      Discard(_adDialog);
      endAction(accepts);
    });
  }
}

void CanvasUi::ShowEndGame() { RaiseShared(_endGameDialog, "Prefabs/Common/EndGameDialog"); }
void CanvasUi::HideEndGame() { Discard(_endGameDialog); }

// Tips. Their templates sort them above every window.

void CanvasUi::ShowTip2(const UiText& tip) {
  RaiseShared(_tipObj2, kTipTemplate).Get<TipView>().ShowToast(tip);
  _toast = tip;
  _toastUntil = Time().RealNow() + TipView::kToastShownSeconds;
}

void CanvasUi::ShowTip(const UITipParam& tipParam, float delay) {
  RaiseShared(_tipObj, kTipTemplate).Get<TipView>().ShowPlaced(tipParam, delay);
}

void CanvasUi::ShowTipAt(const UiText& tip, const Object& control, Vec2 offset, float delay) {
  ShowTip(UITipParam(tip).SetWorldPos().SetPos(control.Position()).SetOffset(offset), delay);
}

void CanvasUi::ShowInfoTip(const UiText& tip, Vec2 pos, int offset, float delayHide, AudioId closeSound) {
  auto& box = RaiseShared(_infoTipObj, "Prefabs/Common/InfoTip").Get<InfoTip>();
  box.Show(tip, pos, static_cast<float>(offset), delayHide, closeSound);
}

// The hidden box stays in its slot, and the next ShowInfoTip uses it again.
void CanvasUi::HideInfoTip() { Hide(_infoTipObj); }

void CanvasUi::ShowTipMid(const UiText& tip) {
  RaiseShared(_tipObjMid, kTipTemplate).Get<TipView>().ShowLasting(tip);
}

void CanvasUi::HideTipMid() { Hide(_tipObjMid); }

void CanvasUi::ShowBigTip(const UiText& tip, float delay) {
  RaiseShared(_tipBigObj, "Prefabs/Common/UIJiBianTip").Get<TipView>().ShowPlaced(UITipParam(tip), delay);
}

void CanvasUi::DropToasts() {
  Discard(_tipObj);
  Discard(_tipObj2);
  // Without this, OnDestroy would hand the dropped toast to the next scene while its time was
  // still running.
  _toast.reset();
  Discard(_tipBigObj);
}

void CanvasUi::HideLingeringTips() {
  // While game time runs, the positioned tip may stay over the new window, since it fades by
  // itself.
  DiscardIfFrozen(_tipObj);
  HideInfoTip();
  HideTipMid();
}

// Navigation

void CanvasUi::UnregisterGamepadNavigateProvider(const IGamepadNavigateProvider& provider) {
  // Removes every entry of the provider, however often it was registered.
  std::erase_if(_gamepadNavigateProviders,
                [&](const Provider& entry) { return entry.provider == &provider; });
}

std::vector<const IGamepadNavigateProvider*> CanvasUi::GamepadNavigateProviders() const {
  std::vector<const IGamepadNavigateProvider*> providers;
  for (const Provider& entry : _gamepadNavigateProviders) {
    // The provider is a raw pointer, so its owner's life is checked before it is given out.
    // Entries of dead owners are skipped here and not erased.
    if (entry.life.IsAlive()) providers.push_back(entry.provider);
  }
  return providers;
}

}  // namespace velkaro
