/*
 * Applies the current language when a view is created and again at each change, through the
 * `Apply` that each kind of view defines. A view that must be able to go back to its first look
 * records it before that.
 */
#include "ui/framework/language_views.h"

#include <algorithm>

#include "engine/render/picture.h"
#include "engine/scene/attributes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velkaro {

void LanguageView::OnCreate() {
  I18NTranslation::OnLanguageChange().Connect(this, &LanguageView::Apply);
  Apply(I18NTranslation::GetLanguage());
}

void I18AutoSize::OnCreate() {
  // Comes before the base call, which applies a language at once and would otherwise work from a
  // size of 0.
  _fontSize = Get<Label>().FontSize();
  LanguageView::OnCreate();
}

void I18AutoSize::Apply(I18NEnum language) {
  constexpr float kShrink = 2;
  const bool takesMoreRoom = language == I18NEnum::English || language == I18NEnum::Japanese;
  // Reckoned from the recorded size, so that changes do not add up: 24 becomes 22 in English, and
  // 24 again in Chinese.
  Get<Label>().SetFontSize(takesMoreRoom ? _fontSize - kShrink : _fontSize);
}

void I18Image::Configure(const Attributes& attributes) {
  const auto words = attributes.Get<std::vector<std::string>>("pictures");
  if (words.size() % 2 != 0) attributes.Fail("pictures", "needs a picture after each language");
  for (size_t i = 0; i < words.size(); i += 2) {
    I18NEnum language{};
    ParseEnum(words[i], language);
    _i18Sprites.emplace_back(language, &Picture::Load(words[i + 1]));
  }
}

void I18Image::OnCreate() {
  _defSprite = Get<Image>().GetPicture();
  LanguageView::OnCreate();
}

void I18Image::Apply(I18NEnum language) {
  const auto own = std::ranges::find(_i18Sprites, language, [](const auto& entry) { return entry.first; });
  Get<Image>().SetPicture(own == _i18Sprites.end() ? _defSprite : own->second);
  Get<Image>().SetNativeSize();
}

}  // namespace velkaro
