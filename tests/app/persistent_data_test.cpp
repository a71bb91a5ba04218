/*
 * Checks how settings are encoded, what survives a restart, and what happens when a save fails or
 * the file holds unknown content. Values are set through PersistentData, reach the disk with Save,
 * and are read again after Restart, which loses whatever was not saved. Where the stored state
 * matters, tests look at Preferences() or parse the file as JSON.
 */
#include "app/persistent_data.h"

#include "app/resolution.h"
#include "app/translation.h"
#include "engine/core/error.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/sha1.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using PersistentDataTest = FreshTest;

TEST_F(PersistentDataTest, FlagsAreStoredInverted) {
  // A flag that was never stored reads as false.
  EXPECT_FALSE(PersistentData::GetBool(SK_GuideBuild));
  PersistentData::SetBool(SK_GuideBuild, true);
  EXPECT_EQ(PersistentData::GetString("GuideBuild"), "0");
  EXPECT_TRUE(PersistentData::GetBool(SK_GuideBuild));
  PersistentData::SetBool(SK_GuideBuild, false);
  EXPECT_EQ(PersistentData::GetString("GuideBuild"), "1");
  // Even the word true reads as false, because a flag that is set is stored as 0.
  PersistentData::SetString(SK_GuideBuild, "true");
  EXPECT_FALSE(PersistentData::GetBool(SK_GuideBuild));
}

TEST_F(PersistentDataTest, OnlyWhatWasSavedOutlivesTheProcess) {
  // Zero differs from the default of 1 passed below, so a stored zero cannot be confused with a
  // missing key.
  PersistentData::SetFloat(kMusicVolumeKey, 0);
  PersistentData::SetEnum(kLanguageKey, I18NEnum::ChineseTw);
  PersistentData::Save();
  PersistentData::SetInt(kBattleSpeedKey, 2);
  Restart();

  EXPECT_EQ(PersistentData::GetFloat(kMusicVolumeKey, 1), 0);
  EXPECT_EQ(PersistentData::GetString(kLanguageKey), "ChineseTw");
  EXPECT_EQ(PersistentData::GetEnum<I18NEnum>(kLanguageKey), I18NEnum::ChineseTw);
  EXPECT_FALSE(PersistentData::HasKey(kBattleSpeedKey));

  PersistentData::DeleteAll();
  // The key is gone and the call gives no default, so there is no language to return and it
  // throws.
  EXPECT_THROW(PersistentData::GetEnum<I18NEnum>(kLanguageKey), Error);
}

TEST_F(PersistentDataTest, EachSaveThatFailsIsToldOnceAndTheFileStaysAsTheLastSaveLeftIt) {
  int failures = 0;
  PersistentData::OnSaveFailed().Connect(Owner::Forever(), [&failures] { ++failures; });
  PersistentData::SetInt(kBattleSpeedKey, 1);
  PersistentData::Save();
  BlockSaves();
  PersistentData::SetInt(kBattleSpeedKey, 2);
  PersistentData::Save();
  EXPECT_EQ(failures, 1);
  {
    // One write, however many saves it holds back.
    const PersistentData::OneWrite write;
    PersistentData::SetInt(kBattleSpeedKey, 3);
    PersistentData::Save();
    PersistentData::Save();
    // Both saves are held back while write is alive. The attempt is made when it goes out of
    // scope, and counts as one failure.
    EXPECT_EQ(failures, 1);
  }
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(TakeErrors().size(), 2u);
  // Memory holds 3 by now, but the last save that succeeded wrote 1.
  EXPECT_EQ(Preferences().GetInt(kBattleSpeedKey), 1);

  UnblockSaves();
  // No value is set again here: the 3 was kept in memory through the failures and is written now.
  PersistentData::Save();
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(Preferences().GetInt(kBattleSpeedKey), 3);
}

// The options, flags and file of a newer version outlive the player's changes here: keys this version does
// not know, what such a key holds, and what that version added to the file beside them.
TEST_F(PersistentDataTest, WhatANewerVersionStoredOutlivesASaveHere) {
  const Json values = Json::Parse(
      R"({"i18NEnum":"English","music":0.5,"GuideBuild":"1","GuideNewer":"0","newerOption":{"steps":[1,2]}})");
  const Json profiles = Json::Parse(R"({"pads":[{"name":"one","deadZone":0.2}]})");
  // The checksum covers the dumped values alone, so layout and profiles lie outside it.
  WriteFileAtomically(DataFolder() / "preferences.json",
                      Json(Json::Object{{"checksum", Sha1Hex(values.Dump())},
                                        {"values", values},
                                        {"layout", 2},
                                        {"profiles", profiles}})
                          .Dump(1));
  Restart();
  // Proves that the handmade file was accepted; otherwise the checks below would say nothing about
  // keeping its content.
  ASSERT_EQ(PersistentData::GetFloat(kMusicVolumeKey), 0.5f);

  SaveResolution(1280, 720, false);
  I18NTranslation::SetLanguage(I18NEnum::ChineseTw);
  PersistentData::SetBool(SK_GuideBuild, true);
  PersistentData::Save();
  Restart();
  const Json stored = Json::Parse(ReadFile(DataFolder() / "preferences.json"));
  EXPECT_EQ(stored.At("layout"), Json(2));
  EXPECT_EQ(stored.At("profiles"), profiles);
  EXPECT_EQ(stored.At("values").At("newerOption"), values.At("newerOption"));
  // The unknown flag was stored as 0, which means true, and came through the save unchanged.
  EXPECT_TRUE(PersistentData::GetBool("GuideNewer"));
  EXPECT_TRUE(PersistentData::GetBool(SK_GuideBuild));
  EXPECT_EQ(PersistentData::GetString(kLanguageKey), "ChineseTw");
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "1280x720");
}

}  // namespace
}  // namespace velkaro
