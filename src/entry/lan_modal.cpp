/*
 * Offers the languages as the children of one list, marks the current one and switches on a tap.
 * Each child's name must be spelt as its I18NEnum value, since both the mark and the choice go by
 * it.
 */
#include "entry/lan_modal.h"

#include "app/translation.h"
#include "engine/ui/label.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kLanguageChanged{"1916"};
constexpr AudioId kChooseSound{"6"};

}  // namespace

void LanModal::Show() { Canvas().ShowModal("Prefabs/Enter/LanModal"); }

void LanModal::OnCreate() { AddCloseListener("Close"); }

void LanModal::OnStart() {
  for (const Ref<Object>& choice : Child("Content").Children()) {
    choice->Child("Select").SetActive(choice->Name() == EnumName(I18NTranslation::GetLanguage()));
    AddEventListener(*choice).PlaySound(kChooseSound).OnClick(this, &LanModal::Choose);
  }
}

void LanModal::Choose(Object& choice) {
  I18NEnum language{};
  ParseEnum(choice.Name(), language);
  // Set before the tip is asked for, so the tip comes under the new language.
  I18NTranslation::SetLanguage(language);
  Canvas().ShowTip2({kLanguageChanged, {choice.Get<Label>("Text").Text()}});
  Canvas().CloseModal();
}

}  // namespace velkaro
