#pragma once

#include <memory>

namespace velkaro {

class ItemSlot;

// The day props that work at once, behind the progress dialog, and those that hand over to a dialog of a
// neighbour. Each takes its unit from the stack that the player tapped.
namespace PropEffects {

// A survivor turns up at the gate.
void CallVisitor(const std::shared_ptr<ItemSlot>& slot);
// Tonight becomes an ordinary night.
void CallOffSpecialNight(const std::shared_ptr<ItemSlot>& slot);
void OpenPiggyBank(const std::shared_ptr<ItemSlot>& slot);
void OpenZombieTrap();
// The radio station's research for rescue moves on.
void BoostResearch(const std::shared_ptr<ItemSlot>& slot);
void LowerZombieLevel(const std::shared_ptr<ItemSlot>& slot);
// The battery's charge goes into the camp's supply.
void Discharge(const std::shared_ptr<ItemSlot>& slot);

}  // namespace PropEffects
}  // namespace velkaro
