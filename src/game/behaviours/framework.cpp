/*
 * Registers the base dialogs, tips, input listeners and language views that the UI framework
 * supplies.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/confirm_ui.h"
#include "ui/framework/dialog2.h"
#include "ui/framework/gamepad_cursor.h"
#include "ui/framework/hover_listeners.h"
#include "ui/framework/i18n_text_label.h"
#include "ui/framework/info_tip.h"
#include "ui/framework/language_views.h"
#include "ui/framework/modal_mask_ui.h"
#include "ui/framework/shou_bing_op_ui.h"
#include "ui/framework/tip_dialog2.h"
#include "ui/framework/tip_view.h"
#include "ui/framework/ui_continue_press_listener.h"

namespace velkaro {

void RegisterFrameworkBehaviours() {
  RegisterBehaviours<ModalMaskUI, ModalMaskNoClose, GamepadCursor, ShouBingOpUI>();
  // Dialog and Dialog2 are distinct types, as are TipDialog2 here and TipDialog3 in the common
  // widgets, so each needs its own entry.
  RegisterBehaviours<Dialog, Dialog2, TipDialog2, ConfirmUI, TipView, InfoTip>();
  RegisterBehaviours<UIHoverListener, UIHoverScaleListener, UIMobileHoverListener, UIContinuePressListener>();
  // The language views share one header; a view added there must be named here too.
  RegisterBehaviours<I18NTextLabel, I18AutoSize, I18CnShow, I18EnShow, I18Image>();
}

}  // namespace velkaro
