/*
 * Puts a dog on the field for each of the two dog rules that is open, and switches its movement
 * with the game's start and end events. A dog strolls from the moment it starts, and strolls again
 * after a fight. What a fight's start brings is left to the derived dogs.
 */
#include "night/dogs/camp_dog.h"

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/scene/template.h"
#include "night/dogs/dog_controller.h"
#include "night/dogs/dog_healther.h"
#include "night/dogs/dog_help_controller.h"
#include "night/survivors/survivor_manager.h"
#include "night/walkers/camp_walk.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

template <class Dog>
void CreateDog(Object& parent, std::string_view templatePath, IntKey speed) {
  Dog& dog = Instantiate(templatePath, parent, SurvivorManager::RandomPos()).Add<Dog>();
  dog.SetHealther(
      std::make_shared<DogHealther>(GameUtils::ConvertPxToUnit(static_cast<float>(Global(speed)))));
}

}  // namespace

void CreateDogs(Object& parent) {
  if (Camp().IsFaZheOpen(RuleId::kRobotDog)) {
    CreateDog<DogController>(parent, "Prefabs/Game/Dog/Dog", kRobotDogSpeed);
  }
  if (Camp().IsFaZheOpen(RuleId::kLogisticsDog)) {
    CreateDog<DogHelpController>(parent, "Prefabs/Game/Dog/DogHelp", kLogisticsDogSpeed);
  }
}

void CampDog::OnCreate() {
  HealtherController::OnCreate();
  SetMoveAnimName("move");
}

void CampDog::OnStart() {
  ChangeMove<DogDayWalk>();
  Game().OnGameStartHandler.Connect(this, &CampDog::OnGameStart);
  Game().OnGameEndHandler.Connect(this, &CampDog::OnGameEnd);
}

// An override must call this too, as both dogs do, or the dog would keep its night walk after the
// fight.
void CampDog::OnGameEnd() { ChangeMove<DogDayWalk>(); }

}  // namespace velkaro
