/*
 * Tests the debug helpers: the hit log, the effect bench, the skeleton tester and the role picture
 * view. The log is written to a temporary folder and read back through a small CSV parser, cell by
 * cell. The others are built from short prefabs written inside the tests, then driven by taps,
 * keys and waiting. Their results are read from the objects in the scene, so frames have to run
 * between making an object and checking it.
 */
#include "debug/test_behaviours.h"
#include "camp/items/inventory_item.h"
#include "camp/supplies/supplier_effect.h"
#include "debug/game_logger.h"
#include "debug/role_detail_view.h"
#include "driver/temp_folder.h"
#include "engine/anim/skeleton.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "night/zombies/zombie_inst.h"
#include "rules/ids.h"
#include "support/camp_fixture.h"
#include "support/ui_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

// A cell may be quoted, with doubled quotes inside.
std::vector<std::string> ReadCsvLine(std::string_view line) {
  // Starting with one cell means that an empty line gives one empty cell, and a comma at the end
  // gives an empty last one. The line a,"b, ""c""" gives two cells: a, and b, "c".
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    // A doubled quote must be tested before a single one, or it would close the cell and open it
    // again, and the quote would be lost. The size is checked before the next character is read.
    if (quoted && c == '"' && at + 1 < line.size() && line[at + 1] == '"') {
      cells.back() += '"';
      ++at;
    } else if (c == '"') {
      // Outside quotes, a quote opens the quoted part, so a cell written as "" opens, closes and
      // stays empty.
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

using HitLoggerTest = CampTest;

TEST_F(HitLoggerTest, AListOfSuppliesStaysInItsOwnColumn) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "log.csv";
  const SurvivorPtr survivor = Founder();
  // Two supplies at once make a list with a comma in it, which is what could spill into the next
  // column.
  survivor->AddSupplierEffect(SupplierEffect::CreateEffect(kBeer), 1);
  survivor->AddSupplierEffect(SupplierEffect::CreateEffect(kAdrenaline), 1);
  const auto zombie = std::make_shared<ZombieInst>(Tables().TbZombie["2"], 3, false);
  const ItemPtr weapon = survivor->Weapon();
  {
    GameLogger logger(file);
    logger.AddLog(*survivor, *zombie, weapon.get(), 40, 5, 100, 70);
    logger.AddLog(*zombie, *survivor, nullptr, 12, 3, 50, 41);
    logger.AddLog(std::vector<std::string>{"note", "a, b"});
    logger.Close();
    // Logging after Close must neither fail nor write: the line count below leaves no room for it.
    logger.AddLog(std::vector<std::string>{"after the end"});
  }
  const std::vector<std::string> lines = Split(ReadFile(file), '\n');
  ASSERT_EQ(lines.size(), 5);  // and the empty one after the last break
  const std::vector<std::string> header = ReadCsvLine(lines[0]);
  // The two hits below are compared with lists of 15 cells, one for each heading.
  EXPECT_EQ(header.size(), 15);

  const int weaponAttack = weapon->WeaponAttack(false);
  // The total of 40 is split into the survivor's own part and the weapon's: a weapon attack of 15
  // would give 25 and 15. The survivor strikes here, so the supplies stand in the ninth cell and
  // the target's list, the thirteenth, is empty.
  EXPECT_THAT(ReadCsvLine(lines[1]),
              ElementsAreArray<std::string>({"1", "0", "0", std::to_string(survivor->Level()),
                                             std::to_string(40 - weaponAttack), weapon->ID,
                                             std::to_string(weapon->Level), std::to_string(weaponAttack),
                                             "8,10", "2", "3", "5", "", "100", "70"}));
  // Now the zombie strikes without a weapon, so the four cells for weapon and supplies are empty.
  // The survivor is the target, and its supplies move to the thirteenth cell.
  EXPECT_THAT(ReadCsvLine(lines[2]),
              ElementsAreArray<std::string>({"2", "0", "2", "3", "12", "", "", "", "", "0",
                                             std::to_string(survivor->Level()), "3", "8,10", "50", "41"}));
  EXPECT_THAT(ReadCsvLine(lines[3]), ElementsAre("note", "a, b"));
}

class TestSceneTest : public UiTest {
 protected:
  // A bench of that many effects, with a caption and a view to shake.
  Object& EffectBench(int count) {
    // The effects start inactive, so one that is active later was switched on by the bench. They
    // are numbered from 1, in the order in which clicks bring them.
    std::string effects;
    for (int number = 1; number <= count; ++number)
      effects += fmt::format(R"(<Box name="Effect{}" active="false"/>)", number);
    const std::string bench = fmt::format(R"(<Box size="fill">
        <Box name="View" behaviour="CameraShake"/>
        <Box name="Effects">{}</Box>
        <Label name="Caption" text="-"/>
        <Box behaviour="TestEffects" label="Caption" effects="Effects" camera-shake="View"/>
      </Box>)",
                                          effects);
    Object& made = Instantiate(AddPrefab(fmt::format("Bench{}", count), bench), Canvas());
    Frames();
    return made;
  }
};

