#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "app/platform_login_manager.h"
#include "app/preference_keys.h"
#include "app/resolution.h"
#include "app/scenes.h"
#include "app/time_scale.h"
#include "app/translation.h"
#include "engine/app/screen.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "support/game_test.h"
#include "support/scripted_kits.h"

namespace velkaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class StartUpTest : public GameTest {
 protected:
  ScriptedLoginKit& BootWithLoginKit(const GameOptions& options = {}) {
    Boot(options);
    return ScriptedLoginKit::Install();
  }

  // What the player is told.
  std::string RunUntilQuit() {
    WaitUntil([] { return Screen().IsQuitting(); }, 8);
    Frames(3);
    EXPECT_EQ(Scene().Name(), "Boot");
    return Screen().FatalError();
  }

  static void Write(const std::filesystem::path& file, std::string_view content) {
    WriteFileAtomically(DataFolder() / file, content);
  }
};

TEST_F(StartUpTest, ShowsBothLogosThenTheLoadingBarThenTheTitle) {
  const auto logos = [this] {
    return std::pair(At("Splash/Logo1").Get<Image>().Alpha(), At("Splash/Logo2").Get<Image>().Alpha());
  };
  Boot();
  Wait(2);
  EXPECT_EQ(logos(), std::pair(1.0f, 0.0f));
  Wait(3);
  EXPECT_EQ(logos(), std::pair(0.0f, 1.0f));
  Wait(0.95f);
  EXPECT_EQ(Scene().Name(), "Boot");
  EXPECT_FALSE(Audio().Music().IsPlaying());

  WaitForScene("Enter");
  EXPECT_TRUE(IsShown("EnterPanel"));
  EXPECT_TRUE(Audio().Music().IsPlaying());
  EXPECT_EQ(Screen().FrameRateCap(), 60);
}

TEST_F(StartUpTest, TheBarClimbsOnePercentAFrameEvenInAPausedGame) {
  BootToTitle();
  SetTimeScale(kPauseRequest, TimeScaleLevelEnum::Highest, 0);
  LoadEnterScene();
  LoadEnterScene();
  WaitFor("LoadPanel");
  std::vector<int> percents;
  for (; Scene().Name() == "Load" && percents.size() < 200; Frames()) {
    percents.push_back(static_cast<int>(std::lround(At("LoadPanel/LoadBg/Value").Get<Image>().Fill() * 100)));
  }
  std::erase(percents, 0);
  ASSERT_THAT(percents, SizeIs(100));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(percents[i], i + 1);
  EXPECT_TRUE(IsShown("EnterPanel"));
}

TEST_F(StartUpTest, TheRunIsEnteredWithNoBridge) {
  BootToTitle();
  Write("mod/scenes/Game.xml",
        R"(<Scene><Canvas><Screen name="StartGamePanel" active="false"/></Canvas></Scene>)");
  AddAssetOverrides(DataFolder() / "mod");
  LoadGameScene();
  Frames();
  EXPECT_EQ(Scene().Name(), "Game");
  EXPECT_TRUE(IsShown("StartGamePanel"));
}

TEST_F(StartUpTest, SpeaksTheSystemsLanguageUntilThePlayerPicksAnother) {
  Boot({.language = "Chinese"});
  WaitFor("LoadPanel");
  EXPECT_THAT(Text("LoadPanel"), HasSubstr("营地"));
  I18NTranslation::SetLanguage(I18NEnum::Japanese);
  EXPECT_THAT(Text("LoadPanel"), HasSubstr("キャンプ"));

  Boot({.language = "Chinese"});
  WaitFor("LoadPanel");
  EXPECT_THAT(Text("LoadPanel"), HasSubstr("キャンプ"));
}

TEST_F(StartUpTest, TheLocalProfileAndTheResolutionOutliveARestart) {
  BootToTitle({.seed = 1});
  const std::string unionId = PlatformLoginManager::UnionId();
  EXPECT_THAT(unionId, Not(IsEmpty()));
  SaveResolution(0, 0, true);

  BootToTitle({.seed = 2});
  EXPECT_EQ(PlatformLoginManager::UnionId(), unionId);
  EXPECT_TRUE(Screen().IsFullScreen());
}

