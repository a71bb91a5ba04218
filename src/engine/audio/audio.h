#pragma once

#include <memory>
#include <string_view>

#include "engine/core/signal.h"

namespace velkaro {

// A sound file. Its length is known even when there is no device to play it.
class AudioClip {
 public:
  // "Audio/click" is `assets/audio/click.ogg`. Throws an error that names the file.
  static const AudioClip& Load(std::string_view path);
  static bool Exists(std::string_view path);

  const std::string& Name() const { return _name; }
  float Length() const { return _length; }

 private:
  std::string _name;
  float _length = 0;
};

// Music has a gain of its own in the mixer.
enum class AudioBus { Effects, Music };

// Plays one clip at a time, in real time, and falls silent when it is destroyed.
class AudioSource {
 public:
  explicit AudioSource(AudioBus bus = AudioBus::Effects);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  // From the beginning.
  void Play(const AudioClip& clip, bool loop = false);
  void Stop();
  bool IsPlaying() const;
  // The last one played.
  const AudioClip* Clip() const;
  bool IsLooping() const;

  // From 0 to 1.
  float Volume() const;
  void SetVolume(float volume);
  float Pitch() const;
  void SetPitch(float pitch);
  bool IsMuted() const;
  void SetMuted(bool muted);

 private:
  std::shared_ptr<struct Voice> _voice;
};

// Where all sound comes together. It is silent until `OpenDevice`, and stays so if there is none.
class AudioMixer {
 public:
  AudioMixer();
  ~AudioMixer();

  void OpenDevice();
  bool HasDevice() const { return _device != nullptr; }

  // In decibels; above 0 is louder than the clip.
  float MusicGain() const { return _musicGain; }
  void SetMusicGain(float decibels) { _musicGain = decibels; }

  // The output was unplugged and another has taken over; what was playing has stopped.
  Signal<> OnDeviceChanged;
  // Every clip that starts, for tests and tools.
  Signal<const AudioClip&> OnPlay;

  // For the frame loop.
  void Update(float realSeconds);

 private:
  friend class AudioSource;

  std::unique_ptr<class AudioDevice> _device;
  std::vector<std::shared_ptr<Voice>> _voices;
  float _musicGain = 0;
};

AudioMixer& Mixer();

}  // namespace velkaro
