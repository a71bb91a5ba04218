/*
 * Greys its own object and the listed parts, and shows or hides others, at the moment Enable is
 * called. Nothing here repaints between calls, so a control's interactable state counts as it was
 * at the last call.
 */
#include "ui/framework/states/disable_view.h"

#include "engine/scene/attributes.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "ui/framework/nearby.h"

namespace velkaro {

void DisableView::Enable(bool enable) {
  _isEnable = enable;
  if (_disableAllImage) Paint(Self());
  for (const std::string& path : _disableButtons) Paint(*RequireNearby(Self(), path));
  for (const std::string& path : _disableShows) SetNearbyShown(Self(), path, !enable);
}

void DisableView::Configure(const Attributes& attributes) {
  attributes.Read("grey-all", _disableAllImage);
  attributes.Read("grey-buttons", _disableButtons);
  attributes.Read("disable-shows", _disableShows);
}

// A control that is not interactable stays grey for its own reason.
void DisableView::Paint(Object& part) const {
  const Ref<Control> control = part.TryGet<Control>();
  // After Enable(true) a control that is not interactable is still grey; a part without a control
  // follows _isEnable alone.
  part.Get<Widget>().SetGreyed(!_isEnable || (control && !control->IsInteractable()));
}

}  // namespace velkaro
