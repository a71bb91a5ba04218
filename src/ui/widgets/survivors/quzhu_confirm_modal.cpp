#include "ui/widgets/survivors/quzhu_confirm_modal.h"

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kLastAtHome{"1079"};
constexpr TextId kExpelled{"669"};
constexpr TextId kNoRoomForWeapon{"warehouse.full_for_expel"};

}  // namespace

void QuzhuConfirmModal::SetData(std::shared_ptr<SurvivorInst> survivor, OnOk onOk) {
  _survivor = std::move(survivor);
  _onOk = std::move(onOk);
  SetLabelArgs("Content/Txt1", {_survivor->NickNameLocalization()});
}

void QuzhuConfirmModal::OnCreate() {
  AddCloseListener("Content/Close", kDialogCancelSound);
  AddEventListener("Content/OkBtn").PlaySound(kDialogOkSound).OnClick(this, &QuzhuConfirmModal::Confirm);
}

void QuzhuConfirmModal::Confirm() {
  // Somebody has to stay at home to keep the camp.
  if (Camp().InHouseSurvivors(false).size() == 1) {
    Canvas().ShowTip2(kLastAtHome);
    return;
  }
  // Their weapon goes back to the warehouse, and would be lost if it found no room there.
  if (_survivor->HasWeapon() && !Camp().Warehouse().HasRoomFor(*_survivor->Weapon())) {
    Canvas().ShowTip2(kNoRoomForWeapon);
    return;
  }
  // Read before the survivor leaves: afterwards the camp knows nothing of them.
  const UiText farewell(kExpelled, {_survivor->NickNameLocalization()});
  const bool wasGly = _survivor->IsGly();
  if (_survivor->HasWeapon()) Camp().Warehouse().AddItem(_survivor->Weapon(), 1, false);
  Canvas().ShowTip2(farewell);
  Camp().QuZhuSurvivor(_survivor);
  if (wasGly) Game().NotifyBuildChange();
  Canvas().CloseModal();
  std::exchange(_onOk, {})();
}

}  // namespace velkaro
