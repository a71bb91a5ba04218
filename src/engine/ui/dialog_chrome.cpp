/*
 * Hides the part it belongs to by setting its widget's opacity to 0 while a later child of the
 * same canvas holds another such part, and gives back the earlier opacity once none does.
 */
#include "engine/ui/dialog_chrome.h"

#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace velkaro {
namespace {

// Whether a screen above this one on the canvas is a dialog too.
bool IsUnderADialog(const Object& part) {
  const Ref<CanvasRoot> root = part.TryGetInParents<CanvasRoot>();
  if (!root) return false;
  const Object& canvas = root->Self();
  const Object* screen = &part;
  while (screen->Parent() && screen->Parent().Get() != &canvas) screen = screen->Parent().Get();
  bool above = false;
  // Later children are the ones above, so nothing counts until the part's own screen has been
  // passed.
  for (const auto& child : canvas.OwnedChildren()) {
    if (child.get() == screen) {
      above = true;
    } else if (above && child->IsActive() && !child->IsDoomed() && child->TryGetInChildren<DialogChrome>()) {
      return true;
    }
  }
  return false;
}

}  // namespace

void DialogChrome::OnFrame() {
  const bool covered = IsUnderADialog(Self());
  if (covered == _covered) return;
  _covered = covered;
  Widget& widget = Get<Widget>();
  // Saved only on the change to covered: read any later, it would be the 0 set below.
  if (covered) _opacity = widget.Opacity();
  widget.SetOpacity(covered ? 0 : _opacity);
}

}  // namespace velkaro
