/*
 * Reduces a list of ids to those with a table row and a clip, then plays random picks from it in
 * an endless routine.
 */
#include "app/random_bgm_player.h"

#include "app/audio_manager.h"
#include "config/tables.h"
#include "engine/core/random.h"

namespace velkaro {
namespace {

constexpr float kPauseBetweenTracks = 3;

}  // namespace

void RandomBgmPlayer::Set(std::span<const AudioId> ids) {
  Stop();
  _audioIds.clear();
  for (const AudioId id : ids) {
    const cfg::Audio* row = Tables().TbAudio.GetOrDefault(id);
    if (row && AudioManager::GetClip(*row)) _audioIds.push_back(row->Id);
  }
  // With an empty list no routine starts, so `PlayBgm` has at least one id to pick from.
  if (!_audioIds.empty()) StartRoutine(PlayBgm());
}

Routine RandomBgmPlayer::PlayBgm() {
  while (true) {
    Audio().PlayBackground(AudioId(Random().Pick(_audioIds)));
    co_await Seconds(Audio().Music().Clip()->Length());
    Audio().StopBackground();
    co_await Seconds(kPauseBetweenTracks);
  }
}

}  // namespace velkaro
