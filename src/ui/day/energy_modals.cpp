/*
 * Edits a private copy of the auto-rest threshold in steps of five. Opening copies the camp's
 * value, the two buttons change the copy within the global limits, and OK alone writes it back, so
 * closing the modal any other way drops the change.
 */
#include "ui/day/energy_modals.h"

#include <algorithm>

#include "camp/camp_manager.h"
#include "config/global_keys.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kReduceSound{"446"};
constexpr AudioId kAddSound{"447"};
constexpr int kStep = 5;

}  // namespace

void EnergyAutoRestModal::OnCreate() {
  AddEventListener("Content/ValueBg/AddBtn").PlaySound(kAddSound).OnClick(this, &EnergyAutoRestModal::Add);
  AddEventListener("Content/ValueBg/ReduceBtn")
      .PlaySound(kReduceSound)
      .OnClick(this, &EnergyAutoRestModal::Reduce);
  AddEventListener("Content/OkBtn").PlaySound(kDialogOkSound).OnClick(this, &EnergyAutoRestModal::Confirm);
  AddCloseListener("Content/Close");
  _autoRestEnergy = Camp().autoRestEnergy;
  Refresh();
}

void EnergyAutoRestModal::Add() {
  // The last step may be shorter than five: with a limit of 100, 98 becomes 100 and not 103.
  _autoRestEnergy = std::min(_autoRestEnergy + kStep, Global(kAutoRestMax));
  Refresh();
}

void EnergyAutoRestModal::Reduce() {
  _autoRestEnergy = std::max(_autoRestEnergy - kStep, Global(kAutoRestMin));
  Refresh();
}

void EnergyAutoRestModal::Refresh() {
  SetInteractable("Content/ValueBg/AddBtn", _autoRestEnergy < Global(kAutoRestMax));
  SetInteractable("Content/ValueBg/ReduceBtn", _autoRestEnergy > Global(kAutoRestMin));
  SetLabel("Content/ValueBg/Value", _autoRestEnergy);
}

void EnergyAutoRestModal::Confirm() {
  // The value is stored before the modal closes, so that FightConfirmModal finds the new threshold
  // when it becomes active again and compares it with its own.
  Camp().autoRestEnergy = _autoRestEnergy;
  Canvas().CloseModal();
}

}  // namespace velkaro
