#pragma once

#include <vector>

#include "camp/camp_manager.h"

namespace velkaro {

// Runs for tests and the screen gallery to start from. They need no scene: make one, change what the case
// needs, and call `SaveAndLeaveRun` if the real game is then to continue it from the title screen.

struct RunOptions {
  int difficultId = 2;
  std::vector<RuleId> rules;
};

// Replaces the live and the stored run with one on its first day. The rest is as `RunSetup()` has it.
CampManager& StartNewRun(const RunOptions& options = {});

// The morning of day 25, with the news still unread. All ten buildings stand at level 5 or more (the turret
// has fallen), both researches run, and the farm, the lab and the workshop are at work. Of ten survivors,
// four are away: in the lab, in treatment, retraining and on an expedition. Others carry mutations, weapon
// features and supplies, and one more lies dead. Two visitors, an air-drop and piles wait, every prop that
// takes days is in use, and the warehouse holds some of everything.
CampManager& StartLateRun();

void SaveAndLeaveRun();
// Forgets the live run and loads the stored one.
CampManager& ReloadRun();

// Wins tonight without a battle, collects that many chests and settles. It is then time for the morning news.
void SettleNight(int chests = 0);
// The same, and on to the next day with the news thrown away.
void PassNight(int chests = 0);

// These add to the live run. The survivor joins with a weapon; the building is finished, on a free plot.
SurvivorPtr Recruit(RoleId role, int level = 1);
BuildPtr Erect(BuildId kind, int level = 1);
// Sends a party to a place of the map, with one find to bring back.
PropUsePtr SendExpedition(const SurvivorList& party, int placeId, int days);

}  // namespace velkaro
