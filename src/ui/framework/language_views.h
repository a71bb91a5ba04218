#pragma once

#include <utility>
#include <vector>

#include "app/translation.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class Picture;

// Something that looks different in different languages. It follows a change even while it is hidden.
class LanguageView : public Behaviour {
 protected:
  void OnCreate() override;
  virtual void Apply(I18NEnum language) = 0;
};

// Sets its label a little smaller in the languages that take more room.
class I18AutoSize : public LanguageView {
 private:
  void OnCreate() override;
  void Apply(I18NEnum language) override;

  float _fontSize = 0;
};

// Shown only in Chinese.
class I18CnShow : public LanguageView {
 private:
  void Apply(I18NEnum) override { Self().SetActive(I18NTranslation::IsChinese()); }
};

// Shown in every language but Chinese.
class I18EnShow : public LanguageView {
 private:
  void Apply(I18NEnum) override { Self().SetActive(!I18NTranslation::IsChinese()); }
};

// Gives its image the language's own picture, if there is one, at that picture's size.
//
// Attributes: pictures ("Chinese Title/logo-zh Japanese Title/logo-ja").
class I18Image : public LanguageView {
 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void Apply(I18NEnum language) override;

  const Picture* _defSprite = nullptr;
  std::vector<std::pair<I18NEnum, const Picture*>> _i18Sprites;
};

}  // namespace velkaro
