#pragma once

#include <string>

#include "config/item_rows.h"
#include "rules/ids.h"

namespace velkaro {

// What the dialogs of the camp's props have in common.
namespace PropHelpers {

const cfg::Prop& Row(PropId prop);
// In the player's language.
std::string Name(PropId prop);
void PlayUseSound(PropId prop);
// One unit from the warehouse, from the prop's first stack. False, and nothing taken, when there is none.
bool TakeOne(PropId prop);
// The table writes the numbers of its props as texts.
int WholeParam(const std::string& param);
float FractionParam(const std::string& param);

}  // namespace PropHelpers
}  // namespace velkaro
