/*
 * Counts the use, then adds a new PaoTaAnimControl under the fight data's object and hands it the
 * building, found again by kind.
 */
#include "buildings/handlers/pao_ta_build_handler.h"

#include "buildings/pao_ta_anim_control.h"
#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "night/field/fight_data.h"

namespace velkaro {

void PaoTaBuildHandler::OnNightUse(BuildInst& build) {
  ++Stats().usePaoTaCounter;
  FightData::Instance()
      .Self()
      .AddChild("PaoTaAnimControl")
      .Add<PaoTaAnimControl>()
      .DelayDamage(Camp().FindBuild(build.Kind()));
}

}  // namespace velkaro
