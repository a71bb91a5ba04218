/*
 * These tests cover the screen where a new run is put together, one box for each choice. They
 * write to the lifetime stats and the run setup directly, make the screen draw itself again, and
 * read its boxes. The rules that are on decide which boxes are open: without its rule a box is
 * locked, and a choice already made is dropped when the rule goes. The rules of the last run
 * return only once the video has been watched.
 */
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "entry/setup/fa_zhe_config_modal.h"
#include "rules/run_rules.h"
#include "support/game_test.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RunSetupScreenTest : public GameTest {
 protected:
  RunSetupScreenTest() {
    BootToTitle();
    PersistentData::SetBool(kDayGuideDoneKey, true);
  }

  // The given rules count both as unlocked and as last used. When the video is not yet watched,
  // they are offered instead of switched on.
  void Open(const std::vector<int>& lastRules = {}, bool hasWatched = true) {
    Stats().unlockFaZheIds = Stats().lastOpenFaZheIds = lastRules;
    Stats().IsFaZheAdLooked = hasWatched;
    Tap("EnterPanel/Screen/NewGame");
    Tap("DifficultChooseModal/Content/OkBtn");
    Wait(2);
  }
  // As after any of the screen's dialogs.
  void ComeBackOnTop() {
    // Opening and closing another dialog makes the screen refresh. Choices written straight to the
    // run setup are not shown, and not dropped, before that.
    velkaro::Canvas().ShowModal("Prefabs/Enter/SetupTipModal");
    Key("escape");
  }
  static std::string Box(const std::string& path) { return "FaZheConfigModal/List/" + path; }
  static std::string Rules(const std::string& path = "") {
    return Box("FaZhe/FaZhe/List/Viewport/Content" + path);
  }
};

TEST_F(RunSetupScreenTest, TheVideoBringsBackTheLastRulesAndTheyEnterTheRun) {
  Open({3, 13, 8}, false);
  EXPECT_TRUE(IsShown(Box("FaZhe/Empty")));
  Tap(Box("FaZhe/Ad/LookBtn"));
  Tap("DialogAd/Content/OkBtn");
  SkipAd();
  EXPECT_THAT(RunSetup().OpenFaZheIds, IsEmpty());

  // A skipped video grants nothing but leaves the offer open, so its button can be tapped again
  // without going back to the box.
  Tap("DialogAd/Content/OkBtn");
  WatchAd();
  EXPECT_FALSE(IsShown(Box("FaZhe/Ad")));
  // Each column shows the newest rule first. Of 3, 13 and 8 the boons are 8 and 3 and the handicap
  // is 13, so the first row reads 8 beside 13 and the second has 3 alone.
  EXPECT_EQ(Text(Rules("/#0")), "First Responders Rush Hour");
  EXPECT_EQ(Text(Rules("/#1")), "Nest Egg");

  Tap("FaZheConfigModal/OkBtn");
  WaitFor("StartGamePanel/Start");
  Tap("StartGamePanel/Start");
  EXPECT_TRUE(Camp().OpenFaZhe(RuleId::kStartCoins));
}

TEST_F(RunSetupScreenTest, WithoutTheVideoRulesAreRememberedButDoNotCount) {
  Open({}, false);
  // There are no last rules to bring back, so the video is not offered.
  EXPECT_FALSE(IsShown(Box("FaZhe/Ad")));
  WaitFor("FaZheConfigModal/GuideStart");
  // The rule is on in the setup, yet the video was not watched. The run must start without it, and
  // the stats must still keep it for the next time.
  RunSetup().OpenFaZheIds = {3};
  Tap("FaZheConfigModal/OkBtn");
  WaitFor("StartGamePanel/Start");
  Tap("StartGamePanel/Start");
  EXPECT_FALSE(Camp().OpenFaZhe(RuleId::kStartCoins));

  BootToTitle();
  EXPECT_THAT(Stats().lastOpenFaZheIds, ElementsAre(3));
  EXPECT_TRUE(PersistentData::GetBool(SK_GuideStart2));
}

TEST_F(RunSetupScreenTest, ChoicesAreShownAndGoWithTheirRules) {
  // Each choice below needs its rule, so all of them are on from the start.
  Open({1, 5, 6, 7, 8, 11});
  CardListManage& setup = RunSetup();
  setup.StartRoleId = kSoldierRole.String();
  setup.StartWeaponId = kPistol.String();
  setup.StartBuildId = kFarm.String();
  setup.StartBuildPos = 4;
  // The null stands for an empty slot. It must be skipped, which leaves one item to show.
  setup.StartInventorys = {nullptr, InventoryItem::GetNewSuppliesItem(kBeer.Key())};
  setup.ForbidInventorys = {InventoryItem::GetNewPropItem(kPiggyBank.Key())};
  ComeBackOnTop();
  EXPECT_EQ(Text(Box("Occ/Occ/Name")), "Soldier");
  EXPECT_EQ(Text(Box("Occ/Occ/Level")), "Lv.5");
  EXPECT_EQ(Text(Box("Weapon/Weapon/Name")), "Pistol");
  EXPECT_EQ(Text(Box("Build/Build/Name/Level")), "Lv.2");
  // Of the ten plots, just the chosen one may be marked.
  for (int plot = 1; plot <= 10; ++plot) {
    EXPECT_EQ(IsShown(Box(fmt::format("Build/Build/Preview/{}/Select", plot))), plot == 4) << plot;
  }
  EXPECT_EQ(At(Box("Inventory/Inventory")).ChildCount(), 1);
  EXPECT_FALSE(IsShown(Box("PingBi/Disable")));
  // Flaws() looks over the layout while the boxes are filled.
  EXPECT_THAT(Flaws(), IsEmpty());

  // Without the rules the role and the weapon fall back to the default ones, and the rest becomes
  // empty.
  setup.OpenFaZheIds.clear();
  ComeBackOnTop();
  EXPECT_EQ(Text(Box("Occ/Occ/Name")), "Farmer");
  EXPECT_EQ(setup.StartWeaponId, kNailBat.String());
  EXPECT_EQ(setup.StartBuildId, "");
  EXPECT_EQ(setup.StartBuildPos, 0);
  EXPECT_THAT(setup.StartInventorys, IsEmpty());
  EXPECT_THAT(setup.ForbidInventorys, IsEmpty());
}