// The full-screen key pressed under the logos, before the preferences are read, switches the window at once,
// and is stored once they are, rather than undone by the resolution stored before. Pressed again, back to the
// window it opened at, it leaves a stored window size as it was, even one that the display cannot hold, and
// leaves none stored when there was none, so the window goes on to the size a new player gets.
TEST_F(StartUpTest, TheFullScreenKeyPressedWhileTheGameStartsIsKept) {
  const struct {
    std::string stored;
    int presses;
    std::string kept;
    std::string window;
  } cases[] = {{"2560x1440", 1, "0x0", "full"},
               {"2560x1440", 2, "2560x1440", "1920x1080"},
               {"0x0", 2, "1000x700", "1000x700"},
               {"", 2, "", "1600x900"}};
  for (const auto& [stored, presses, kept, window] : cases) {
    SCOPED_TRACE(stored + " pressed " + std::to_string(presses));
    BootToTitle({.seed = 1});
    PersistentData::SetString(SK_RESOLUTION, stored);
    PersistentData::Save();
    Boot({.seed = 2});
    Screen().SetDisplaySize({1920, 1080});
    std::string asked;
    const Tracked listening;
    Screen().OnResolutionAsked.Connect(listening, [&](glm::ivec2 size, bool full) {
      asked = full ? "full" : fmt::format("{}x{}", size.x, size.y);
    });
    Wait(1);
    Screen().SwitchFullScreen({1000, 700});
    EXPECT_EQ(asked, "full");
    if (presses == 2) Screen().SwitchFullScreen({1000, 700});
    WaitForScene("Enter");
    EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), kept);
    EXPECT_EQ(asked, window);
  }
}

// Pressed while the game starts and again once it has, the key goes back to the window that the logos stood
// in: the size stored before stays the choice and is what the window takes.
TEST_F(StartUpTest, TheFullScreenKeyPressedWhileTheGameStartsAndBackLaterKeepsTheStoredSize) {
  BootToTitle({.seed = 1});
  PersistentData::SetString(SK_RESOLUTION, "1280x720");
  PersistentData::Save();
  Boot({.seed = 2});
  Screen().SetDisplaySize({1920, 1080});
  std::string asked;
  const Tracked listening;
  Screen().OnResolutionAsked.Connect(listening, [&](glm::ivec2 size, bool full) {
    asked = full ? "full" : fmt::format("{}x{}", size.x, size.y);
  });
  Wait(1);
  Screen().SwitchFullScreen({1000, 700});
  WaitForScene("Enter");
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "0x0");
  EXPECT_EQ(asked, "full");

  Screen().SwitchFullScreen({1000, 700});
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "1280x720");
  EXPECT_EQ(asked, "1280x720");
}

TEST_F(StartUpTest, WaitsForALateLoginFromAnotherThread) {
  Write("settings.json", R"({"clientId": "the id", "clientToken": "the token"})");
  ScriptedLoginKit& kit = BootWithLoginKit();
  kit.holdAnswers = kit.fromAnotherThread = true;
  Wait(10);
  EXPECT_EQ(Scene().Name(), "Boot");
  kit.Release();
  WaitForScene("Enter");
  EXPECT_THAT(kit.calls, ElementsAre("login public_profile", "check player-1"));
  EXPECT_EQ(kit.options.clientId, "the id");
  EXPECT_EQ(kit.options.clientToken, "the token");
}

TEST_F(StartUpTest, APlayerWhoIsStillLoggedInIsOnlyChecked) {
  ScriptedLoginKit& kit = BootWithLoginKit();
  kit.account = {"old hand"};
  SkipToTitle();
  EXPECT_THAT(kit.calls, ElementsAre("check old hand"));
}

TEST_F(StartUpTest, ACancelledLoginQuitsWithoutAWord) {
  ScriptedLoginKit& kit = BootWithLoginKit();
  kit.outcome = LoginKit::Outcome::Cancelled;
  EXPECT_EQ(RunUntilQuit(), "");
  EXPECT_THAT(kit.calls, ElementsAre("login public_profile"));
}

