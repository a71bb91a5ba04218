#include "app/persistent_data.h"

#include "app/translation.h"
#include "engine/core/error.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using PersistentDataTest = FreshTest;

TEST_F(PersistentDataTest, FlagsAreStoredInverted) {
  EXPECT_FALSE(PersistentData::GetBool(SK_GuideBuild));
  PersistentData::SetBool(SK_GuideBuild, true);
  EXPECT_EQ(PersistentData::GetString("GuideBuild"), "0");
  EXPECT_TRUE(PersistentData::GetBool(SK_GuideBuild));
  PersistentData::SetBool(SK_GuideBuild, false);
  EXPECT_EQ(PersistentData::GetString("GuideBuild"), "1");
  PersistentData::SetString(SK_GuideBuild, "true");
  EXPECT_FALSE(PersistentData::GetBool(SK_GuideBuild));
}

TEST_F(PersistentDataTest, OnlyWhatWasSavedOutlivesTheProcess) {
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
  EXPECT_THROW(PersistentData::GetEnum<I18NEnum>(kLanguageKey), Error);
}

}  // namespace
}  // namespace velkaro
