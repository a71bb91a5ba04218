/*
 * Holds the current language and looks texts up in its column of the language table.
 * `InitLanguage` chooses it from the stored preference or the device's locale, and `SetLanguage`
 * changes it, saves it and raises the signals. `kLanguages` ties a language to its name, locale
 * code and column, and parsing, locale matching and lookup all search it. `Translate` goes through
 * `FormatText2`, which joins the texts and fills in the arguments.
 */
#include "app/translation.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/persistent_data.h"
#include "config/tables.h"
#include "engine/app/device.h"
#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace velkaro {
namespace {

struct LanguageInfo {
  I18NEnum language;
  std::string_view name;
  std::string_view localeCode;  // empty: never chosen from the locale's first two letters
  std::string cfg::Language::*column;
};

constexpr std::array<LanguageInfo, 8> kLanguages{{
    {I18NEnum::Chinese, "Chinese", "zh", &cfg::Language::ChineseHx},
    {I18NEnum::ChineseTw, "ChineseTw", "", &cfg::Language::ChineseTw},
    {I18NEnum::English, "English", "en", &cfg::Language::English},
    {I18NEnum::Japanese, "Japanese", "ja", &cfg::Language::Japanese},
    {I18NEnum::French, "French", "fr", &cfg::Language::French},
    {I18NEnum::Spanish, "Spanish", "", &cfg::Language::Spanish},
    {I18NEnum::Russian, "Russian", "ru", &cfg::Language::Russian},
    {I18NEnum::Korean, "Korean", "ko", &cfg::Language::Korean},
}};

// Looked for anywhere in the locale once its code has matched Chinese: "zh_TW" and "zh-Hant"
// contain one, "zh_CN" does not.
constexpr std::array<std::string_view, 4> kTraditionalChineseMarks{"TW", "HK", "MO", "Hant"};

struct LanguageState {
  I18NEnum language = I18NEnum::English;
  Signal<I18NEnum> changed;
  Signal<> labels;
};

LanguageState& State() { return Service<LanguageState>(); }

const LanguageInfo* FindInfo(I18NEnum language) {
  const auto found = std::ranges::find(kLanguages, language, &LanguageInfo::language);
  return found == kLanguages.end() ? nullptr : &*found;
}

std::optional<I18NEnum> TryParseLanguage(std::string_view text) {
  const auto named = std::ranges::find(kLanguages, text, &LanguageInfo::name);
  if (named != kLanguages.end()) return named->language;
  // A number is taken without a look at the table. `EnumName` writes a language without a row as
  // its number, so such a value can be stored and read back.
  if (const auto number = TryParseInt(text)) return static_cast<I18NEnum>(*number);
  return std::nullopt;
}

}  // namespace

std::string EnumName(I18NEnum language) {
  const LanguageInfo* info = FindInfo(language);
  return info ? std::string(info->name) : std::to_string(static_cast<int>(language));
}

void ParseEnum(std::string_view text, I18NEnum& language) {
  const auto parsed = TryParseLanguage(text);
  // Thrown before the assignment, so `language` keeps its value. `InitLanguage` uses
  // `TryParseLanguage` directly, and text that cannot be parsed leads it to the system's language
  // instead.
  if (!parsed) throw Error("\"{}\" is not a language", text);
  language = *parsed;
}

std::string Translate(TextId id, const FormatArgs& args) {
  return I18NTranslation::FormatText2(id, {}, args, {}, {});
}

std::string TranslateInEnglish(TextId id, const FormatArgs& args) {
  const cfg::Language* row = Tables().TbLanguage.GetOrDefault(id);
  return row ? FormatIndexed(row->English, args) : std::string();
}

std::string TranslateForMessageBox(TextId id, const FormatArgs& args) {
  std::string text = Translate(id, args);
  if (I18NTranslation::GetLanguage() == I18NEnum::English) return text;
  return text + "\n\n" + TranslateInEnglish(id, args);
}

namespace I18NTranslation {

void InitLanguage() {
  if (const auto stored = TryParseLanguage(PersistentData::GetString(kLanguageKey))) {
    State().language = *stored;
    return;
  }
  const I18NEnum system = GetSystemLanguage();
  // Only the system's language is held to `ValidLanguages`: a French device starts in English,
  // while a stored "French" is taken above.
  State().language = std::ranges::count(ValidLanguages(), system) > 0 ? system : I18NEnum::English;
}

I18NEnum GetLanguage() { return State().language; }

// The state changes before the signals are raised, so that a listener that translates at once gets
// the new language.
void SetLanguage(I18NEnum language) {
  State().language = language;
  PersistentData::SetEnum(kLanguageKey, language);
  PersistentData::Save();
  State().changed.Raise(language);
  State().labels.Raise();
}

// Depends on the order of `I18NEnum`: whatever is declared up to `ChineseTw` counts as Chinese.
bool IsChinese() { return GetLanguage() <= I18NEnum::ChineseTw; }

I18NEnum GetSystemLanguage() {
  const std::string& locale = Device().locale;
  // "zh_TW.UTF-8" gives "zh"; a locale without a separator is taken whole.
  const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
  const auto found = std::ranges::find(kLanguages, code, &LanguageInfo::localeCode);
  // An empty code has to be turned away, because the search matches it to `ChineseTw`, the first
  // row with an empty `localeCode`.
  if (code.empty() || found == kLanguages.end()) return I18NEnum::English;
  const bool traditional = std::ranges::any_of(
      kTraditionalChineseMarks, [&](std::string_view mark) { return locale.find(mark) != locale.npos; });
  return found->language == I18NEnum::Chinese && traditional ? I18NEnum::ChineseTw : found->language;
}

std::vector<I18NEnum> ValidLanguages() {
  return {I18NEnum::Chinese, I18NEnum::English, I18NEnum::Japanese, I18NEnum::ChineseTw};
}

Signal<I18NEnum>& OnLanguageChange() { return State().changed; }

Signal<>& OnUpdateTranslation() { return State().labels; }

const std::string& languageText(const cfg::Language& row) {
  const LanguageInfo* info = FindInfo(GetLanguage());
  // A language that came from a number may have no row in `kLanguages`; its texts are read from
  // the `Chinese` column.
  return info ? row.*info->column : row.Chinese;
}

// Texts "A" and "B" with the split "/" and the suffix "!" give "A/B!". The split appears only if
// the second id has a row, and a missing first row makes the whole result empty. Arguments are
// filled into the joined text, before the suffix is added, so braces in the suffix stay as they
// are.
std::string FormatText2(TextId id, TextId id2, const FormatArgs& args, std::string_view suffix,
                        std::string_view split) {
  const cfg::Language* row = Tables().TbLanguage.GetOrDefault(id);
  if (!row) return {};
  std::string text = languageText(*row);
  if (const cfg::Language* second = Tables().TbLanguage.GetOrDefault(id2)) {
    text.append(split).append(languageText(*second));
  }
  try {
    // `text` is assigned only after the formatting has succeeded, so a throw leaves the joined
    // text intact for the return below.
    if (!args.empty()) text = FormatIndexed(text, args);
  } catch (const Error&) {
    // The player is better served by a text with braces in it than by none.
  }
  return text.append(suffix);
}

}  // namespace I18NTranslation
}  // namespace velkaro
