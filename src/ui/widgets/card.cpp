/*
 * Fills a card from one CardData and hands that data back on a tap. SetData stores the data and
 * the callback, and the listener from OnCreate reads both at tap time, so refilling the card needs
 * no new listener.
 */
#include "ui/widgets/card.h"

#include "camp/setup/card_list_manage.h"
#include "camp/traits/talent.h"
#include "rules/game_utils.h"

namespace velkaro {

void Card::SetData(CardData cardData, OnClick onClick) {
  _cardData = std::move(cardData);
  _click = std::move(onClick);
  const UiText talent(TextId(_cardData.desc), Talent(_cardData.id, RunSetup().StartRoleLevel()).ParamShow());
  SetImage("IconBg/Icon", GameUtils::RoleIcon(_cardData.id));
  SetLabel("Tit", TextId(_cardData.name));
  SetLabel("Intro", TextId(_cardData.intro));
  SetLabel("Desc", talent);
  SetLabel("SelTip/Desc", talent);
  SetShown("LockBg", false);
  SetShown("LockIcon", false);
}

void Card::OnCreate() {
  // A copy, because the handler may fill this card anew.
  AddEventListener(Self()).OnClick(this, [this] { _click(CardData(_cardData)); });
}

}  // namespace velkaro
