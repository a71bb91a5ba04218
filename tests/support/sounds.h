#pragma once

#include "app/audio_manager.h"
#include "config/tables.h"

namespace velkaro {

// Whether the clip of that row is sounding.
inline bool IsPlaying(AudioId sound) {
  return Audio().IsPlayingEffect(*AudioManager::GetClip(Tables().TbAudio.Get(sound.String())));
}

}  // namespace velkaro
