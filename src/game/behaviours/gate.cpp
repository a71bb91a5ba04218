/*
 * Registers the modals for newcomers at the gate and for infection, along with the survivor list,
 * the handbook and the ending screens.
 */
#include "engine/scene/template.h"
#include "entry/tu_jian_modal.h"
#include "game/behaviours.h"
#include "ui/day/visitors/survivor_new_one_modal.h"
#include "ui/day/visitors/survivor_new_two_modal.h"
#include "ui/features/infection/gan_ran_in_modals.h"
#include "ui/features/infection/gan_ran_kong_zhi_choose_modal.h"
#include "ui/features/infection/gan_ran_yi_zhi_modal.h"
#include "ui/features/infection/gan_ran_zhi_liao_modal.h"
#include "ui/night/endings/game_completion_normal_modal.h"
#include "ui/night/endings/game_completion_perfect_modal.h"
#include "ui/night/endings/game_pass_modal.h"
#include "ui/widgets/survivors/survivor_list_modal.h"

namespace velkaro {

void RegisterGateBehaviours() {
  RegisterBehaviours<SurvivorNewOneModal, SurvivorNewTwoModal, SurvivorListModal>();
  RegisterBehaviours<GanRanKongZhiChooseModal, GanRanZhiLiaoModal, GanRanYiZhiModal>();
  // TuJianModal lives in `entry/` but is registered here. The two modals beside it differ from
  // those in the line above just by `In`, and both forms are needed.
  RegisterBehaviours<GanRanZhiLiaoInModal, GanRanYiZhiInModal, TuJianModal>();
  RegisterBehaviours<GameCompletionNormalModal, GameCompletionPerfectModal, GamePassModal>();
}

}  // namespace velkaro
