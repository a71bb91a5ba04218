#include "engine/scene/template.h"
#include "entry/menus/leaderboard_modal.h"
#include "entry/menus/leaderboard_net_modal.h"
#include "entry/menus/li_bao_modal.h"
#include "entry/menus/title_pages.h"
#include "game/behaviours.h"

namespace velkaro {

void RegisterMenuBehaviours() {
  RegisterBehaviours<LeaderboardModal, LeaderboardNetModal, LiBaoModal>();
  RegisterBehaviours<AboutPanel, LongNightPanel, XinYuanModal, AgreenmentPanel>();
}

}  // namespace velkaro
