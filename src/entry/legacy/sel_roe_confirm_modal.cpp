/*
 * Shows one occupation card and, on OK, puts the legacy survivor's id into the run setup and loads
 * the game scene. SetData has to come before the tap on OK, because the handler reads the id that
 * SetData stored.
 */
#include "entry/legacy/sel_roe_confirm_modal.h"

#include "app/audio_manager.h"
#include "app/scenes.h"
#include "camp/setup/card_list_manage.h"
#include "camp/traits/talent.h"
#include "engine/ui/image.h"
#include "rules/game_utils.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr AudioId kOkSound{"19"};
constexpr AudioId kCancelSound{"18"};
constexpr float kIconSide = 50;

}  // namespace

void SelRoeConfirmModal::OnCreate() {
  AddEventListener("Content/OkButton").PlaySound(kOkSound).OnClick(this, [this] {
    // Written before the scene load is asked for, so that the setup is complete when the run
    // starts. The id may be empty, which stands for no legacy survivor.
    RunSetup().YichanRoleId = _yichanRoleId;
    LoadGameScene();
  });
  AddCloseListener("Content/CancelButton", kCancelSound);
  AddCloseListener("Content/Close", kCancelSound);
}

void SelRoeConfirmModal::SetData(CardData cardData, std::string yichanRoleId) {
  _cardData = std::move(cardData);
  _yichanRoleId = std::move(yichanRoleId);
  auto& icon = Get<Image>("Content/IconBg/Icon");
  icon.SetPicture(GameUtils::RoleIcon(_cardData.id));
  MyUtil::ImageFitParent(icon, kIconSide);
  SetLabel("Content/Name", TextId{_cardData.name});
  // The card gives only the text of the description; the parameters for it come from the talent
  // with the card's own id.
  SetLabel("Content/Layout/Desc", {TextId{_cardData.desc}, Talent(_cardData.id, 1).ParamShow()});
}

}  // namespace velkaro