TEST_F(TestSceneTest, EffectsComeOneAClickAndTheLaterOnesShakeTheView) {
  Object& bench = EffectBench(10);
  const Object& view = bench.Child("View");
  // Collects the names of all active effects, so comparing with a single name also proves that the
  // one before was switched off.
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const Ref<Object>& effect : bench.Child("Effects").Children()) {
      if (effect->IsActiveSelf()) names.push_back(effect->Name());
    }
    return names;
  };
  // The first seven clicks leave the view at rest; the eighth is the first to shake it.
  for (int click = 1; click <= 7; ++click) {
    TapAt({5, 5});
    EXPECT_THAT(shown(), ElementsAre(fmt::format("Effect{}", click)));
    EXPECT_EQ(view.LocalPosition(), Vec2(0)) << click;
  }
  TapAt({5, 5});
  EXPECT_EQ(bench.Get<Label>("Caption").PlainText(), "8. Effect8");
  EXPECT_NE(view.LocalPosition(), Vec2(0));
  // The shake has to end within this time and put the view back exactly where it was.
  Wait(1.2f);
  EXPECT_EQ(view.LocalPosition(), Vec2(0));
  // Clicks 9 and 10 reach the end of the ten effects and click 11 wraps round to the first. The
  // index counts from 0 and points at the next effect, so it is 1 after Effect1 is shown.
  for (int click = 9; click <= 11; ++click) TapAt({5, 5});
  EXPECT_THAT(shown(), ElementsAre("Effect1"));
  EXPECT_EQ(TestEffects::Instance()->index, 1);
}

// While the next effect is one of the 16th to the 22nd, each shake is followed by another.
TEST_F(TestSceneTest, TheShakingGoesOnWhileTheNextEffectIsAmongTheLongOnes) {
  const Object& view = EffectBench(30).Child("View");
  // Index 15 is the 16th effect. The tap shows it and moves the index to 16, the 17th, which is
  // still in the range that keeps the shaking going.
  TestEffects::Instance()->index = 15;
  TapAt({5, 5});
  Wait(1.2f);
  EXPECT_NE(view.LocalPosition(), Vec2(0));
  Wait(1);
  EXPECT_NE(view.LocalPosition(), Vec2(0));
  // Index 22 is the 23rd effect, just past the range. The shake under way may finish, but no other
  // follows it, so the view is at rest after the wait.
  TestEffects::Instance()->index = 22;
  Wait(1.2f);
  EXPECT_EQ(view.LocalPosition(), Vec2(0));
}

TEST_F(TestSceneTest, ASkeletonIsDressedAsASurvivorAndPlaysWhatItIsTold) {
  Object& bench = Instantiate(AddPrefab("Rig", R"(<Object>
      <Skeleton name="Figure" skeleton="Skeleton/Role/boy_SkeletonData" animation="idle"/>
      <Object behaviour="SkeletonTest" anim="Melee attack"/>
    </Object>)"),
                              Scene().Root());
  Frames();
  auto& figure = bench.Get<Skeleton>("Figure");
  // The key dresses the figure with one skin for each of five parts and starts the animation named
  // in the behaviour's anim attribute.
  Key("r");
  EXPECT_THAT(figure.Skins(), ElementsAre("1帽子/2", "3脸/3", "4上身/4", "5下身/5", "6武器/6"));
  EXPECT_TRUE(figure.IsPlaying("Melee attack"));
  // The next animation is queued behind the attack instead of cutting it off, so it is expected to
  // play only after the wait.
  Key("a");
  EXPECT_TRUE(figure.HasQueued());
  Wait(1);
  EXPECT_TRUE(figure.IsPlaying("Remote run"));
}

TEST_F(TestSceneTest, ARolePictureIsSavedAndTheViewTidiesUpAfterItself) {
  Object& stage = Instantiate(AddPrefab("Stage", R"(<Object>
      <Skeleton name="Model" skeleton="Skeleton/Role/boy_SkeletonData" animation="idle" skins="2头发/1 3脸/1 4上身/1 5下身/1"/>
      <Object name="Lens"/>
      <Object name="View" behaviour="RoleDetailView" width="128" height="160"/>
    </Object>)"),
                              Scene().Root());
  auto& view = stage.Get<RoleDetailView>("View");
  // The view is handed both objects, and the end of the test relies on it switching and destroying
  // them along with itself.
  view.SetModel(stage.Child("Model"));
  view.SetCamera(stage.Child("Lens"));
  Frames();
  const TempFolder folder;
  view.SavePic(folder.Path() / "role.png");
  // These four bytes begin every PNG file, so this checks the format of what was saved.
  EXPECT_THAT(ReadFile(folder.Path() / "role.png"), StartsWith("\x89PNG"));
  EXPECT_EQ(view.RenderTexture().size, glm::ivec2(128, 160));
  // At least one pixel must have something in its top byte. A picture left at zero throughout
  // would have the right size and still fail here.
  EXPECT_TRUE(
      std::ranges::any_of(view.RenderTexture().pixels, [](uint32_t pixel) { return pixel >> 24 != 0; }));

  view.SetEnabled(false);
  EXPECT_FALSE(stage.Child("Model").IsActiveSelf());
  view.SetEnabled(true);
  EXPECT_TRUE(stage.Child("Lens").IsActiveSelf());
  // Destroying the view must take the model and the lens with it, though they are its siblings and
  // not its children. The frames let the destruction happen before the search.
  stage.Child("View").Destroy();
  Frames();
  EXPECT_FALSE(stage.Find("Model"));
  EXPECT_FALSE(stage.Find("Lens"));
}

}  // namespace
}  // namespace velkaro
