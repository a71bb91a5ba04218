#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "config/rows_fwd.h"
#include "engine/audio/audio.h"
#include "engine/core/id.h"
#include "engine/core/ref.h"

namespace velkaro {

// Everything that the game sounds: one piece of music, any number of short effects, and two loops. Each is a
// row of the audio table. An effect that has no row or no clip is simply not heard.
class AudioManager : public Tracked {
 public:
  // Takes the player's two volumes from the stored preferences.
  AudioManager();

  // Null for a row with no clip.
  static const AudioClip* GetClip(const cfg::Audio& row);

  void PlayAudioEffect(AudioId id);
  bool IsPlayingEffect(const AudioClip& clip) const;
  // In place of the key's earlier loop. With both loops taken by other keys, nothing happens.
  void PlayAudioEffectLoop(AudioId id, std::string_view fromKey);
  void StopAudioEffectLoop(std::string_view fromKey);

  // Throws for an id that has no row. A track that is playing already goes on, back at its normal volume.
  // With `delayFadePrev` the old track fades out over that many seconds while the new one begins.
  void PlayBackground(AudioId id, float delayFadePrev = 0);
  void StopBackground();
  // To silence, in real time.
  void FadeBackground(float fadeTime);
  // The music's pitch.
  void SetBackgroundTimeScale(float timeScale);

  // The player's volumes, from 0 to 1; storing them is up to the caller. Effects under way keep theirs.
  void SetBgVolumn(float volume);
  void SetEffectVolumn(float volume) { _effectManualVolumn = volume; }
  // The music's volume as the game wants it: any, the track's normal one, or the one for after the run's end.
  void SetBgGameVolumn(float volume);
  void SetBackgroundVolumnParam1();
  void SetBackgroundVolumnParam2();
  void SetBgmOn(bool on);
  void SetEffectOn(bool on);

  const AudioSource& Music() const { return *_music; }
  // Those that are sounding, loops included.
  std::vector<const AudioSource*> PlayingEffects() const;

 private:
  struct Loop {
    AudioSource source;
    std::string key;
  };
  // A source is a tween's target only through this.
  struct MusicSource : AudioSource, Tracked {
    MusicSource() : AudioSource(AudioBus::Music) {}
  };

  void StartEffect(AudioSource& source, const cfg::Audio& row, bool loop) const;
  void RetireMusic(float fadeTime);
  void UpdateBackgroundVolumn();
  void OnAudioConfigurationChanged();

  std::shared_ptr<MusicSource> _music = std::make_shared<MusicSource>();
  const cfg::Audio* _backgroundAudio = nullptr;
  // The music has been started and not stopped, whatever has become of the output device.
  bool _musicWanted = false;
  std::deque<AudioSource> _effects;
  std::array<Loop, 2> _loops;
  bool _effectsOn = true;
  float _bgGameVolumn = 1;
  float _bgManualVolumn;
  float _effectManualVolumn;
};

AudioManager& Audio();

inline void PlayAudioEffect(AudioId id) { Audio().PlayAudioEffect(id); }

}  // namespace velkaro
