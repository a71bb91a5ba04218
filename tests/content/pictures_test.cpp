// Every picture that a table names, or that the code asks for by name, must be drawn.

#include <pugixml.hpp>

#include <set>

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

TEST_F(PicturesTest, TablesHaveTheirPictures) {
  const std::vector<Mention> icons = MentionsInTables(cfg::Meaning::kIconName);
  ASSERT_FALSE(icons.empty());
  for (const auto& [name, place] : icons) ExpectPicture("InventoryIcon/" + name, place);

  for (const auto& tactic : Tables().TbZhanShu.DataList()) {
    ExpectPicture(fmt::format("InventoryIcon/zs{}", tactic.Id), tactic.Name);
  }
  for (const auto& feature : Tables().TbWeaponFeature.DataList()) {
    ExpectPicture(fmt::format("WeaponFeatureIcon/{}", feature.WeaponType), feature.Desc);
    ExpectPicture(fmt::format("WeaponFeatureIcon/{}gray", feature.WeaponType), feature.Desc);
  }
  for (const auto& building : Tables().TbBuild.DataList()) {
    ExpectPicture(fmt::format("BuildIcon/{}", building.Id), building.Name);
    ExpectPicture(fmt::format("BuildIcon/build{}", building.Id), building.Name);
  }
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

// `opacity` draws the shape on a layer as large as the whole drawing and blends that in, which costs more
// than the rest of a large scene put together; on a shape that only fills or only strokes,
// `fill-opacity` or `stroke-opacity` looks the same.
void ExpectNoLoneShapeOnALayer(const pugi::xml_node& element, const std::filesystem::path& file) {
  static const std::set<std::string, std::less<>> kShapes{"path",     "circle", "ellipse", "rect",
                                                          "polyline", "line",   "polygon"};
  if (kShapes.contains(element.name()) && element.attribute("opacity")) {
    const bool fillsOnly = element.attribute("stroke").as_string() == std::string_view("none");
    const bool strokesOnly = element.attribute("fill").as_string() == std::string_view("none");
    EXPECT_FALSE(fillsOnly || strokesOnly)
        << file << ": the " << element.name() << " at offset " << element.offset_debug() << " wants "
        << (fillsOnly ? "fill-opacity" : "stroke-opacity");
  }
  for (const pugi::xml_node& child : element.children()) ExpectNoLoneShapeOnALayer(child, file);
}

TEST_F(PicturesTest, LoneShapesFadeWithoutALayer) {
  int drawings = 0;
  for (const std::string folder : {"art", "skeletons"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetPath(folder))) {
      if (entry.path().extension() != ".svg") continue;
      pugi::xml_document drawing;
      ASSERT_TRUE(drawing.load_file(entry.path().c_str())) << entry.path();
      ExpectNoLoneShapeOnALayer(drawing.child("svg"), entry.path());
      ++drawings;
    }
  }
  EXPECT_GT(drawings, 100);
}

}  // namespace
}  // namespace velkaro
