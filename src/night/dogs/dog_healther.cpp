/*
 * Takes range and cooldown from the robot dog's settings for either dog, so that just the speed
 * differs; a configured cooldown of 1500 becomes 1.5 seconds.
 */
#include "night/dogs/dog_healther.h"

#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "rules/game_utils.h"
#include "rules/ids.h"

namespace velkaro {

DogHealther::DogHealther(float moveSpeed)
    : _range(GameUtils::ConvertPxToUnit(Global(kRobotDogRange))),
      _attackCd(ParseFloat(Tables().TbFaZhe[RuleId::kRobotDog].Param0) / 1000),
      _moveSpeed(moveSpeed) {
  _id = NewGuid();
}

}  // namespace velkaro
