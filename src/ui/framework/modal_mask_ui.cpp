/*
 * Turns a tap on its own object into a dismissal by the canvas.
 */
#include "ui/framework/modal_mask_ui.h"

#include "ui/framework/canvas_ui.h"

namespace velkaro {

void ModalMaskUI::OnCreate() {
  AddEventListener(Self()).OnClick(this, [] { Canvas().DismissModal(); });
}

}  // namespace velkaro
