#include "ui/framework/i18n_text_label.h"

#include "app/rich_text.h"
#include "app/translation.h"
#include "engine/scene/attributes.h"
#include "engine/ui/label.h"

namespace velkaro {

void I18NTextLabel::SetParamArr(FormatArgs args) {
  TakeOverLabel();
  _paramArr = std::move(args);
  UpdateTranslation();
}

void I18NTextLabel::SetSuffix(std::string suffix) {
  _suffix = std::move(suffix);
  UpdateTranslation();
}

void I18NTextLabel::UpdateTranslation() {
  TakeOverLabel();
  const std::string text =
      WithNonBreakingSpaces(I18NTranslation::FormatText2(ID(), ID2(), _paramArr, _suffix, _split));
  Get<Label>().SetText(_removeRepeatColor ? StripNestedColors(text) : text);
}

void I18NTextLabel::Configure(const Attributes& attributes) {
  attributes.Read("text2", _id2);
  attributes.Read("split", _split);
  attributes.Read("suffix", _suffix);
  attributes.Read("remove-repeat-color", _removeRepeatColor);
}

void I18NTextLabel::OnCreate() {
  // With no row of its own it leaves alone whatever the label has been given as it stands.
  const auto follow = [this] {
    TakeOverLabel();
    if (!_id.empty()) UpdateTranslation();
  };
  I18NTranslation::OnUpdateTranslation().Connect(this, follow);
  follow();
}

// Not only at creation, because a hidden label can be written before it is created.
void I18NTextLabel::TakeOverLabel() {
  const Label& label = Get<Label>();
  if (label.GetTextId().IsEmpty()) return;
  _id = label.GetTextId().String();
  _paramArr = label.Args();
  Get<Label>().SetText(label.Text());
}

void I18NTextLabel::Change(std::string& field, std::string_view value) {
  TakeOverLabel();
  if (field == value) return;
  field = value;
  UpdateTranslation();
}

}  // namespace velkaro
