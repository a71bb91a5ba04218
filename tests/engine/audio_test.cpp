/*
 * Plays a generated one-second clip and a bundled title track, and checks how long clips last and
 * when the device starts to sound them. OpenAL Soft's null driver stands in for real output, so no
 * sound hardware is needed.
 */
#include <sndfile.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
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
    // 8000 samples at 8000 a second make exactly one second, the length that the timings below
    // build on.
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
    // At half pitch the one second lasts two, so the effect still plays at 1.9 seconds and has
    // ended at 2.1. The music loops and goes on.
    effect.SetPitch(0.5f);
    effect.Play(AudioClip::Load("Audio/beep"));
    music.Play(AudioClip::Load("Audio/beep"), true);
    // With game time stopped, the clips must still run to their end.
    Time().SetScale(0);
    Wait(1.9f);
    EXPECT_TRUE(effect.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
  }
}

TEST_F(AudioTest, AnEffectSoundsAtOnceAndMusicOnceItIsDecoded) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  const auto device = AudioDevice::Open();
  std::vector<std::shared_ptr<Voice>> voices;
  const auto play = [&](std::string_view clip) {
    const auto voice = voices.emplace_back(
        std::make_shared<Voice>(Voice{.clip = &AudioClip::Load(clip), .playing = true, .fresh = true}));
    // The voice is fresh for this first call alone; clearing the mark afterwards keeps later calls
    // from taking it for a new one.
    device->Follow(voices, 0);
    voice->fresh = false;
    return voice;
  };
  play("Audio/beep");
  EXPECT_EQ(device->SoundingCount(), 1);

  const auto abandoned = play("Audio/title");
  // Stopped before its decoding is awaited, this voice must never sound. The count therefore ends
  // at two: the beep and the second title.
  abandoned->playing = false;
  play("Audio/title");
  // Decoding takes an unknown time, so this polls every 10 milliseconds, up to 6000 times, which
  // allows at least a minute.
  for (int patience = 6000; device->SoundingCount() < 2 && patience > 0; --patience) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device->Follow(voices, 0);
  }
  EXPECT_EQ(device->SoundingCount(), 2);
}

TEST_F(AudioTest, ABrokenSoundNamesItsFile) {
  AddAsset("audio/noise.ogg", "not a sound");
  EXPECT_THAT([] { AudioClip::Load("Audio/noise"); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("noise.ogg")));
}

}  // namespace
}  // namespace velkaro
