#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/anim/ease.h"
#include "engine/core/callback.h"
#include "engine/scene/routine.h"

namespace velkaro {

struct TweenState;

enum class LoopKind { Restart, Yoyo };
constexpr int kLoopForever = -1;

// A handle on a change over time; `tweens.h` makes the usual ones. It plays at once, in game time and with
// `Ease::OutQuad` unless told otherwise, and dies quietly with its target. An empty handle, or one whose
// tween is over, ignores everything.
//
//   TweenScale(icon, 1.2f, 0.15f).RealTime().Loops(2, LoopKind::Yoyo).OnComplete(this, &Shop::Refresh);
class Tween {
 public:
  // Sets the value for a progress from 0 to 1.
  using Apply = std::function<void(float)>;

  Tween() = default;
  // `begin` is called when the delay ends, so that it can read the start value. Without it, this is a timer.
  Tween(Owner target, float seconds, std::function<Apply()> begin = {});

  Tween SetEase(Ease ease) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
  Tween RealTime(bool real = true) const;
  // Tells it apart from its target's other tweens, for `KillTweens`.
  Tween Id(int id) const;
  // It also dies with this owner, and with the owner's `KillTweens`.
  Tween Link(Owner owner) const;

  // Each adds a listener. A tween that completes is killed afterwards; a killed one does not complete.
  template <class OwnerType, class Function>
  Tween OnStart(OwnerType&& owner, Function function) const {
    return Listen(Moment::Start, Action(std::forward<OwnerType>(owner), std::move(function)));
  }
  template <class OwnerType, class Function>
  Tween OnUpdate(OwnerType&& owner, Function function) const {
    return Listen(Moment::Update, Action(std::forward<OwnerType>(owner), std::move(function)));
  }
  template <class OwnerType, class Function>
  Tween OnComplete(OwnerType&& owner, Function function) const {
    return Listen(Moment::Complete, Action(std::forward<OwnerType>(owner), std::move(function)));
  }
  template <class OwnerType, class Function>
  Tween OnKill(OwnerType&& owner, Function function) const {
    return Listen(Moment::Kill, Action(std::forward<OwnerType>(owner), std::move(function)));
  }

  // Neither complete nor killed.
  bool IsActive() const;
  // With its delay and all its loops.
  float Duration() const;
  float Elapsed() const;

  void Kill() const;
  // Jumps to the end and completes; the steps of a sequence are passed without their callbacks. An endless
  // tween is killed.
  void Complete() const;
  // Jumps to a time, without the callbacks on the way, and goes on from there.
  void Goto(float seconds) const;
  void SetPaused(bool paused) const;

  // A routine can wait until it is over, one way or the other.
  Wait operator co_await() const;
  bool operator==(const Tween&) const = default;

  enum class Moment { Start, Update, Complete, Kill };

 protected:
  friend class Sequence;

  Tween Listen(Moment moment, Action action) const;

  std::shared_ptr<TweenState> _state;
};

// Tweens, pauses and calls on one time line. The tweens put into it follow its clock.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner target);

  // After all that is in it.
  Sequence Append(const Tween& tween) const;
  // Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  template <class OwnerType, class Function>
  Sequence AppendCallback(OwnerType&& owner, Function function) const {
    return Append(Tween(Owner::Forever(), 0).OnComplete(std::forward<OwnerType>(owner), std::move(function)));
  }
};

// The tweens whose target this is or that are linked to it; with `id`, only those that carry it. The target
// of a move, turn or scaling is the object, and that of a fade is the picture, label or widget.
void KillTweens(const Owner& target, std::optional<int> id = {});
void CompleteTweens(const Owner& target, std::optional<int> id = {});
bool IsTweening(const Owner& target, std::optional<int> id = {});

// For the frame loop.
void AdvanceTweens();

}  // namespace velkaro
