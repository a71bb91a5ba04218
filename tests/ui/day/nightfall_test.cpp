/*
 * Tests the change from day to night and everything the launch sweeps away. EndTheDay starts it
 * and ChangePanel covers the screen; the light turns at once, but the camp becomes night only
 * while the panel is nearly opaque, so the swap of panels stays out of sight. Around that the
 * tests check the music, the hints, the drifting clouds and repeated input. The last two run
 * ChangePanel directly, without a launch.
 */
#include "app/audio_manager.h"
#include "day_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "night/walkers/feng_sha_group.h"
#include "ui/day/change_panel.h"

namespace velkaro {
namespace {

constexpr Color kNight = Color::Rgb(0x6E76A9);

class NightfallTest : public DayTest {
 protected:
  // Set before a test enters the night, because the tests expect NightPanel on top with no modal
  // over it.
  NightfallTest() { PersistentData::SetBool(kNightGuideDoneKey, true); }

  static Color Light() { return Scene().FindFirst<GlobalLight>()->GetColor(); }
  static std::vector<Ref<Object>> Clouds() { return FengShaGroup::Instance().Self().Children(); }
  // 1 means that the screen is fully covered.
  float Darkness() const { return At("ChangePanel").Get<Image>().Alpha(); }
};

TEST_F(NightfallTest, TheNightBeginsWhenTheScreenIsBlack) {
  EnterDay();
  EndTheDay();
  EXPECT_EQ(Light(), kNight);
  Wait(0.3f);
  EXPECT_FALSE(Camp().IsNight());
  // The switch comes between 0.3 and 0.6 seconds after the launch, and the alpha is read right
  // after it.
  WaitUntil([] { return Camp().IsNight(); }, 0.3f);
  EXPECT_GT(Darkness(), 0.9f);
  EXPECT_TRUE(At("NightPanel").IsActive());
  EXPECT_FALSE(At("DayPanel").IsActive());
  Wait(0.6f);
  EXPECT_FALSE(At("ChangePanel").IsActive());
}

TEST_F(NightfallTest, TheDayPlaysItsOwnTracksAndTheNightFallsInSilence) {
  EnterDay();
  std::vector<const AudioClip*> dayTracks;
  for (const char* track : {"2", "469", "470", "471", "472"})
    dayTracks.push_back(AudioManager::GetClip(Tables().TbAudio[track]));
  EXPECT_TRUE(Audio().Music().IsPlaying());
  EXPECT_THAT(dayTracks, testing::Contains(Audio().Music().Clip()));
  EXPECT_GT(Audio().Music().Volume(), 0);

  EndTheDay();
  // Until the fight begins with music of its own.
  Wait(1);
  EXPECT_EQ(Audio().Music().Volume(), 0);
}

TEST_F(NightfallTest, TheLaunchClearsTheDayAwayAndCancelDoesNot) {
  StartLateRun();
  EnterDay();
  Survivor(0).isNew = true;
  ASSERT_TRUE(IsOn("NewSurvivorBtn") && IsOn("GuideNewSurvivor"));
  Tap("DayPanel/EndButton");
  Tap("FightConfirmModal/Content/CancelBtn");
  // After the longest possible gap at least one cloud must be out. Without it, the empty sky after
  // the launch would prove nothing.
  Wait(GlobalSeconds(kDustCloudGapMax));
  EXPECT_FALSE(IsOn("GuideFight") || IsSeen(SK_GuideBuild));
  EXPECT_TRUE(IsOn("NewSurvivorBtn") && Survivor(0).isNew);
  EXPECT_FALSE(Clouds().empty());

  EndTheDay();
  EXPECT_FALSE(IsOn("NewSurvivorBtn") || Survivor(0).isNew);
  EXPECT_TRUE(Camp().NewSurvivors().empty());
  for (const auto hint : {SK_GuideBuild, SK_GuideFight, SK_GuideZombie, SK_GuideNewSurvivor, SK_GuideLaJi})
    EXPECT_TRUE(IsSeen(hint) && !IsOn(std::string(hint))) << hint;
  // The launch marks the hints listed above as seen, but this one is left for another time.
  EXPECT_FALSE(IsSeen(SK_GuideTanSuo));
  EXPECT_TRUE(Clouds().empty());
}

TEST_F(NightfallTest, CloudsDriftRightOneAfterAnotherUntilNightfall) {
  // Equal minimum and maximum take the chance out of the gap and the speed: a cloud every 2
  // seconds, moving 10 units a second.
  for (const IntKey gap : {kDustCloudGapMin, kDustCloudGapMax}) SetGlobal(gap, "2000");
  for (const IntKey speed : {kDustCloudSpeedMin, kDustCloudSpeedMax}) SetGlobal(speed, "1000");
  EnterDay();
  Wait(3);
  ASSERT_EQ(Clouds().size(), 1u);
  const Ref<Object> first = Clouds().front();
  // The first cloud starts 6 units left of the view after 2 seconds, so at 3 seconds it has come
  // 10 units.
  EXPECT_NEAR(first->Position().x, Camera::View().min.x - 6 + 10, 0.6f);
  EXPECT_LE(std::abs(first->Position().y), 2.4f);
  Wait(2.5f);
  // At 5.5 seconds the first cloud has been destroyed, which makes the reference false. The second
  // came at 4 seconds and the third is not due before 6.
  EXPECT_FALSE(first);
  EXPECT_EQ(Clouds().size(), 1u);

  EndTheDay();
  Wait(2.5f);
  EXPECT_TRUE(Clouds().empty());
}

TEST_F(NightfallTest, DoubleTapsAndEscapeOnTheWayBringOneNight) {
  EnterDay();
  const EventCount nightfalls(Game().OnDayStateChanged);
  // Both positions are read while the buttons exist, because the later taps have to land there
  // whether or not anything is left to hit.
  const Vec2 endButton = At("DayPanel/EndButton").Position();
  Tap("DayPanel/EndButton");
  const Vec2 ok = At("FightConfirmModal/Content/OkBtn").Position();
  TapAt(ok);
  TapAt(ok);
  TapAt(endButton);
  Key("escape");
  EXPECT_FALSE(Ui().HasModal());
  Wait(2);
  EXPECT_EQ(nightfalls(), 1);
  EXPECT_EQ(Light(), kNight);
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_EQ(Ui().TopWindow(), &At("NightPanel"));
}

TEST_F(NightfallTest, TheFirstMorningStartsBlackAndEndsInDaylight) {
  EnterCamp();
  const Tracked caller;
  int steps = 0;
  // Starting from black skips the darkening, so the callback comes almost at once and the light is
  // still white.
  ChangePanel::BeginFromBlack({caller, [&] { ++steps; }});
  EXPECT_EQ(Darkness(), 1);
  EXPECT_EQ(Light(), kWhite);
  Wait(0.1f);
  EXPECT_EQ(steps, 1);

  // Asked for again while it clears, it starts over.
  ChangePanel::Begin({caller, [&] { ++steps; }});
  Wait(1.1f);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(Light(), kNight);
  EXPECT_FALSE(At("ChangePanel").IsActive());
}

TEST_F(NightfallTest, DaylightOffByRoundingStillTurnsToNight) {
  EnterCamp();
  GlobalLight& light = *Scene().FindFirst<GlobalLight>();
  const struct {
    float off;
    // Begin turns daylight to night and any other light to white. A channel that is off by 4e-6
    // still passes for daylight, but one off by 1e-4 does not.
    Color after;
  } cases[] = {{4e-6f, kNight}, {1e-4f, kWhite}};
  for (const auto& [off, after] : cases) {
    light.SetColor({1 - off, 1, 1 + off, 1});
    ChangePanel::Begin({});
    EXPECT_EQ(Light(), after) << off;
    Wait(1.1f);
  }
}

}  // namespace
}  // namespace velkaro
