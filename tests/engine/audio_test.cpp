#include <sndfile.h>

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

class AudioTest : public SceneTest {
 protected:
  AudioTest() {
    AddAsset("audio/beep.ogg", "");
    SF_INFO info{.samplerate = 8000, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(AssetPath("audio/beep.ogg").c_str(), SFM_WRITE, &info);
    const std::vector<short> second(8000, 1000);
    sf_write_short(file, second.data(), std::ssize(second));
    sf_close(file);
  }
};

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchWithOrWithoutADevice) {
  for (const bool withDevice : {false, true}) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (withDevice) Mixer().OpenDevice();
    ASSERT_EQ(Mixer().HasDevice(), withDevice);
    AudioSource effect;
    AudioSource music(AudioBus::Music);
    effect.SetPitch(0.5f);
    effect.Play(AudioClip::Load("Audio/beep"));
    music.Play(AudioClip::Load("Audio/beep"), true);
    Time().SetScale(0);
    Wait(1.9f);
    EXPECT_TRUE(effect.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
  }
}

TEST_F(AudioTest, ABrokenSoundNamesItsFile) {
  AddAsset("audio/noise.ogg", "not a sound");
  EXPECT_THAT([] { AudioClip::Load("Audio/noise"); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("noise.ogg")));
}

}  // namespace
}  // namespace velkaro
