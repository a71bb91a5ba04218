/*
 * Registers the general widgets that screens share: lists, effects, state followers, framework
 * views and a few game widgets.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/framework/effects/logo.h"
#include "ui/framework/effects/num_colling.h"
#include "ui/framework/effects/show_hide_anim.h"
#include "ui/framework/effects/sprite_animations.h"
#include "ui/framework/effects/text_number_roll_to_anim.h"
#include "ui/framework/effects/top_down_out_anim.h"
#include "ui/framework/effects/verbatim_text.h"
#include "ui/framework/lists/left_right_switcher.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/states/button_followers.h"
#include "ui/framework/states/disable_view.h"
#include "ui/framework/states/show_change_ui.h"
#include "ui/framework/states/toggle_followers.h"
#include "ui/framework/views/base_tip_panel.h"
#include "ui/framework/views/bg_scene_anim.h"
#include "ui/framework/views/health.h"
#include "ui/framework/views/progress_modal.h"
#include "ui/framework/views/screen_fit.h"
#include "ui/framework/views/tip_dialog3.h"
#include "ui/widgets/card.h"
#include "ui/widgets/occupation_det_modal.h"
#include "ui/widgets/survivor_det.h"
#include "ui/widgets/time_sort.h"

namespace velkaro {

// The batches follow the include folders: `lists` first, then `effects`, `states` and `views`, and
// `ui/widgets` last. Keeping to that makes it quick to tell whether a header's types have been
// registered.
void RegisterCommonWidgetBehaviours() {
  RegisterBehaviours<ListContext, LeftRightSwitcher>();
  RegisterBehaviours<Logo, NumColling, ShowHideAnim, SpritesAnim, SpriteAnimation>();
  RegisterBehaviours<TextNumberRollToAnim, TopDownOutAnim, VerbatimText>();
  // DisableShow, DisableTextLabel, ToggleHide and ToggleOnMoveUI have no header of their own name
  // above.
  RegisterBehaviours<DisableShow, DisableTextLabel, DisableView, ShowChangeUI, ToggleHide, ToggleOnMoveUI>();
  RegisterBehaviours<BaseTipPanel, BgSceneAnim, Health, ProgressModal, TipDialog3>();
  RegisterBehaviours<MatchScreen, DelayRebuildLayout>();
  // SurvivorDet is a different type from SurvivorDetModal, which is registered with the survivor
  // sheet.
  RegisterBehaviours<Card, OccupationDetModal, SurvivorDet, TimeSort>();
}

}  // namespace velkaro
