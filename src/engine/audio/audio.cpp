/*
 * Loads clips, lets sources control their voices and keeps the mixer's list of what is playing. A
 * source and the mixer share each Voice, so setters take effect without going through the mixer.
 * Update moves the voices' clocks on, with or without a device, and drops those that have ended.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace velkaro {
namespace {

// Voices keep pointers to these clips, which a map leaves in place as others are added.
struct AudioClips {
  std::map<std::string, AudioClip, std::less<>> byPath;
};

}  // namespace

const AudioClip& AudioClip::Load(std::string_view path) {
  auto& loaded = Service<AudioClips>().byPath;
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  AudioClip clip;
  clip._name = path;
  // If reading throws, nothing has been stored yet, and a later Load tries again.
  clip._length = ReadSound(SoundFile(path), false).seconds;
  return loaded.emplace(path, std::move(clip)).first->second;
}

bool AudioClip::Exists(std::string_view path) {
  return Service<AudioClips>().byPath.contains(path) || std::filesystem::exists(SoundFile(path));
}

AudioSource::AudioSource(AudioBus bus) : _voice(std::make_shared<Voice>(Voice{bus})) {}
AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play(const AudioClip& clip, bool loop) {
  _voice->clip = &clip;
  _voice->time = 0;
  _voice->loops = loop;
  _voice->playing = true;
  _voice->fresh = true;
  AudioMixer& mixer = Mixer();
  // Playing again restarts the same voice, which must not be listed twice.
  if (std::ranges::count(mixer._voices, _voice) == 0) mixer._voices.push_back(_voice);
  mixer.OnPlay.Raise(clip);
}

// Only marks the voice; the next Update lets the device see that before removing it from the list.
void AudioSource::Stop() { _voice->playing = false; }
bool AudioSource::IsPlaying() const { return _voice->playing; }
const AudioClip* AudioSource::Clip() const { return _voice->clip; }
bool AudioSource::IsLooping() const { return _voice->loops; }
float AudioSource::Volume() const { return _voice->volume; }
// Clamps to 0 to 1; NaN fails the comparison and becomes 0.
void AudioSource::SetVolume(float volume) { _voice->volume = volume > 0 ? std::min(volume, 1.0f) : 0; }
float AudioSource::Pitch() const { return _voice->pitch; }
void AudioSource::SetPitch(float pitch) { _voice->pitch = pitch > 0 ? pitch : 0; }
bool AudioSource::IsMuted() const { return _voice->muted; }
void AudioSource::SetMuted(bool muted) { _voice->muted = muted; }

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenDevice() {
  _device.reset();
  _device = AudioDevice::Open();
  if (!_device) LogWarning("There is no audio device, so the game is silent");
}

void AudioMixer::Update(float realSeconds) {
  if (_device && !_device->IsConnected()) {
    for (const auto& voice : _voices) voice->playing = false;
    OpenDevice();
    OnDeviceChanged.Raise();
  }
  for (const auto& voice : _voices) {
    // A voice started since the last Update stays at time 0 for this one, so the frame's time is
    // not taken off its beginning.
    if (voice->fresh) continue;
    // Pitch stretches time: a 2 second clip at pitch 0.5 ends after 4 seconds, and at pitch 0 it
    // never ends by itself.
    voice->time += realSeconds * voice->pitch;
    if (!voice->loops && voice->time >= voice->clip->Length()) voice->playing = false;
  }
  if (_device) _device->Follow(_voices, _musicGain);
  for (const auto& voice : _voices) voice->fresh = false;
  std::erase_if(_voices, [](const auto& voice) { return !voice->playing; });
}

AudioMixer& Mixer() { return Service<AudioMixer>(); }

}  // namespace velkaro