TEST_F(RunSetupScreenTest, EveryChoiceFitsItsBoxInEveryLanguage) {
  // With every rule on, no box is locked and each choice can be drawn.
  std::vector<int> allRules;
  for (const cfg::FaZhe& rule : Tables().TbFaZhe.DataList()) allRules.push_back(rule.Id);
  Open(allRules);
  // The choice is a reference into the run setup, so writing to it changes what the next refresh
  // draws. Each entry gets a frame of its own before its layout is checked.
  const auto tryEach = [&](std::string& choice, const auto& table) {
    for (const auto& row : table.DataList()) {
      choice = row.Id;
      At("FaZheConfigModal").Get<FaZheConfigModal>().Refresh();
      Frames();
      EXPECT_THAT(Flaws(), IsEmpty());
    }
  };
  // A name that fits in one language may be too long in another, so the whole round is made again
  // for each.
  for (const I18NEnum language : I18NTranslation::ValidLanguages()) {
    I18NTranslation::SetLanguage(language);
    tryEach(RunSetup().StartRoleId, Tables().TbRole);
    tryEach(RunSetup().StartWeaponId, Tables().TbWeapon);
    tryEach(RunSetup().StartBuildId, Tables().TbBuild);
  }
}

TEST_F(RunSetupScreenTest, ALockedBoxNamesTheRuleThatItNeeds) {
  Open();
  const std::pair<std::string, RuleId> boxes[]{{"Build", RuleId::kStartBuilding},
                                               {"Inventory", RuleId::kStartItems},
                                               {"PingBi", RuleId::kForbiddenItems}};
  for (const I18NEnum language : I18NTranslation::ValidLanguages()) {
    I18NTranslation::SetLanguage(language);
    for (const auto& [box, rule] : boxes) {
      EXPECT_TRUE(IsShown(Box(box + "/Disable")));
      Tap(Box(box + "/Arrow"));
      // The expected name is translated inside the loop, so it follows the language just set.
      EXPECT_THAT(Text("UiTip"), HasSubstr(Translate(TextId{Tables().TbFaZhe[rule].Name})));
      // A locked box answers with the toast alone, and its chooser must stay closed.
      EXPECT_FALSE(velkaro::Canvas().HasModal());
    }
  }
}

TEST_F(RunSetupScreenTest, ARuleShowsItsCardWhileThePointerRestsOnIt) {
  Open({3});
  Hover(Rules("/#0/Buff"));
  EXPECT_THAT(Text("Det/Desc"), HasSubstr("800"));
  // The rule is on for this run, so the card shows that mark and no price.
  EXPECT_TRUE(IsShown("Det/Open"));
  EXPECT_FALSE(IsShown("Det/Value"));
  // Positions grow upwards: the card stands below a rule in the first row.
  EXPECT_LT(At("Det").Position().y, At(Rules("/#0/Buff")).Position().y);
  Hover("FaZheConfigModal/OkBtn");
  EXPECT_FALSE(IsShown("Det"));
}

// A rule turned off from its place in the box leaves the box, and what it allowed goes with it.
TEST_F(RunSetupScreenTest, ARuleTurnedOffInTheBoxTakesItsChoicesWithIt) {
  Open({static_cast<int>(RuleId::kStartItems)});
  RunSetup().StartInventorys = {InventoryItem::GetNewSuppliesItem(kBeer.Key())};
  ComeBackOnTop();
  // This must hold first, or the empty box at the end would prove nothing.
  ASSERT_TRUE(IsShown(Box("Inventory/Inventory")));
  Tap(Rules("/#0/Buff"));
  EXPECT_FALSE(IsShown("FaZheConfigOpenModal/Content/OpenBtn"));
  Tap("FaZheConfigOpenModal/Content/NoOpenBtn");
  WaitUntil([&] { return !Find("FaZheConfigOpenModal"); });
  // It was the last rule, so the list gives way to the empty text, and the item it allowed is gone
  // from the setup as well.
  EXPECT_TRUE(IsShown(Box("FaZhe/Empty")));
  EXPECT_FALSE(IsShown(Box("FaZhe/FaZhe")));
  EXPECT_TRUE(IsShown(Box("Inventory/Empty")));
  EXPECT_THAT(RunSetup().StartInventorys, IsEmpty());
}

}  // namespace
}  // namespace velkaro
