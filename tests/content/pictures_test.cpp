// Every picture that a table names, or that the code asks for by name, must be drawn.

#include <pugixml.hpp>

#include "config/csv.h"
#include "engine/io/files.h"
#include "support/content_fixture.h"

namespace velkaro {
namespace {

using PicturesTest = ContentTest;

constexpr int kIconSize = 96;

void ExpectPicture(const std::string& name, const std::string& place) {
  EXPECT_TRUE(std::filesystem::is_regular_file(AssetPath("art/" + name + ".svg")))
      << place << " needs the picture \"" << name << "\"";
}

// Some pictures are named after a cell: `pattern` holds "{}" where the cell goes.
void ExpectPictureForEachRow(cfg::TableBase& table, std::string_view column, std::string_view pattern) {
  for (size_t i = 0; i < table.Size(); ++i) {
    const std::string cell = table.RowAt(i).GetColumn(column).Text();
    ExpectPicture(fmt::format(fmt::runtime(pattern), cell), fmt::format("{} row {}", table.Name(), i + 1));
  }
}

TEST_F(PicturesTest, TablesHaveTheirPictures) {
  const std::vector<Mention> icons = MentionsInTables(cfg::Meaning::kIconName);
  ASSERT_FALSE(icons.empty());
  for (const auto& [name, place] : icons) ExpectPicture("InventoryIcon/" + name, place);

  ExpectPictureForEachRow(Tables().TbZhanShu, "Id", "InventoryIcon/zs{}");
  ExpectPictureForEachRow(Tables().TbWeaponFeature, "WeaponType", "WeaponFeatureIcon/{}");
  ExpectPictureForEachRow(Tables().TbWeaponFeature, "WeaponType", "WeaponFeatureIcon/{}gray");
  ExpectPictureForEachRow(Tables().TbBuild, "Id", "BuildIcon/{}");
  ExpectPictureForEachRow(Tables().TbBuild, "Id", "BuildIcon/build{}");
}

TEST_F(PicturesTest, RequiredPicturesExist) {
  const auto lists = FilesIn(AssetPath("required"), ".csv");
  ASSERT_FALSE(lists.empty());
  for (const auto& file : lists) {
    const Csv list = Csv::Load(file);
    for (const Csv::Record& record : list.records) {
      if (list.Cell(record, "kind") != "picture") continue;
      ExpectPicture(list.Cell(record, "resource"), fmt::format("{}:{}", list.fileName, record.line));
    }
  }
}

// Screens show icons at their native size, so an odd one would burst its slot.
TEST_F(PicturesTest, IconsShareOneSize) {
  for (const std::string folder : {"Icon", "InventoryIcon", "WeaponFeatureIcon"}) {
    for (const auto& file : FilesIn(AssetPath("art/" + folder), ".svg")) {
      pugi::xml_document drawing;
      ASSERT_TRUE(drawing.load_file(file.c_str())) << file;
      for (const char* side : {"width", "height"}) {
        EXPECT_EQ(drawing.child("svg").attribute(side).as_int(), kIconSize) << file << " " << side;
      }
    }
  }
}

}  // namespace
}  // namespace velkaro