TEST_F(StartUpTest, AFailedLoginOrARefusedCheckQuitsAndSaysWhy) {
  BootWithLoginKit().outcome = LoginKit::Outcome::Failed;
  EXPECT_THAT(RunUntilQuit(), HasSubstr("the store is closed"));
  BootWithLoginKit().verdict = 1000;
  EXPECT_THAT(RunUntilQuit(), HasSubstr("may not play right now (code 1000)"));
  // The English words follow those of another language, for a message box without its letters.
  BootWithLoginKit({.language = "Japanese"}).outcome = LoginKit::Outcome::Failed;
  EXPECT_THAT(RunUntilQuit(),
              AllOf(HasSubstr("ログインできませんでした"), HasSubstr("could not be logged in")));
  BootWithLoginKit({.language = "Chinese"}).verdict = 1000;
  EXPECT_THAT(RunUntilQuit(), AllOf(HasSubstr("代码 1000"), HasSubstr("may not play right now (code 1000)")));
  EXPECT_THAT(TakeErrors(), SizeIs(4));
}

TEST_F(StartUpTest, BrokenSettingsStopTheStartWithoutGivingAwayTheirValues) {
  for (const char* settings :
       {R"({"clientToken": "hunter2)", R"({"debugBuild": "hunter2"})", R"(["hunter2"])"}) {
    Write("settings.json", settings);
    Boot();
    EXPECT_THAT(RunUntilQuit(), AllOf(HasSubstr("settings.json"), Not(HasSubstr("hunter2"))));
    EXPECT_THAT(TakeErrors(), ElementsAre(Not(HasSubstr("hunter2"))));
  }
}

// Each would store its own run over the other's.
TEST_F(StartUpTest, OnlyOneCopyPlaysOnADataFolderAndASecondSaysWhy) {
  // What another process does: the lock is its open file's, so a descriptor of this one stands for it.
  const auto lockAsAnotherCopy = [] {
    std::filesystem::create_directories(DataFolder());
    const int file = open((DataFolder() / "preferences.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return file;
    close(file);
    return -1;
  };
  const int otherCopy = lockAsAnotherCopy();
  ASSERT_GE(otherCopy, 0);
  Boot({.language = "Japanese"});
  EXPECT_THAT(RunUntilQuit(),
              AllOf(HasSubstr("すでに起動"), HasSubstr("already open"), HasSubstr(DataFolder().string())));
  EXPECT_THAT(TakeErrors(), SizeIs(1));

  close(otherCopy);
  Boot();
  WaitForScene("Enter");
  EXPECT_EQ(lockAsAnotherCopy(), -1);
}

TEST_F(StartUpTest, ADamagedTitleSceneIsExplainedInThePlayersLanguage) {
  Write("mod/scenes/Enter.xml", "<Scene><Can");
  Boot({.language = "Chinese"});
  AddAssetOverrides(DataFolder() / "mod");
  // The English words come too, for a message box without Chinese letters.
  EXPECT_THAT(RunUntilQuit(),
              AllOf(HasSubstr("无法启动"), HasSubstr("could not start"), HasSubstr("Enter.xml")));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

// The logos come up before the drawings that the screens share are read, and a broken one stops the start.
TEST_F(StartUpTest, TheLogosShowBeforeTheDrawingsAreReadAndABrokenOneIsNamed) {
  Write("mod/art/Ui/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect)");
  Boot();
  AddAssetOverrides(DataFolder() / "mod");
  Frames(3);
  EXPECT_FALSE(Screen().IsQuitting());
  EXPECT_GT(At("Splash/Logo1").Get<Image>().Alpha(), 0);
  EXPECT_THAT(RunUntilQuit(), HasSubstr("frame.svg"));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(StartUpTest, BrokenTablesAreExplainedInEnglishAndLogged) {
  Write("mod/GenerateDatas/json/common_tblanguage.json", "[{");
  Boot({.language = "Japanese"});
  AddAssetOverrides(DataFolder() / "mod");
  EXPECT_THAT(RunUntilQuit(), AllOf(HasSubstr("could not start"), HasSubstr("common_tblanguage")));
  EXPECT_FALSE(Audio().Music().IsPlaying());
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(ReadFile(DataFolder() / "Debug/Error/2026-05-28.txt"),
              AllOf(HasSubstr("common_tblanguage"), Not(HasSubstr(R"("ver":"")"))));
}

}  // namespace
}  // namespace velkaro
