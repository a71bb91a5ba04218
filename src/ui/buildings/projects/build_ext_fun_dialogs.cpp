/*
 * Sells a building's project, starts it, and shows how far it has come. What differs between
 * buildings (price, refusal text, progress prefab, kind of progress line) comes from the
 * building's handler through GetExtFunIsOpen, while the progress itself lives in the building's
 * extFunData. Confirming pays, writes a fresh extFunData, replaces the confirm modal with the
 * progress modal and then tells the handler. The antibody version adds the human trial buttons and
 * finds its building by itself when it becomes active.
 */
#include "ui/buildings/projects/build_ext_fun_dialogs.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/camp_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/ui/widget.h"
#include "rules/my_util.h"
#include "ui/buildings/projects/progress_lines.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

constexpr TextId kResearchCost{"1526"};
constexpr TextId kCostPrefix{"1383"};

constexpr AudioId kCannotAffordSound{"329"};
constexpr AudioId kCloseSound{"328"};
constexpr AudioId kTalentSound{"2000014"};
constexpr AudioId kTrialSound{"347"};

constexpr float kBarWidth = 950;
constexpr float kBarHeight = 36;

Talent Scientists() { return Camp().OccupationTalent(kScientistRole); }

// Not capped: the talent's popup shows what it would add beyond the end.
int ScientistsShare() { return Scientists().Param0LevelValueMultiple100(); }

}  // namespace

// --- Buying ---

void BuildExtFunConfirmModal::OnCreate() {
  AddEventListener("Content/OkBtn").OnClick(this, &BuildExtFunConfirmModal::Confirm);
  AddEventListener("Content/CancelBtn").OnClick(this, [this] {
    PlayAudioEffect(_cancelAudioId);
    Canvas().CloseModal();
  });
}

void BuildExtFunConfirmModal::SetBuildInst(std::shared_ptr<BuildInst> build, AudioId okAudioId,
                                           AudioId cancelAudioId) {
  _buildInst = std::move(build);
  _okAudioId = okAudioId;
  _cancelAudioId = cancelAudioId;
  const int cost = BuildHandlerFactory::CreateHandler(_buildInst->Kind())->GetExtFunIsOpen(*_buildInst).Cost;
  // The infirmary's text takes the cost as an argument; for other buildings the number is put
  // after a prefix.
  if (_buildInst->isYiLiaoShi()) {
    SetLabel("Content/CostBg/Cost", {kResearchCost, {cost}});
  } else {
    SetLabel("Content/CostBg/Cost", Translate(kCostPrefix) + std::to_string(cost));
  }
}

void BuildExtFunConfirmModal::Confirm() {
  const std::shared_ptr<BuildHandler> handler = BuildHandlerFactory::CreateHandler(_buildInst->Kind());
  // The offer is asked for again, so the price tested and taken is the one that holds at the
  // moment of the press.
  const BuildHandler::ExtFunOpenParams offer = handler->GetExtFunIsOpen(*_buildInst);
  // The purse is tested ahead of the payment, so a refusal leaves the project unstarted and the
  // modal open.
  if (Camp().Coins().GetCurrentCoins() < offer.Cost) {
    PlayAudioEffect(kCannotAffordSound);
    Canvas().ShowTip2(offer.BuildJinBiInsufficientTipTextId);
    return;
  }
  PlayAudioEffect(_okAudioId);
  Camp().Coins().UseCoins(offer.Cost);
  // The whole record is replaced, so fields not named here go back to their defaults. Progress
  // starts at the scientists' share, or at 0 when their talent is not active.
  _buildInst->extFunData = {.isBuild = true, .processVal = Scientists().IsActive() ? ScientistsShare() : 0};
  // A copy of its own keeps the building at hand for the steps after this modal has closed.
  const std::shared_ptr<BuildInst> build = _buildInst;
  Canvas().CloseModal();
  Canvas()
      .ShowModal<BuildExtFunProcessModal>(
          fmt::format("Prefabs/Game/UIPanel/{}", offer.ProgressModalPrefabName))
      .SetBuildInst(build);
  // Comes last, when the project is already marked as started and its progress modal is up.
  handler->OnExtFunStartBuild(*build);
}

// --- Progress ---

void BuildExtFunProcessModal::OnCreate() {
  AddCloseListener("Content/CancelBtn", kCloseSound);
  AddEventListener("Content/OccTrigger").PlaySound(kTalentSound).OnClick(this, [this] {
    const std::shared_ptr<BuildInst> build = _buildInst;
    // The figures are read when the popup asks for them. With 40 stored and a share of 10, it gets
    // 40 and 50.
    TalnetTriggerModal::Show(
        kScientistRole, [build] { return std::to_string(build->extFunData.processVal); },
        [build] { return std::to_string(build->extFunData.processVal + ScientistsShare()); });
  });
}

void BuildExtFunProcessModal::SetBuildInst(std::shared_ptr<BuildInst> build) {
  _buildInst = std::move(build);
  // The percentage becomes a length of the full bar: 40 gives 40 / 100 * 950 = 380. The division
  // is done in floating point, as whole numbers would drop the fraction. The same width places the
  // marker with the text at the bar's end.
  const float width = static_cast<float>(_buildInst->extFunData.ProcessWithTalent()) / 100 * kBarWidth;
  Get<Widget>("Content/Process/Box/Val").SetSize({width, kBarHeight});
  Child("Content/Process/Box/Ext").SetAnchoredPosition({width, 0});
  const std::string_view line = BuildHandlerFactory::CreateHandler(_buildInst->Kind())
                                    ->GetExtFunIsOpen(*_buildInst)
                                    .TipTextComponentType;
  ExtFunTipText::Ensure(Child("Content/Process/Box/Ext/Text"), line).SetBuildInst(_buildInst);
  SetShown("Content/OccTrigger", Scientists().IsActive());
}

void BuildKangTiProcessModal::OnCreate() {
  // The close and talent buttons are wired by the base class, so this call has to stay.
  BuildExtFunProcessModal::OnCreate();
  AddEventListener("Content/ShiYanBtn").PlaySound(kTrialSound).OnClick(this, [] {
    Canvas().ShowModal("Prefabs/Game/UIPanel/BuildRenTiShiYanModal");
  });
  AddEventListener("Content/ShiYaningBtn").PlaySound(kTrialSound).OnClick(this, [] {
    Canvas().ShowModal("Prefabs/Game/UIPanel/BuildRenTiShiYanTipModal");
  });
}

void BuildKangTiProcessModal::OnActiveModal() {
  // Runs each time the modal becomes active, so the buttons and the bar catch up after a trial was
  // started from a modal above it. Without an infirmary the modal is left as it was.
  const std::shared_ptr<BuildInst> infirmary = Camp().YiLiaoShiBuild();
  if (!infirmary) return;
  const bool isTrialRunning = infirmary->extFunData.isStartRemainDay;
  SetShown("Content/ShiYanBtn", !isTrialRunning);
  SetShown("Content/ShiYaningBtn", isTrialRunning);
  SetBuildInst(infirmary);
  SetLabelArgs("Content/Desc2/cont", {MyUtil::ToPercentShow(Global(kAntibodyDailyProgress)),
                                      MyUtil::ToPercentShow(Global(kHumanTrialProgress)),
                                      Translate(TextId(Tables().TbRole[kScientistRole.Key()].Name))});
}

}  // namespace velkaro
