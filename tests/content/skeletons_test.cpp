/*
 * Checks the game's skeletons in two ways. One test loads the listed resources by name; the other
 * reads the CSV lists of required pieces and looks each one up in its skeleton. A row's kind
 * decides which lookup runs, and a scoped trace names the list and line of a row that fails.
 */
#include "config/csv.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "support/content_fixture.h"

namespace velkaro {
namespace {

using SkeletonsTest = ContentTest;

// Joins the names in stored order, so a list must give them in that order too. The dash lets a row
// demand that there are no events, since an empty cell means they go unchecked.
std::string EventsOf(const SkeletonData::Animation& animation) {
  std::vector<std::string> names;
  for (const SkeletonData::Event& event : animation.events) names.push_back(event.name);
  return names.empty() ? "-" : Join(names, " ");
}

void ExpectPiece(const SkeletonData& skeleton, const std::string& kind, const std::string& name,
                 const std::string& events) {
  if (kind == "animation") {
    const SkeletonData::Animation* animation = skeleton.FindAnimation(name);
    ASSERT_TRUE(animation);
    EXPECT_TRUE(events.empty() || events == EventsOf(*animation))
        << "It has the events " << EventsOf(*animation);
  } else {
    // A kind that is none of the four ends up false, so a misspelt one fails its row.
    EXPECT_TRUE(kind == "skin"   ? skeleton.skins.contains(name)
                : kind == "slot" ? skeleton.FindSlot(name) >= 0
                                 : kind == "bone" && skeleton.FindBone(name) >= 0);
  }
}

TEST_F(SkeletonsTest, EachLoads) {
  for (const std::string& path : ResourcesIn("skeletons", ".xml")) {
    if (!path.starts_with("Rig/")) Guarded([&] { SkeletonData::Load("Skeleton/" + path); });
  }
}

TEST_F(SkeletonsTest, TheyHaveWhatTheCodeReliesOn) {
  for (const auto& file : FilesIn(AssetPath("required"), ".csv")) {
    const Csv list = Csv::Load(file);
    for (const Csv::Record& record : list.records) {
      SCOPED_TRACE(fmt::format("{}:{}", list.fileName, record.line));
      const auto cell = [&](std::string_view column) { return list.Cell(record, column); };
      if (cell("kind") != "picture")
        ExpectPiece(SkeletonData::Load(cell("resource")), cell("kind"), cell("name"), cell("events"));
    }
  }
}

}  // namespace
}  // namespace velkaro
