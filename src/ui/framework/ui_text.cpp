/*
 * Writes a text into a label as a language row or a literal; a composed label is handed even an
 * empty id, before any literal.
 */
#include "ui/framework/ui_text.h"

#include "engine/ui/label.h"
#include "ui/framework/i18n_text_label.h"

namespace velkaro {

void UiText::ShowIn(Label& label) const {
  if (const auto composed = label.TryGet<I18NTextLabel>()) {
    composed->SetID(TextId(_id));
    composed->SetParamArr(_args);
  } else if (!_id.empty()) {
    label.SetText(TextId(_id), _args);
  }
  if (_id.empty()) label.SetText(_literal);
}

}  // namespace velkaro
