/*
 * Plays music through one source, short effects through a pool that grows on demand, and loops
 * through two slots found by key. Effects and loops first pass FindAudible, and StartEffect then
 * sets mute and volume before the sound begins. The music's volume is the product of the game's
 * and the player's factors, applied again whenever either changes. For a cross-fade the old music
 * source is swapped out and left to its own tween, while a new one takes its place.
 */
#include "app/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "config/tables.h"
#include "engine/anim/tweens.h"
#include "engine/core/service.h"

namespace velkaro {
namespace {

constexpr std::string_view kNeverOverlaps = "1";

// Null when there is nothing to hear. The first screens may sound before the tables are there.
const cfg::Audio* FindAudible(AudioId id) {
  const cfg::Audio* row = TablesUtil::IsLoaded() ? Tables().TbAudio.GetOrDefault(id) : nullptr;
  return row && AudioManager::GetClip(*row) ? row : nullptr;
}

template <class Source>
Tween FadeOut(Source& source, float seconds) {
  // Real time keeps a fade moving while game time is slowed or stopped.
  return TweenProperty(source, &AudioSource::Volume, &AudioSource::SetVolume, 0, seconds)
      .SetEase(Ease::Linear)
      .RealTime();
}

}  // namespace

AudioManager::AudioManager()
    : _bgManualVolumn(PersistentData::GetFloat(kMusicVolumeKey, 1)),
      _effectManualVolumn(PersistentData::GetFloat(kEffectVolumeKey, 1)) {
  Mixer().OnDeviceChanged.Connect(this, &AudioManager::OnAudioConfigurationChanged);
}

const AudioClip* AudioManager::GetClip(const cfg::Audio& row) {
  const std::string path = "Audio/" + row.FileNum;
  // The clip's address serves as its identity: IsPlayingEffect and PlayBackground compare
  // pointers, not paths.
  return !row.FileNum.empty() && AudioClip::Exists(path) ? &AudioClip::Load(path) : nullptr;
}

void AudioManager::PlayAudioEffect(AudioId id) {
  const cfg::Audio* row = FindAudible(id);
  if (!row || (row->Overlay == kNeverOverlaps && IsPlayingEffect(*GetClip(*row)))) return;
  // A finished source is used again before the pool grows. With three effects sounding, a fourth
  // adds a source, and growth at the end of a deque leaves references to the others valid.
  const auto idle = std::ranges::find(_effects, false, &AudioSource::IsPlaying);
  StartEffect(idle == _effects.end() ? _effects.emplace_back() : *idle, *row, false);
}

bool AudioManager::IsPlayingEffect(const AudioClip& clip) const {
  return std::ranges::any_of(
      _effects, [&](const AudioSource& source) { return source.IsPlaying() && source.Clip() == &clip; });
}

void AudioManager::PlayAudioEffectLoop(AudioId id, std::string_view fromKey) {
  const cfg::Audio* row = FindAudible(id);
  if (!row) return;
  // Stopping first frees the key's own slot, so a key can restart its loop even when both slots
  // are busy. An id with nothing to hear has returned above and leaves the earlier loop running.
  StopAudioEffectLoop(fromKey);
  const auto idle = std::ranges::find_if(_loops, [](const Loop& loop) { return !loop.source.IsPlaying(); });
  if (idle == _loops.end()) return;
  idle->key = fromKey;
  StartEffect(idle->source, *row, true);
}

void AudioManager::StopAudioEffectLoop(std::string_view fromKey) {
  for (Loop& loop : _loops) {
    if (loop.key == fromKey) loop.source.Stop();
  }
}

void AudioManager::PlayBackground(AudioId id, float delayFadePrev) {
  const cfg::Audio& row = Tables().TbAudio[id];
  // This puts a fresh, idle source in `_music`, so the check for a track already playing fails
  // below and even the same track starts anew.
  if (delayFadePrev > 0) RetireMusic(delayFadePrev);
  // A fade still under way would pull the volume down again after the next line has restored it.
  KillTweens(_music);
  SetBgGameVolumn(row.Volumn1);

  const AudioClip* clip = GetClip(row);
  if (_music->IsPlaying() && _music->Clip() == clip) return;
  // Remembered even when the row has no clip, since the two volume presets read from it.
  _backgroundAudio = &row;
  StopBackground();
  if (!clip) return;
  _music->Play(*clip, true);
  _musicWanted = true;
}

void AudioManager::StopBackground() {
  KillTweens(_music);
  _music->Stop();
  _musicWanted = false;
}

// The source plays on at volume 0 and `_musicWanted` stays set, so PlayBackground with the same
// track only has to raise the volume.
void AudioManager::FadeBackground(float fadeTime) { FadeOut(*_music, fadeTime); }

void AudioManager::SetBackgroundTimeScale(float timeScale) { _music->SetPitch(timeScale); }

void AudioManager::SetBgVolumn(float volume) {
  _bgManualVolumn = volume;
  UpdateBackgroundVolumn();
}

void AudioManager::SetBgGameVolumn(float volume) {
  _bgGameVolumn = volume;
  UpdateBackgroundVolumn();
}

void AudioManager::SetBackgroundVolumnParam1() {
  if (_backgroundAudio) SetBgGameVolumn(_backgroundAudio->Volumn1);
}

void AudioManager::SetBackgroundVolumnParam2() {
  if (_backgroundAudio) SetBgGameVolumn(_backgroundAudio->Volumn2);
}

void AudioManager::SetBgmOn(bool on) { _music->SetMuted(!on); }

void AudioManager::SetEffectOn(bool on) {
  // Kept for StartEffect, because sources added to the pool later miss the loop below.
  _effectsOn = on;
  for (AudioSource& source : _effects) source.SetMuted(!on);
  for (Loop& loop : _loops) loop.source.SetMuted(!on);
}

std::vector<const AudioSource*> AudioManager::PlayingEffects() const {
  std::vector<const AudioSource*> playing;
  for (const AudioSource& source : _effects) playing.push_back(&source);
  for (const Loop& loop : _loops) playing.push_back(&loop.source);
  std::erase_if(playing, [](const AudioSource* source) { return !source->IsPlaying(); });
  return playing;
}

void AudioManager::StartEffect(AudioSource& source, const cfg::Audio& row, bool loop) const {
  source.SetMuted(!_effectsOn);
  source.SetVolume(_effectManualVolumn * row.Volumn1);
  source.Play(*GetClip(row), loop);
}

// The old source lives on in its own fade, and falls silent with it.
void AudioManager::RetireMusic(float fadeTime) {
  const auto old = std::exchange(_music, std::make_shared<MusicSource>());
  // The new source starts with default settings, so the player's mute must be carried over.
  _music->SetMuted(old->IsMuted());
  KillTweens(old);
  // The callback's copy of the pointer keeps the old source alive until the tween ends. Earlier
  // tweens are killed first, so that they don't compete with this one.
  FadeOut(*old, fadeTime).OnKill(this, [old] { old->Stop(); });
}

// A source gets no louder than its clip, so what lies above 1 is a gain in the mixer.
void AudioManager::UpdateBackgroundVolumn() {
  const float volume = _bgGameVolumn * _bgManualVolumn;
  // A product of 2 gives a gain of about 6 dB, while 0.5 gives no gain and is left to the source's
  // own volume.
  Mixer().SetMusicGain(volume > 1 ? 20 * std::log10(volume) : 0);
  _music->SetVolume(volume);
}

void AudioManager::OnAudioConfigurationChanged() {
  // The flag is set only after Play has given the source a clip, so there is one to dereference
  // here.
  if (_musicWanted) _music->Play(*_music->Clip(), true);
}

AudioManager& Audio() { return Service<AudioManager>(); }

}  // namespace velkaro
