/*
 * Checks how tables are built from CSV text and from a folder of overrides. Text first becomes a
 * Csv, which remembers the file name and the line of each record, and then a table for a given row
 * type, so that an error from either step can point to the place in the file.
 */
#include "config/table_sources.h"

#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/error.h"
#include "engine/io/files.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using TableSourcesTest = FreshTest;

TEST(CsvTest, ReadsQuotesAndDropsNotes) {
  const Csv csv = Csv::Parse(
      "\xEF\xBB\xBF"
      "a,#why,b\r\n\"1,\"\"x\"\"\n2\",note,Ann \n\n,,",
      "t.csv");

  EXPECT_THAT(csv.columns, ElementsAre("a", "b"));
  ASSERT_EQ(csv.records.size(), 2u);
  EXPECT_THAT(csv.records[0].cells, ElementsAre("1,\"x\"\n2", "Ann "));
  EXPECT_THAT(csv.records[1].cells, ElementsAre("", ""));
  EXPECT_EQ(csv.records[1].line, 5);
}

TEST_F(TableSourcesTest, FillsInTheColumnsThatNobodyReads) {
  cfg::Tables tables;
  const Csv csv = Csv::Parse("Id,FileNum,Overlay,Volumn1,Volumn2\n7,bang,1,0.8,\n", "t.csv");
  tables.TbAudio.Read(cfg::TableFromCsv(tables.TbAudio, csv));

  // Tip1, Tip2, PlayNum and Volumn3 are absent from the text and come out empty or zero, as does
  // the empty cell of Volumn2. The next test shows that a missing Height is an error instead.
  EXPECT_EQ(tables.TbAudio["7"].ToString(),
            "{ id:7,tip1:,tip2:,fileNum:bang,playNum:,overlay:1,volumn1:0.8,volumn2:0,volumn3:0,}");
}

TEST_F(TableSourcesTest, AWrongCellIsNamedByFileLineAndColumn) {
  const cfg::Tables tables;
  const std::pair<std::string, std::string> faults[] = {
      {"Id,Width,Height\n1,2,3\n2,wide,3", "t.csv:3: column Width"},
      {"Id,Width,Height\n1,2.5,3", "t.csv:2: column Width"},
      {"Id,Width,Height\n1,2,3\n1,2,3", "t.csv:3: column Id: \"1\" is already at t.csv:2"},
      {"Id,Width,Height\n,2,3", "t.csv:2: column Id"},
      {"Id,Width,Height,Depth\n1,2,3,4", "t.csv:2: column Depth"},
      {"Id,Width\n1,2", "t.csv:1: column Height is missing"},
      {"Id,Width,Height,Width\n", "t.csv:1: column Width is there twice"},
      {"Id,Width,Height\n1,2", "t.csv:2: 2 cells for 3 columns"},
      {"Id,Width,Height\n1,2\",3", "t.csv:2: a cell with a quote"},
      {"Id,Width,Height\n1,\"2,3\n\n", "t.csv:2: a quote is never closed"},
  };
  for (const auto& [text, message] : faults) {
    // Parsing happens inside the lambda because some of these faults are found by Csv::Parse and
    // others only when the table is built. An unclosed quote is reported at the line where it
    // opens.
    EXPECT_THAT([&] { cfg::TableFromCsv(tables.TbResolution, Csv::Parse(text, "t.csv")); },
                ThrowsMessage<Error>(HasSubstr(message)));
  }
}

TEST_F(TableSourcesTest, MergesTheTextsOfAllAreas) {
  std::vector<Csv> areas = {Csv::Parse("id,en,zh,zh_tw,ja\nhi,Hi\\nyou,汉,漢,や", "a.csv"),
                            Csv::Parse("id,module,en,zh,zh_tw,ja\ntip,5,a,b,c,d", "b.csv")};
  cfg::Tables tables;
  tables.TbLanguage.Read(cfg::LanguageTableFromCsv(areas));

  const cfg::Language& hi = tables.TbLanguage["hi"];
  // The backslash and n in the cell become a real line break, and the one zh column fills both
  // Chinese and ChineseHx.
  EXPECT_THAT((std::vector{hi.English, hi.Chinese, hi.ChineseHx, hi.ChineseTw, hi.Japanese}),
              ElementsAre("Hi\nyou", "汉", "汉", "漢", "や"));
  EXPECT_EQ(tables.TbLanguage["tip"].Module, "5");

  areas.push_back(Csv::Parse("id,en,zh,zh_tw,ja\nhi,a,b,c,d", "c.csv"));
  // Ids must be unique across all areas, and the message names both places.
  EXPECT_THAT([&] { cfg::LanguageTableFromCsv(areas); },
              ThrowsMessage<Error>("c.csv:2: column id: \"hi\" is already at a.csv:2"));
}

TEST_F(TableSourcesTest, AFolderOverridesWholeTablesAndSingleCells) {
  const TempFolder folder;
  WriteFileAtomically(folder.Path() / "common_tbresolution.json", "[]");
  WriteFileAtomically(folder.Path() / "common_tbglobalconfig.csv", "Name,Value\n关卡时长,4\n");
  // A JSON file replaces its table entirely, here with no rows, while a CSV of names and values
  // changes only the cells it lists. The Load that follows must keep this set.
  cfg::LoadTablesWithOverrides(folder.Path());
  TablesUtil::Load();

  EXPECT_EQ(Tables().TbResolution.Size(), 0u);
  EXPECT_EQ(Global(kNightLength), 4);
  EXPECT_GT(Global(kStartingCoins), 0);
}

}  // namespace
}  // namespace velkaro
