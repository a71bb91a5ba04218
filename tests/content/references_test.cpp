// Whatever a table, a template or the code names must exist.

#include "engine/core/strings.h"
#include "support/content_fixture.h"

namespace velkaro {
namespace {

using ReferencesTest = ContentTest;

void ExpectRows(const auto& table, const std::vector<Mention>& mentions) {
  for (const auto& [name, place] : mentions) {
    EXPECT_TRUE(table.GetOrDefault(name)) << place << " names \"" << name << "\", not in " << table.Name();
  }
}

// Both `constexpr TextId kName{"key"}` and `TextId{"key"}`.
std::vector<Mention> IdsInCode(std::string_view type) {
  // For TextId this becomes \bTextId(?: \w+)?[{(]"([^"]+)"[})], so parentheses count as well as
  // braces. Only a literal key is found; an id built from a variable is not checked.
  return MentionsInFiles("src", type, fmt::format(R"re(\b{}(?: \w+)?[{{(]"([^"]+)"[}})])re", type));
}

void ExpectRowsForAttribute(const auto& table, std::string_view attribute) {
  for (const char* folder : {"assets/templates", "assets/scenes"}) {
    // The value may not contain an opening brace, so a bound text such as text="Day {day}" is
    // skipped whole, as is an empty one. The leading \s keeps "title" from matching inside
    // "subtitle".
    ExpectRows(table, MentionsInFiles(folder, attribute, fmt::format(R"re(\s{}="([^"{{]+)")re", attribute)));
  }
}

TEST_F(ReferencesTest, TextsExist) {
  ExpectRows(Tables().TbLanguage, MentionsInTables(cfg::Meaning::kTextId));
  ExpectRows(Tables().TbLanguage, IdsInCode("TextId"));
  for (const char* attribute : {"text", "title"}) ExpectRowsForAttribute(Tables().TbLanguage, attribute);
}

TEST_F(ReferencesTest, SoundsExist) {
  ExpectRows(Tables().TbAudio, MentionsInTables(cfg::Meaning::kAudioId));
  ExpectRows(Tables().TbAudio, IdsInCode("AudioId"));
  ExpectRowsForAttribute(Tables().TbAudio, "sound");
  EXPECT_TRUE(Tables().TbAudio.GetOrDefault("1")) << "The title music is missing";
  EXPECT_FALSE(Tables().TbAudio.GetOrDefault("0")) << "\"0\" stands for no sound";
}

TEST_F(ReferencesTest, MaterialsExist) {
  ExpectRows(Tables().TbCaiLiao, MentionsInTables(cfg::Meaning::kMaterialIds));
}

// Columns are picked by name across all tables, so a new table with a Desc column is covered
// without a change here. A table that lacks one of these columns is not at fault; only an empty
// cell in a column that is read fails.
TEST_F(ReferencesTest, EveryRowHasItsNameDescriptionAndIcon) {
  const std::vector<std::string> required = SplitWords(
      "Name Intro Desc Icon IconJy IconStatus Cailiaos WeaponTypeDesc AttackTypeText AttackTargetTypeText");
  for (cfg::TableBase* table : Tables().All()) {
    for (size_t i = 0; i < table->Size(); ++i) {
      for (const cfg::Column& column : table->RowAt(i).Columns()) {
        if (column.meaning == cfg::Meaning::kUnread || !std::ranges::count(required, column.name)) continue;
        EXPECT_NE(column.Text(), "") << table->Name() << " row " << i + 1 << " " << column.name;
      }
    }
  }
}

}  // namespace
}  // namespace velkaro
