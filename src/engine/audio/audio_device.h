#pragma once

#include <AL/alc.h>

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"

namespace velkaro {

// A clip being played. It keeps time by itself, so that the game runs the same with or without a device.
struct Voice {
  AudioBus bus;
  const AudioClip* clip = nullptr;
  float time = 0;
  float volume = 1;
  float pitch = 1;
  bool loops = false;
  bool muted = false;
  bool playing = false;
  // Started since the mixer's last update.
  bool fresh = false;
};

struct Samples {
  std::vector<short> values;
  int channels = 0;
  int rate = 0;
  float seconds = 0;
};

// Throws an error that names the file. Without `decode` there are no values.
Samples ReadSound(const std::filesystem::path& file, bool decode);
std::filesystem::path SoundFile(std::string_view clip);

// The sound card.
class AudioDevice {
 public:
  // Null if there is none.
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice();

  bool IsConnected() const;
  // Makes what is heard follow the voices. A long clip is decoded on another thread, and joins in a moment
  // later.
  void Follow(const std::vector<std::shared_ptr<Voice>>& voices, float musicGain);
  int SoundingCount() const { return static_cast<int>(_sources.size()); }

 private:
  void Decode(const AudioClip& clip);
  void StoreDecoded();
  void Begin(const std::shared_ptr<Voice>& voice, float musicGain);
  void ReleaseSilent();

  ALCdevice* _device = nullptr;
  ALCcontext* _context = nullptr;
  std::map<const AudioClip*, std::future<Samples>> _decoding;
  std::map<const AudioClip*, unsigned> _buffers;
  // Voices whose clips are still being decoded.
  std::vector<std::shared_ptr<Voice>> _waiting;
  std::vector<std::pair<std::shared_ptr<Voice>, unsigned>> _sources;
};

}  // namespace velkaro
