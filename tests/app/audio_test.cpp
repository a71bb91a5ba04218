/*
 * Checks how music, effects and loops are played, with table rows whose cells the tests overwrite.
 * Starts are counted through the mixer's OnPlay signal, while volumes are read from the music
 * source and from the list of playing effects. Cells and stored volumes are set before the sound
 * that uses them is asked for.
 */
#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/random_bgm_player.h"
#include "config/tables.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

using testing::SizeIs;

constexpr AudioId kTitle{"1"};
constexpr AudioId kDay{"2"};
constexpr AudioId kTap{"468"};
constexpr AudioId kClose{"476"};
constexpr std::string_view kUnknown = "no such row";

class AudioTest : public SceneTest {
 protected:
  AudioTest() {
    TablesUtil::Load();
    Mixer().OnPlay.Connect(Owner::Forever(), [this] { ++starts; });
  }

  static void SetCell(AudioId id, std::string_view column, std::string_view text) {
    TablesUtil::SetCell("TbAudio", id.Key(), column, text);
  }
  static const AudioClip* ClipOf(AudioId id) { return AudioManager::GetClip(Tables().TbAudio[id]); }

  int starts = 0;
};

TEST_F(AudioTest, MusicVolumeIsTheTracksTimesThePlayers) {
  PersistentData::SetFloat(kMusicVolumeKey, 0.5f);
  SetCell(kTitle, "Volumn1", "1.5");
  SetCell(kTitle, "Volumn2", "0.5");
  Audio().PlayBackground(kTitle);
  EXPECT_EQ(Audio().Music().Volume(), 0.75f);
  EXPECT_EQ(Mixer().MusicGain(), 0);

  Audio().SetBgVolumn(1);
  EXPECT_EQ(Audio().Music().Volume(), 1);
  // The product is now 1.5 times 1. The source stops at 1 and the mixer supplies the rest: 20 *
  // log10(1.5) is about 3.52 decibels.
  EXPECT_NEAR(Mixer().MusicGain(), 3.52f, 0.01f);
  Audio().SetBackgroundVolumnParam2();
  EXPECT_EQ(Audio().Music().Volume(), 0.5f);
  Audio().SetBackgroundVolumnParam1();
  EXPECT_EQ(Audio().Music().Volume(), 1);
}

TEST_F(AudioTest, AFadeRunsInAPauseAndAskingForTheTrackAgainOnlyRestoresItsVolume) {
  SetCell(kTitle, "Volumn1", "0.8");
  Audio().PlayBackground(kTitle);
  Time().SetScale(0);
  Audio().FadeBackground(1);
  Wait(0.5f);
  // Half of a one-second fade from 0.8 leaves 0.4, although the game's scale is 0.
  EXPECT_NEAR(Audio().Music().Volume(), 0.4f, 0.02f);

  Audio().PlayBackground(kTitle);
  Wait(1);
  EXPECT_EQ(Audio().Music().Volume(), 0.8f);
  // The second request ended the fade without starting the clip again, so the count is still 1.
  EXPECT_EQ(starts, 1);
  EXPECT_THROW(Audio().PlayBackground(AudioId(kUnknown)), Error);
}

TEST_F(AudioTest, ACrossFadeLetsTheOldTrackDieAwayBesideTheNew) {
  SetCell(kTitle, "Volumn1", "1");
  SetCell(kDay, "Volumn1", "0.6");
  Audio().PlayBackground(kTitle);
  // Taken before the second request, because the checks below follow the first track's source:
  // halfway through the fade it has gone from 1 to 0.5.
  const AudioSource& old = Audio().Music();
  Audio().PlayBackground(kDay, 1);
  Wait(0.5f);
  EXPECT_TRUE(old.IsPlaying());
  EXPECT_NEAR(old.Volume(), 0.5f, 0.02f);
  Wait(1);
  EXPECT_EQ(Audio().Music().Clip(), ClipOf(kDay));
  EXPECT_EQ(Audio().Music().Volume(), 0.6f);
}

TEST_F(AudioTest, ANewOutputDeviceRestartsTheMusicUnlessItWasStopped) {
  Audio().PlayBackground(kTitle);
  Mixer().OnDeviceChanged.Raise();
  EXPECT_EQ(starts, 2);
  Audio().StopBackground();
  Mixer().OnDeviceChanged.Raise();
  EXPECT_FALSE(Audio().Music().IsPlaying());
}

TEST_F(AudioTest, EffectsOverlapUnlessTheirRowForbidsIt) {
  PersistentData::SetFloat(kEffectVolumeKey, 0.5f);
  SetCell(kTap, "Overlay", "");
  SetCell(kTap, "Volumn1", "0.5");
  SetCell(kClose, "Overlay", "1");
  for (int i = 0; i < 11; ++i) {
    for (const AudioId id : {kTap, kClose, AudioId(), AudioId(kUnknown)}) PlayAudioEffect(id);
  }
  // The overlapping row gives 11 effects and the other row just one. The empty id and the unknown
  // id add nothing, which makes 12.
  ASSERT_THAT(Audio().PlayingEffects(), SizeIs(12));
  EXPECT_EQ(Audio().PlayingEffects().front()->Volume(), 0.25f);

  Wait(3);
  Audio().SetEffectOn(false);
  PlayAudioEffect(kClose);
  ASSERT_THAT(Audio().PlayingEffects(), SizeIs(1));
  // With effects turned off a sound is still started, but muted.
  EXPECT_TRUE(Audio().PlayingEffects().front()->IsMuted());
}

TEST_F(AudioTest, TwoKeysCanHoldALoopEach) {
  for (const char* key : {"a", "a", "b", "c"}) Audio().PlayAudioEffectLoop(kTap, key);
  Wait(3);
  // Key a is asked for twice but holds one loop, b holds the second, and c gets none. Stopping c
  // below therefore changes nothing.
  EXPECT_THAT(Audio().PlayingEffects(), SizeIs(2));
  Audio().StopAudioEffectLoop("c");
  Audio().StopAudioEffectLoop("a");
  EXPECT_THAT(Audio().PlayingEffects(), SizeIs(1));
  Audio().StopAudioEffectLoop("b");
  EXPECT_THAT(Audio().PlayingEffects(), SizeIs(0));
}

TEST_F(AudioTest, RandomMusicPlaysARepeatedPickAgainAfterAPause) {
  auto& player = Scene().Root().AddChild().Add<RandomBgmPlayer>();
  // A list without a single known track starts nothing.
  player.Set(std::array{AudioId(kUnknown)});
  EXPECT_EQ(starts, 0);

  player.Set(std::array{AudioId(kUnknown), kTap});
  Wait(ClipOf(kTap)->Length() + 2.8f);
  // Still silent 2.8 seconds after the clip's end, and playing again within the next 0.4.
  EXPECT_FALSE(Audio().Music().IsPlaying());
  WaitUntil([] { return Audio().Music().IsPlaying(); }, 0.4f);

  // Stop ends the picking but not the music: ten seconds later it still plays, with no third
  // start.
  player.Stop();
  Wait(10);
  EXPECT_TRUE(Audio().Music().IsPlaying());
  EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace velkaro
