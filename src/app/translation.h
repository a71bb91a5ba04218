#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/rows_fwd.h"
#include "engine/core/id.h"
#include "engine/core/strings.h"

namespace velkaro {

template <class... Args>
class Signal;

// A language. The choice is stored by name.
enum class I18NEnum { Chinese, ChineseTw, English, Japanese, French, Spanish, Russian, Korean };

std::string EnumName(I18NEnum language);
// Takes a name or a number, and throws for anything else.
void ParseEnum(std::string_view text, I18NEnum& language);

// A text in the player's language, with "{0}", "{1}", ... filled in. An unknown id gives the empty text, and
// a text that does not fit its arguments is left as it is.
std::string Translate(TextId id, const FormatArgs& args = {});
// The same in English, whatever the player's language.
std::string TranslateInEnglish(TextId id, const FormatArgs& args = {});
// For the system's message box, which may have no Chinese or Japanese letters: in the player's language, and
// then in English too when that is another.
std::string TranslateForMessageBox(TextId id, const FormatArgs& args = {});

// The language that the game speaks.
namespace I18NTranslation {

// At start-up: the player's stored choice, else the system's language if it is offered, else English.
void InitLanguage();
I18NEnum GetLanguage();
// Stores the choice and tells everything that shows text.
void SetLanguage(I18NEnum language);
bool IsChinese();

// From the device's locale.
I18NEnum GetSystemLanguage();
// In the order in which they are offered.
std::vector<I18NEnum> ValidLanguages();

Signal<I18NEnum>& OnLanguageChange();
// The registry of live labels. It is raised after `OnLanguageChange`, whose listeners may restyle them first.
Signal<>& OnUpdateTranslation();

const std::string& languageText(const cfg::Language& row);
inline std::string FormatText(TextId id, const FormatArgs& args = {}) { return Translate(id, args); }
// Two texts joined by `split` and formatted as one, then the suffix. An unknown `id2` is left out.
std::string FormatText2(TextId id, TextId id2, const FormatArgs& args, std::string_view suffix,
                        std::string_view split);

}  // namespace I18NTranslation
}  // namespace velkaro
