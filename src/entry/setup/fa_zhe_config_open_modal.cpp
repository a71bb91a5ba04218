/*
 * Shows one rule and switches it on or off in the shared `RunSetup().OpenFaZheIds`. `Set` has to
 * be called before a button can do anything useful, because both buttons act on the id it stores,
 * and either one closes the dialog.
 */
#include "entry/setup/fa_zhe_config_open_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "rules/param_show.h"
#include "rules/run_rules.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kOnSound{"456"};
constexpr AudioId kOffSound{"457"};

}  // namespace

void FaZheConfigOpenModal::OnCreate() {
  AddCloseListener("Content/Close", /*sound=*/{});
  AddEventListener("Content/OpenBtn").PlaySound(kOnSound).OnClick(this, &FaZheConfigOpenModal::TurnOn);
  AddEventListener("Content/NoOpenBtn").PlaySound(kOffSound).OnClick(this, &FaZheConfigOpenModal::TurnOff);
}

void FaZheConfigOpenModal::Set(int faZheId, bool isInGame) {
  _fazheId = faZheId;
  const cfg::FaZhe& rule = Tables().TbFaZhe[faZheId];
  const bool isOn = GameUtils::HasRule(RunSetup().OpenFaZheIds, RuleId{faZheId});
  // In a run "Open" shows alone, with neither button, whatever the setup holds. Before a run a
  // rule that is off shows "NoOpen" and "OpenBtn", and one that is on shows "Open" and
  // "NoOpenBtn".
  SetShown("Content/NoOpen", !isInGame && !isOn);
  SetShown("Content/OpenBtn", !isInGame && !isOn);
  SetShown("Content/Open", isInGame || isOn);
  SetShown("Content/NoOpenBtn", !isInGame && isOn);
  SetLabel("Content/Name", GameUtils::FaZheNameAndFactor(rule));
  SetLabel("Content/Desc", {TextId{rule.Desc}, TableHelper::DescParams(rule)});
}

void FaZheConfigOpenModal::TurnOn() {
  std::vector<int>& chosen = RunSetup().OpenFaZheIds;
  // The test keeps the id from being listed twice.
  if (!GameUtils::HasRule(chosen, RuleId{_fazheId})) chosen.push_back(_fazheId);
  Canvas().CloseModal();
}

void FaZheConfigOpenModal::TurnOff() {
  std::erase(RunSetup().OpenFaZheIds, _fazheId);
  Canvas().CloseModal();
}

}  // namespace velkaro
