/*
 * Carries out the helpers with which screens fill and wire their templates: they find a part by
 * its path or are handed it, get the component they need from it and pass the value on. A rewarded
 * video runs from ShowAd to OnAdEnd, through the one action stored between them.
 */
#include "ui/framework/base_ui.h"

#include "engine/anim/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/hover_listeners.h"
#include "ui/framework/i18n_text_label.h"

namespace velkaro {
namespace {

Label& LabelOf(const Object& part) {
  const auto label = part.TryGetInChildren<Label>();
  if (!label) throw Error("There is no label in {}", part.Path());
  return *label;
}

}  // namespace

UIEventListener& BaseUi::AddEventListener(std::string_view path) const {
  const Ref<Object> part = Find(path);
  if (!part) throw Error("GetEventListener null{}", path);
  return AddEventListener(*part);
}

UIEventListener& BaseUi::AddEventListener(Object& part) { return part.Add<UIEventListener>(); }

void BaseUi::AddCloseListener(std::string_view path, AudioId sound) {
  AddEventListener(path).PlaySound(sound).OnClick(this, [] { Canvas().CloseModal(); });
}

UIHoverListener& BaseUi::AddHoverListener(Object& part) { return part.Add<UIHoverListener>(); }

void BaseUi::SetLabel(Object& part, const UiText& text) { text.ShowIn(LabelOf(part)); }

void BaseUi::SetLabelArgs(Object& part, FormatArgs args) {
  Label& label = LabelOf(part);
  // SetLabelSuffix puts an I18NTextLabel on the label, and from then on the arguments go to that
  // rather than to the label itself.
  if (const auto composed = label.TryGet<I18NTextLabel>()) {
    composed->SetParamArr(std::move(args));
  } else {
    label.SetArgs(std::move(args));
  }
}

void BaseUi::SetLabelSuffix(Object& part, const FormatArg& suffix) {
  LabelOf(part).Self().GetOrAdd<I18NTextLabel>().SetSuffix(suffix.Text());
}

void BaseUi::SetImage(Object& part, std::string_view picture) { part.Get<Image>().SetPicture(picture); }

void BaseUi::SetInteractable(std::string_view path, bool interactable) const {
  Get<Control>(path).SetInteractable(interactable);
}

void BaseUi::ClearChildEx(Object& parent) {
  for (const Ref<Object>& child : parent.Children()) {
    // Destroy alone would leave the child in the parent until the end of the frame, among any new
    // children added meanwhile.
    child->Detach();
    child->Destroy();
  }
}

void BaseUi::ClearChildImmediate(Object& parent) {
  for (const Ref<Object>& child : parent.Children()) {
    if (child) child->DestroyNow();
  }
}

const Template* BaseUi::LoadTemplate(std::string_view path) {
  return Template::Exists(path) ? &Template::Load(path) : nullptr;
}

Tween BaseUi::ManageTween(const Tween& tween) const { return tween.Link(this); }

void BaseUi::ShowAd(Action okAction, AdSlot slot) {
  // Stored before the video is asked for, because OnAdEnd takes it from here.
  _adAction = std::move(okAction);
  AdManager::Show({this, &BaseUi::OnAdEnd}, slot);
}

void BaseUi::OnAdEnd(bool rewarded) {
  // Emptied first: a closed screen lets go of the action too, and an action that calls ShowAd
  // again stores a new one that nothing wipes afterwards.
  const Action action = std::exchange(_adAction, {});
  if (IsDoomed() || !Self().IsActive()) return;
  if (rewarded) {
    action();
  } else {
    Canvas().ShowTip2(kAdFailedText);
  }
}

}  // namespace velkaro
