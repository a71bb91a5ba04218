/*
 * Covers the life of the loaded tables: the first load, replacing one file's text, editing cells,
 * and reading global values by typed keys. Tables() hands out the current set, and a new set takes
 * its place only after it has been read without fault, so code that holds the old one is not
 * disturbed. The last tests show how a global is converted when it is read, and how a difficulty
 * or a rule can stand in for it.
 */
#include "config/tables.h"

#include "config/global_keys.h"
#include "engine/core/error.h"
#include "engine/core/id.h"
#include "engine/io/json.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TablesTest : public FreshTest {
 protected:
  // Reads the named file from the given text and the others as usual. It works as a first load and
  // also on top of a set that is already there.
  static void LoadWith(const std::string& file, const std::string& json) { TablesUtil::Load({{file, json}}); }

  std::vector<std::string> _log;
  // Declared after the log it writes to, so it is destroyed first.
  LogListener _listener{[this](const LogRecord& record) { _log.push_back(record.message); }};
};

TEST_F(TablesTest, LoadsEveryFileOnce) {
  EXPECT_THROW(Tables(), Error);
  TablesUtil::Load();
  const cfg::Tables* first = &Tables();
  TablesUtil::Load();

  EXPECT_EQ(&Tables(), first);
  // The second Load read nothing: the log still has one line for each file.
  ASSERT_EQ(_log.size(), 21u);
  EXPECT_EQ(_log.front(), "load file:common_tbglobalconfig");
  EXPECT_EQ(_log.back(), "load file:item_tbitem");
}

TEST_F(TablesTest, ReplacingATableKeepsOldRowsValid) {
  TablesUtil::Load();
  // This reference is kept across the reload, and its row must stay readable afterwards.
  const cfg::Resolution& old = Tables().TbResolution[1];
  LoadWith("common_tbresolution",
           R"([{"id": 9, "width": 2.9, "height": -2.9, "extra": 1}, {"id": 4, "width": 1, "height": 1}])");

  const auto& table = Tables().TbResolution;
  EXPECT_EQ(old.Width, 1280);
  // Rows keep the order of the file, so 9 comes before 4.
  EXPECT_EQ(&table.DataList().front(), &table[9]);
  // Fractions are cut towards zero, 2.9 to 2 and -2.9 to -2, and a column the row type does not
  // know is ignored.
  EXPECT_EQ(table[9].ToString(), "{ id:9,width:2,height:-2,}");
  EXPECT_EQ(table.GetOrDefault(1), nullptr);
  EXPECT_THAT([&] { table[1]; }, ThrowsMessage<Error>("common_tbresolution has no row \"1\""));
  EXPECT_NE(Tables().TbLanguage.GetOrDefault(TextId{"difficulty.1.name"}), nullptr);
}

TEST_F(TablesTest, AFaultNamesItsPlaceAndKeepsTheOldSet) {
  TablesUtil::Load();
  const cfg::Tables* loaded = &Tables();
  const std::pair<std::string, std::string> faults[] = {
      {R"({"id": "5", "name": "", "rewards": [], "icon": ""})", "row 2, column Id"},
      {R"({"id": 5, "name": 5, "rewards": [], "icon": ""})", "row 2, column Name"},
      {R"({"id": 5, "name": "", "rewards": [1, "2"], "icon": ""})", "row 2, column Rewards"},
      {R"({"id": 5, "name": "", "rewards": []})", "row 2, column Icon: missing"},
      {R"({"id": 1, "name": "", "rewards": [], "icon": ""})", "row 2, column Id: the key \"1\" is taken"},
      {"7", "row 2, not an object"},
      {"{", ""},
  };
  for (const auto& [row, place] : faults) {
    // The first row is sound, so the fault belongs to row 2, counted from one. Text that is not
    // JSON at all has no row to name, only the file.
    const std::string json = R"([{"id": 1, "name": "", "rewards": [], "icon": ""}, )" + row + "]";
    EXPECT_THAT([&] { LoadWith("common_tbtansuo", json); },
                ThrowsMessage<Error>(AllOf(HasSubstr("common_tbtansuo"), HasSubstr(place))));
    EXPECT_EQ(_log.back(), "load file:common_tbtansuo");
    // The same address as before: a load that fails leaves the current set in place.
    EXPECT_EQ(&Tables(), loaded);
  }
}

TEST_F(TablesTest, ReadsNestedRecordsAndLinksRows) {
  const auto item = [](int id, std::string_view expiry) {
    return fmt::format(R"({{"id": {}, "name": "", "desc": "", "price": 0, "upgrade_to_item_id": {}, {}
        "batch_useable": true, "exchange_stream": {{"id": 1, "num": 2}},
        "exchange_list": [{{"id": 3, "num": 4}}], "exchange_column": {{"id": 5, "num": 6}}}})",
                       id, id + 1, expiry);
  };
  LoadWith("item_tbitem", fmt::format("[{}, {}, {}]", item(1, R"("expire_time": 5000000000,)"),
                                      item(2, R"("expire_time": null,)"), item(3, "")));

  const auto& items = Tables().TbItem;
  // Five billion does not fit into 32 bits, so this also guards the width of the column. A null
  // and a missing value both read as no expiry, while a string is an error.
  EXPECT_EQ(items[1].ExpireTime, 5'000'000'000);
  EXPECT_FALSE(items[2].ExpireTime || items[3].ExpireTime);
  EXPECT_EQ(items[1].ExchangeList.at(0).Num, 4);
  EXPECT_EQ(items[1].UpgradeToItemId_Ref, &items[2]);
  // Each item points to the next id. Item 3 asks for 4, which does not exist, and gets a null link
  // without an error.
  EXPECT_EQ(items[3].UpgradeToItemId_Ref, nullptr);
  EXPECT_THROW(LoadWith("item_tbitem", "[" + item(1, R"("expire_time": "5",)") + "]"), Error);
}

