/*
 * Plays voices through OpenAL. Each call to Follow first lets go of what is over, then puts the
 * freshly started voices in _waiting and has their clips decoded, moves finished clips from
 * _decoding to _buffers, gives the waiting voices their sources, and last sets volume and pitch on
 * all sources. Both clip maps are keyed by the clip's address, so a clip must outlive its entries.
 * A worker thread only reads the file; the upload to OpenAL is left to Follow.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/error.h"
#include "engine/io/files.h"

namespace velkaro {
namespace {

// Music is too slow to decode within a frame, and too large to keep decoded when it is not playing.
constexpr float kLongClip = 15;
constexpr float kLoudestGain = 10;

// One that is fresh has been started anew, which ends what it played before.
bool IsOver(const Voice& voice) { return !voice.playing || voice.fresh; }

// OpenAL copies the values into its buffer, so the samples can go afterwards. The size it wants is
// in bytes, not in values.
ALuint NewBuffer(const Samples& samples) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
               static_cast<ALsizei>(samples.values.size() * sizeof(short)), samples.rate);
  return buffer;
}

// The music gain is in decibels: 0 leaves the volume as it is and -20 makes it a tenth. A muted
// voice gets gain 0 but is not stopped, so it keeps its place in the clip.
void Adjust(ALuint source, const Voice& voice, float musicGain) {
  const float busGain = voice.bus == AudioBus::Music ? std::pow(10.0f, musicGain / 20) : 1;
  alSourcef(source, AL_GAIN, voice.muted ? 0 : voice.volume * busGain);
  alSourcef(source, AL_PITCH, voice.pitch);
}

}  // namespace

Samples ReadSound(const std::filesystem::path& file, bool decode) {
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!sound) throw Error("{}: {}", file.string(), sf_strerror(nullptr));
  // SF_COUNT_MAX stands for an unknown length, which could not size the array below.
  if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX)
    throw Error("{}: is not a whole mono or stereo sound", file.string());
  Samples samples{{},
                  info.channels,
                  info.samplerate,
                  static_cast<float>(info.frames) / static_cast<float>(info.samplerate)};
  if (decode) {
    // A frame holds one value per channel: 1000 stereo frames need 2000 values.
    samples.values.resize(static_cast<size_t>(info.frames * info.channels));
    sf_readf_short(sound.get(), samples.values.data(), info.frames);
  }
  return samples;
}

std::filesystem::path SoundFile(std::string_view clip) {
  constexpr std::string_view kFolder = "Audio/";
  if (clip.starts_with(kFolder)) clip.remove_prefix(kFolder.size());
  return AssetPath(fmt::format("audio/{}.ogg", clip));
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  auto device = std::make_unique<AudioDevice>();
  device->_device = alcOpenDevice(nullptr);
  device->_context = device->_device ? alcCreateContext(device->_device, nullptr) : nullptr;
  // Returning null destroys the device, and its destructor closes whatever had been opened by
  // then.
  if (!device->_context || !alcMakeContextCurrent(device->_context)) return nullptr;
  return device;
}

AudioDevice::~AudioDevice() {
  if (_context) {
    // Sources go first, because OpenAL does not delete a buffer that a source still uses. Once
    // this body is done, destroying _decoding waits for any worker still running, as futures from
    // std::async do.
    for (const auto& [voice, source] : _sources) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
  }
  if (_device) alcCloseDevice(_device);
}

bool AudioDevice::IsConnected() const {
  // Starts at 1, so that a device that cannot answer the query counts as connected.
  ALCint connected = 1;
  alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
  return connected != 0;
}

void AudioDevice::Follow(const std::vector<std::shared_ptr<Voice>>& voices, float musicGain) {
  ReleaseSilent();
  for (const auto& voice : voices) {
    if (!voice->playing || !voice->fresh) continue;
    Decode(*voice->clip);
    _waiting.push_back(voice);
  }
  StoreDecoded();
  // A clip that is no longer being decoded either has a buffer or has failed. The voice leaves the
  // list in both cases, and after a failure it stays silent.
  std::erase_if(_waiting, [&](const auto& voice) {
    if (_decoding.contains(voice->clip)) return false;
    Begin(voice, musicGain);
    return true;
  });
  for (const auto& [voice, source] : _sources) Adjust(source, *voice, musicGain);
}

void AudioDevice::Decode(const AudioClip& clip) {
  if (_buffers.contains(&clip) || _decoding.contains(&clip)) return;
  // A deferred clip is decoded by the get() in StoreDecoded, within the same Follow, so a short
  // sound starts without delay. The path is worked out here, and the worker never touches the
  // clip.
  const std::launch when = clip.Length() > kLongClip ? std::launch::async : std::launch::deferred;
  _decoding.emplace(&clip, std::async(when, ReadSound, SoundFile(clip.Name()), true));
}

void AudioDevice::StoreDecoded() {
  for (auto& [clip, decoding] : _decoding) {
    // A deferred future reports `deferred`, not `timeout`, and so goes on to get().
    if (decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) continue;
    try {
      _buffers.emplace(clip, NewBuffer(decoding.get()));
    } catch (const std::exception& error) {
      LogException(error);
    }
  }
  // get() leaves the future invalid whether it returned or threw, which marks the entries that are
  // done with.
  std::erase_if(_decoding, [](const auto& entry) { return !entry.second.valid(); });
}

void AudioDevice::Begin(const std::shared_ptr<Voice>& voice, float musicGain) {
  const auto buffer = _buffers.find(voice->clip);
  if (buffer == _buffers.end()) return;
  ALuint source = 0;
  alGenSources(1, &source);
  // With all sources busy, one more would not be heard anyway.
  if (source == 0) return;
  // The clip is heard from its first note, so it must not be cut short by the wait.
  voice->time = 0;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->second));
  alSourcei(source, AL_LOOPING, voice->loops);
  // A source's maximum gain is 1 by default, which would cut off louder voices.
  alSourcef(source, AL_MAX_GAIN, kLoudestGain);
  Adjust(source, *voice, musicGain);
  alSourcePlay(source);
  _sources.emplace_back(voice, source);
}

void AudioDevice::ReleaseSilent() {
  std::erase_if(_waiting, [](const auto& voice) { return IsOver(*voice); });
  // Sources are deleted before the buffers below, which could not be freed while in use. A
  // restarted voice loses its source here and gets a new one in Begin.
  std::erase_if(_sources, [](const auto& playing) {
    const bool over = IsOver(*playing.first);
    if (over) alDeleteSources(1, &playing.second);
    return over;
  });
  // Short clips keep their buffers until the device closes. Looking at _sources is enough, since a
  // waiting voice leaves its list in the same Follow that stores its buffer.
  std::erase_if(_buffers, [this](const auto& decoded) {
    const bool unused =
        decoded.first->Length() > kLongClip && std::ranges::none_of(_sources, [&](const auto& playing) {
          return playing.first->clip == decoded.first;
        });
    if (unused) alDeleteBuffers(1, &decoded.second);
    return unused;
  });
}

}  // namespace velkaro
