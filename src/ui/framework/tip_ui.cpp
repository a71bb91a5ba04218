/*
 * Puts popups directly on the canvas, one for each template name, and destroys them when the
 * pointer is released outside.
 */
#include "ui/framework/tip_ui.h"

#include "engine/scene/template.h"
#include "engine/ui/widget.h"

namespace velkaro {

Object& TipUI::Create(std::string_view path, Vec2 position, Vec2 offset) {
  return Create(Template::Load(path), position, offset);
}

Object& TipUI::Create(const Template& source, Vec2 position, Vec2 offset) {
  if (const Ref<Object> earlier = Canvas().Find(source.Prototype().Name())) {
    // Detached first, so that a search of the canvas no longer meets the old copy, whenever its
    // destruction takes effect.
    earlier->Detach();
    earlier->Destroy();
  }
  Object& popup = source.Instantiate(Canvas().Self());
  Place(popup, position, offset);
  // Shown finds popups by this component.
  popup.Add<TipUI>();
  return popup;
}

void TipUI::Place(Object& popup, Vec2 position, Vec2 offset) {
  popup.SetPosition(position);
  popup.SetAnchoredPosition(popup.AnchoredPosition() + offset);
}

std::vector<Ref<Object>> TipUI::Shown() {
  std::vector<Ref<Object>> popups;
  for (const Ref<TipUI>& tip : Canvas().Self().AllInChildren<TipUI>()) {
    // DestoryTipUI loops until nothing is found, so a doomed popup that still counted could keep
    // it looping.
    if (tip->IsRunning() && !tip->IsDoomed()) popups.emplace_back(tip->Self());
  }
  return popups;
}

void TipUI::OnCreate() {
  Pointer().OnAnyRelease.Connect(this, [this](Vec2 point) {
    if (IsRunning() && !Get<Widget>().WorldRect().Contains(point)) Self().Destroy();
  });
}

}  // namespace velkaro