TEST(RowTest, NamesItsColumnsAndTypeAsTheServerDoes) {
  EXPECT_EQ(cfg::Audio().GetTypeId(), 63613878);
  EXPECT_EQ(cfg::Audio().GetColumn("FileNum").JsonKey(), "file_num");
  EXPECT_EQ(cfg::ShengHua().GetColumn("Level10").JsonKey(), "level10");
  EXPECT_EQ(cfg::Build().GetColumn("Param0Grow").JsonKey(), "param0_grow");
  // Level10 and Param0 keep their digits attached, but Config37 gets an underscore before them, so
  // the key cannot be worked out from the column name by one rule.
  EXPECT_EQ(cfg::Difficult().GetColumn("Config37").JsonKey(), "config_37");
}

TEST_F(TablesTest, CellsAreEditedInPlaceButNeverSpoiled) {
  LoadWith("common_tbtansuo", R"([{"id": 1, "name": "", "rewards": [1], "icon": ""}])");
  const cfg::TanSuo& place = Tables().TbTanSuo[1];
  // The row is changed where it lies, so the reference taken before sees the new list. Spaces are
  // dropped and duplicates kept.
  TablesUtil::SetCell("TbTanSuo", "1", "Rewards", "5; 5;6");

  // The 2 is readable but the x is not, and nothing of the list is taken over. The row's key, an
  // unknown row and an unknown column are refused as well.
  EXPECT_THROW(TablesUtil::SetCell("TbTanSuo", "1", "Rewards", "2;x"), Error);
  EXPECT_THROW(TablesUtil::SetCell("TbTanSuo", "1", "Id", "2"), Error);
  EXPECT_THROW(TablesUtil::SetCell("TbTanSuo", "2", "Name", ""), Error);
  EXPECT_THROW(TablesUtil::SetCell("TbTanSuo", "1", "Colour", ""), Error);
  EXPECT_THAT(place.Rewards, ElementsAre(5, 5, 6));
}

TEST_F(TablesTest, GlobalsAreReadByTheirKeysKindAtEachUse) {
  TablesUtil::Load();
  SetGlobal(kNightLength, "15");
  SetGlobal(kChestOpenTime, "2500");
  SetGlobal(kLootFeatureLevelsAtWorkshop6, "3,4");
  TablesUtil::SetCell("TbGlobalConfig", "3阶疫情开始天数", "Value", "77");

  EXPECT_EQ(Global(kNightLength), 15);
  EXPECT_EQ(GlobalSeconds(kNightLength), 15);
  // The key knows its unit: 15 is already in seconds, while 2500 is in milliseconds and becomes
  // 2.5. Coins are no time at all, so asking for seconds throws.
  EXPECT_EQ(GlobalSeconds(kChestOpenTime), 2.5f);
  EXPECT_THROW(GlobalSeconds(kStartingCoins), Error);
  EXPECT_EQ(Global(kLootFeatureLevelsAtWorkshop6).hi, 4);
  // The stage number picks the row, here the one set to 77 above; there is none for stage 5.
  EXPECT_EQ(Global(kEpidemicStageStartDay, 3), 77);
  EXPECT_THROW(Global(kEpidemicStageStartDay, 5), Error);
  for (const char* spoiled : {"1.5", ""}) {
    // Setting a bad value succeeds. It is reported when the global is read, with the row's name in
    // the message.
    SetGlobal(kNightLength, spoiled);
    EXPECT_THAT([] { Global(kNightLength); }, ThrowsMessage<Error>(HasSubstr("关卡时长")));
  }
}

TEST_F(TablesTest, DifficultiesAndRulesReplaceGlobals) {
  TablesUtil::Load();
  SetGlobal(kCoinsHighBase, "2.5");
  cfg::Difficult difficulty;
  difficulty.Config37 = 3;
  EXPECT_EQ(Global(kCoinsHighBase, difficulty), 3);
  // The row's Id decides which Config column of the difficulty replaces it. With 3 instead of 37,
  // Config37 no longer applies and the global's own 2.5 counts again.
  TablesUtil::SetCell("TbGlobalConfig", kCoinsHighBase.name, "Id", "3");
  EXPECT_EQ(Global(kCoinsHighBase, difficulty), 2.5f);

  cfg::FaZhe rule;
  rule.Param0 = "900";
  rule.Param1 = "0.5";
  EXPECT_EQ(Global(kStartingCoins, &rule), 900);
  EXPECT_EQ(Global(kStartingCoins, nullptr), Global(kStartingCoins));
  // A rule replaces the value with its Param0 unless another member is named, and a null rule
  // leaves the global as it is.
  EXPECT_EQ(Global(kCrowdedVisitorChance, &rule, &cfg::FaZhe::Param1), 0.5f);
}

}  // namespace
}  // namespace velkaro
