// Photographs the screens in each language and fails on whatever the gallery finds wrong with one: text that
// is cut, overflows or has no font, a placeholder or a missing text, a control that is covered or off the
// screen.

#include "playtest/playtest_fixture.h"

namespace velkaro {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

struct Language {
  std::string name;
  // Under the sanitizers a whole gallery takes some five minutes for each language, so there each language
  // photographs only the tours whose names hold this, a different part of the game for each.
  std::string sample;

  friend void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }
};

// Somewhat fewer than the tours write, so that a tour that stops early is noticed.
constexpr size_t kLeastPictures = kSanitized ? 10 : 400;

class GalleryTest : public PlaytestTest, public testing::WithParamInterface<Language> {};

TEST_P(GalleryTest, EveryScreenIsWholeAndTranslated) {
  const Language& language = GetParam();
  // The canvas is laid out at 1920x1080 and only scaled to the screen, and text breaks in the same places at
  // every size, so a small screen finds the same flaws and is quicker to photograph.
  const Outcome run = Playtest(fmt::format("--language {} --size 640x360 gallery pictures {}", language.name,
                                           kSanitized ? language.sample : ""));
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  size_t pictures = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(Scratch("pictures")))
    pictures += entry.path().extension() == ".png";
  EXPECT_GE(pictures, kLeastPictures);
}

INSTANTIATE_TEST_SUITE_P(Languages, GalleryTest,
                         testing::Values(Language{"English", "gate-"}, Language{"Chinese", "props-"},
                                         Language{"ChineseTw", "outings-"}, Language{"Japanese", "build"}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.name; });

// An option where the folder goes is no folder: the gallery is not written under its name.
TEST_F(PlaytestTest, TheGalleryTakesNoOptionForItsFolder) {
  const Outcome help = Playtest("gallery --help");
  EXPECT_EQ(help.exitCode, 0) << help.errors;
  EXPECT_THAT(help.out, testing::HasSubstr("gallery DIR [FILTER]"));
  const Outcome wrong = Playtest("gallery --fast");
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_THAT(wrong.errors, testing::HasSubstr("gallery takes no '--fast'"));
  for (const char* folder : {"--help", "--fast"}) EXPECT_FALSE(fs::exists(Scratch(folder))) << folder;
}

}  // namespace
}  // namespace velkaro
