/*
 * Plays changes over time, whose state is shared between the handles and a list of playing tweens.
 * AdvanceTweens moves the tweens that are not part of a sequence, and Seek turns their time into a
 * loop and a fraction. ShowInLoop eases that fraction and gives it to the apply function or, as a
 * time, to the steps of a sequence, which run through the same Seek. Callbacks may kill tweens or
 * make new ones, so activity is checked again after them and lists are copied or walked by index.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace velkaro {

struct TweenState {
  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  Owner target;
  std::vector<Owner> links;
  std::optional<int> id;
  // Called once when the delay is over, and returns what becomes apply.
  std::function<Tween::Apply()> begin;
  Tween::Apply apply;
  std::array<Signal<>, 4> listeners;
  // Those of a sequence.
  std::vector<Step> steps;
  float lastAppendedAt = 0;

  float length = 0;
  float delay = 0;
  int loops = 1;
  LoopKind loopKind = LoopKind::Restart;
  Ease ease = Ease::OutQuad;
  TimeKind kind = TimeKind::Game;

  // Includes the delay.
  float elapsed = 0;
  int loop = 0;
  float shownTime = 0;
  bool started = false;
  bool finished = false;
  bool paused = false;
  // Once set, AdvanceTweens skips and drops the tween and TweensOf no longer finds it; only its
  // sequence moves it.
  bool nested = false;
  bool killed = false;

  bool HasOwners() const { return target.IsAlive() && std::ranges::all_of(links, &Owner::IsAlive); }
  bool IsActive() const { return !killed && HasOwners(); }

  // The delay counts once, not per loop: 0.5 and 3 loops of 2 make 6.5.
  float Duration() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + length * static_cast<float>(loops);
  }

  void Raise(Tween::Moment moment) const { listeners[static_cast<size_t>(moment)].Raise(); }

  void Kill() {
    // Set before anything is raised, so a listener that kills the tween again has no effect.
    if (std::exchange(killed, true)) return;
    for (const Step& step : std::vector(steps)) step.tween->Kill();
    Raise(Tween::Moment::Kill);
  }

  // Shows the state at a time since its own beginning, earlier or later than the last.
  void Seek(float time, bool withCallbacks) {
    constexpr float kTolerance = 1e-5f;
    const bool atEnd = time + kTolerance >= Duration();
    // Keeps Complete from being raised twice. Seeking back clears finished below, after which the
    // tween can complete again.
    if (!IsActive() || (finished && atEnd)) return;
    const bool wasBefore = elapsed < delay;
    elapsed = time;
    // Nothing is shown during the delay, except on coming back from beyond it, when the beginning
    // is shown once.
    if (time + kTolerance < delay && (!started || wasBefore)) return;
    if (!std::exchange(started, true)) {
      if (withCallbacks) Raise(Tween::Moment::Start);
      if (begin && IsActive()) apply = begin();
    }

    const float played = std::max(0.0f, time - delay);
    // With a delay of 0.5 and a length of 2, time 5 gives 4.5 played, loop 2 and a fraction of
    // 0.25. The end counts as fraction 1 of the last loop, not 0 of another.
    const int reachedLoop = atEnd ? loops - 1 : length > 0 ? FloorToInt(played / length) : 0;
    // Sequences go through each loop they pass so that their steps raise their callbacks; a plain
    // tween jumps.
    for (; loop < reachedLoop && !steps.empty() && IsActive(); ++loop) FinishLoop(withCallbacks);
    loop = reachedLoop;
    ShowInLoop(atEnd ? 1 : length > 0 ? played / length - static_cast<float>(loop) : 0, withCallbacks);
    finished = atEnd;
    if (withCallbacks && IsActive()) Raise(Tween::Moment::Update);
    if (withCallbacks && finished && IsActive()) Raise(Tween::Moment::Complete);
  }

  void FinishLoop(bool withCallbacks) {
    ShowInLoop(1, withCallbacks);
    // Puts the steps back before their beginnings so that they can play again. A Yoyo turns round
    // at the end instead.
    if (loopKind == LoopKind::Restart) ShowSteps(-1, false);
  }

  void ShowInLoop(float fraction, bool withCallbacks) {
    if (!IsActive()) return;
    // In the odd loops of a Yoyo, a fraction of 0.25 is eased as 0.75.
    const float progress = Eased(ease, loopKind == LoopKind::Yoyo && loop % 2 == 1 ? 1 - fraction : fraction);
    if (apply) apply(progress);
    if (!steps.empty()) ShowSteps(progress * length, withCallbacks);
  }

  // Going back, the earliest step has to write last.
  void ShowSteps(float time, bool withCallbacks) {
    const bool forwards = time >= std::exchange(shownTime, time);
    for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
      // A copy, which keeps the tween alive if a callback changes the list.
      const Step step = steps[forwards ? i : steps.size() - 1 - i];
      step.tween->Seek(time - step.at, withCallbacks && forwards);
    }
  }
};

namespace {

struct Tweens {
  std::vector<std::shared_ptr<TweenState>> playing;
};

std::vector<std::shared_ptr<TweenState>> TweensOf(const Owner& target, std::optional<int> id) {
  std::vector<std::shared_ptr<TweenState>> found;
  for (const auto& tween : Service<Tweens>().playing) {
    const bool belongs = tween->target == target || std::ranges::count(tween->links, target) > 0;
    if (belongs && !tween->killed && !tween->nested && (!id || tween->id == id)) found.push_back(tween);
  }
  return found;
}

// Seeks without callbacks, so Complete is raised separately. An endless tween has no end to show
// and is only killed.
void JumpToEnd(TweenState& tween) {
  if (tween.IsActive() && tween.loops >= 0 && !tween.finished) {
    Guarded([&] { tween.Seek(tween.Duration(), false); });
    tween.Raise(Tween::Moment::Complete);
  }
  tween.Kill();
}

}  // namespace

Tween::Tween(Owner target, float seconds, std::function<Apply()> begin)
    : _state(std::make_shared<TweenState>()) {
  _state->target = std::move(target);
  _state->length = seconds > 0 ? seconds : 0;
  _state->begin = std::move(begin);
  // The list shares ownership, so the tween plays on even if the handle is dropped.
  Service<Tweens>().playing.push_back(_state);
}

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (_state) _state->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::Loops(int count, LoopKind kind) const {
  if (!_state) return *this;
  _state->loops = count == 0 ? 1 : count;
  _state->loopKind = kind;
  return *this;
}

Tween Tween::RealTime(bool real) const {
  if (_state) _state->kind = real ? TimeKind::Real : TimeKind::Game;
  return *this;
}

Tween Tween::Id(int id) const {
  if (_state) _state->id = id;
  return *this;
}

Tween Tween::Link(Owner owner) const {
  if (_state) _state->links.push_back(std::move(owner));
  return *this;
}

Tween Tween::Listen(Moment moment, Action action) const {
  if (_state) _state->listeners[static_cast<size_t>(moment)].Connect(std::move(action));
  return *this;
}

bool Tween::IsActive() const { return _state && _state->IsActive() && !_state->finished; }
float Tween::Duration() const { return _state ? _state->Duration() : 0; }
// Seek may store a time beyond the end, hence the cap.
float Tween::Elapsed() const { return _state ? std::min(_state->elapsed, Duration()) : 0; }

// These hold on to the state, because a callback may overwrite the handle.
void Tween::Kill() const {
  if (const auto state = _state) state->Kill();
}

void Tween::Complete() const {
  if (const auto state = _state) JumpToEnd(*state);
}

void Tween::Goto(float seconds) const {
  const auto state = _state;
  if (!state) return;
  if (seconds >= state->Duration()) return JumpToEnd(*state);
  state->Seek(seconds, false);
}

void Tween::SetPaused(bool paused) const {
  if (_state) _state->paused = paused;
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.IsActive(); });
}

// Linear, because an ease here would bend the time of all the steps.
Sequence::Sequence(Owner target) : Tween(std::move(target), 0) { SetEase(Ease::Linear); }

// Appending 1 second, joining 2 and appending 0.5 puts them at 0, 0 and 2, for a length of 2.5.
Sequence Sequence::Append(const Tween& tween) const {
  if (_state) _state->lastAppendedAt = _state->length;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return _state ? Insert(_state->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  if (!_state || !tween._state) return *this;
  if (tween._state->loops < 0) throw Error("An endless tween cannot be part of a sequence");
  tween._state->nested = true;
  auto& steps = _state->steps;
  // Keeps the steps sorted, with those at the same time in the order they were inserted.
  steps.insert(std::ranges::upper_bound(steps, at, {}, &TweenState::Step::at), {at, tween._state});
  // The duration is read now, so a delay or loops set on the tween afterwards do not lengthen the
  // sequence.
  _state->length = std::max(_state->length, at + tween.Duration());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(Tween(Owner::Forever(), seconds)); }

void KillTweens(const Owner& target, std::optional<int> id) {
  for (const auto& tween : TweensOf(target, id)) tween->Kill();
}

void CompleteTweens(const Owner& target, std::optional<int> id) {
  for (const auto& tween : TweensOf(target, id)) JumpToEnd(*tween);
}

bool IsTweening(const Owner& target, std::optional<int> id) { return !TweensOf(target, id).empty(); }

void AdvanceTweens() {
  auto& playing = Service<Tweens>().playing;
  const GameTime& time = Time();
  // The count is fixed first, so tweens made by callbacks wait for the next call. An index
  // survives the list growing, which an iterator might not.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    TweenState& tween = *playing[i];
    if (tween.nested) continue;
    try {
      const float delta = tween.kind == TimeKind::Game ? time.Delta() : time.RealDelta();
      if (!tween.paused) tween.Seek(tween.elapsed + delta, true);
      // Also reached while paused, so a tween whose owner is gone does not linger.
      if (tween.finished || !tween.HasOwners()) tween.Kill();
    } catch (const std::exception& error) {
      LogException(error);
      tween.Kill();
    }
  }
  std::erase_if(playing, [](const auto& tween) { return tween->killed || tween->nested; });
}

}  // namespace velkaro
