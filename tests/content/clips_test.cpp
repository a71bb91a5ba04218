// The game passes over a missing or broken clip in silence, so only these tests would notice one.

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/io/files.h"
#include "support/content_fixture.h"

namespace velkaro {
namespace {

using ClipsTest = ContentTest;

struct Recording {
  std::vector<float> samples;  // interleaved
  size_t channels = 0;
  float seconds = 0;
};

// Empty when the file is missing or is not a sound.
Recording Decode(const std::string& clip) {
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
      sf_open(AssetPath("audio/" + clip + ".ogg").c_str(), SFM_READ, &info), sf_close);
  if (!file) return {};
  std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
  if (sf_readf_float(file.get(), samples.data(), info.frames) != info.frames) return {};
  return {std::move(samples), static_cast<size_t>(info.channels),
          static_cast<float>(info.frames) / static_cast<float>(info.samplerate)};
}

// The title, the days, the nights and the epilogue.
constexpr const char* kTracks[] = {"1", "2", "469", "470", "471", "472",
                                   "3", "4", "473", "474", "475", "339"};

std::set<std::string> ClipsInTable() {
  std::set<std::string> clips;
  for (const cfg::Audio& row : Tables().TbAudio.DataList()) clips.insert(row.FileNum);
  return clips;
}

TEST_F(ClipsTest, TheTableNamesExactlyTheShippedClips) {
  std::set<std::string> shipped;
  for (const auto& file : std::filesystem::directory_iterator(AssetPath("audio"))) {
    if (file.path().extension() == ".ogg") shipped.insert(file.path().stem().string());
  }
  EXPECT_THAT(ClipsInTable(), testing::ContainerEq(shipped));
  for (const cfg::Audio& row : Tables().TbAudio.DataList()) EXPECT_GT(row.Volumn1, 0) << row.Id;
}

TEST_F(ClipsTest, EachIsAudibleAndNeitherClipsNorClicks) {
  for (const std::string& clip : ClipsInTable()) {
    SCOPED_TRACE(clip);
    const auto [samples, channels, seconds] = Decode(clip);
    ASSERT_FALSE(samples.empty());

    const auto [lowest, highest] = std::ranges::minmax(samples);
    const float peak = std::max(-lowest, highest);
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 0.95f);
    // Silence at both ends also makes a clean loop.
    for (size_t channel = 0; channel < channels; ++channel) {
      EXPECT_LT(std::abs(samples[channel]), 0.02f);
      EXPECT_LT(std::abs(samples[samples.size() - channels + channel]), 0.02f);
    }
  }
}

TEST_F(ClipsTest, EachTrackIsAWholePieceOfItsOwn) {
  std::set<std::string> heard;
  for (const char* id : kTracks) {
    const cfg::Audio& track = Tables().TbAudio[id];
    EXPECT_TRUE(heard.insert(track.FileNum).second) << id;
    EXPECT_GE(Decode(track.FileNum).seconds, 45) << id;
    EXPECT_GT(track.Volumn2, 0) << id;
  }
}

// A sound that waits is heard late, after the tap or the hit it answers, and a track that waits leaves a gap
// in its loop.
TEST_F(ClipsTest, EachSoundsAtOnce) {
  constexpr float kHeard = 0.003f;  // -50 dB
  for (const std::string& clip : ClipsInTable()) {
    const auto [samples, channels, seconds] = Decode(clip);
    const auto first = std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > kHeard; });
    const auto frames = static_cast<float>(first - samples.begin()) / static_cast<float>(channels);
    EXPECT_LT(frames / static_cast<float>(samples.size() / channels) * seconds, 0.03f) << clip;
  }
}

// The audio table sets the mix, so every effect is about as loud as the others at its loudest moment, and
// every track as loud as the others over its whole length.
TEST_F(ClipsTest, EachIsAsLoudAsTheOthersOfItsKind) {
  std::set<std::string> tracks;
  for (const char* id : kTracks) tracks.insert(Tables().TbAudio[id].FileNum);
  const auto decibels = [](double power) { return 10 * std::log10(power); };
  const auto power = [](float sample) { return static_cast<double>(sample) * static_cast<double>(sample); };

  for (const std::string& clip : ClipsInTable()) {
    const auto [samples, channels, seconds] = Decode(clip);
    const size_t rate =
        static_cast<size_t>(std::lround(static_cast<float>(samples.size() / channels) / seconds));
    const size_t window = rate / 10 * channels;
    double whole = 0, recent = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      whole += power(samples[i]);
      recent += power(samples[i]);
      if (i >= window) recent -= power(samples[i - window]);
      loudest = std::max(loudest, recent);
    }
    if (tracks.contains(clip)) {
      EXPECT_NEAR(decibels(whole / static_cast<double>(samples.size())), -22, 3) << clip;
    } else {
      EXPECT_NEAR(decibels(loudest / static_cast<double>(window)), -17.5, 6) << clip;
    }
  }
}

}  // namespace
}  // namespace velkaro
