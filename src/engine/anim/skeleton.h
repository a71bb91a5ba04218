#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/signal.h"
#include "engine/render/drawable.h"

namespace velkaro {

// One playing of an animation. Its listeners may start other animations.
class AnimationEntry {
 public:
  const std::string& Name() const { return _animation->name; }
  float Length() const { return _animation->length; }
  bool IsLooping() const { return _loops; }
  // How far it has played, counting all passes.
  float Time() const { return _time; }
  bool IsComplete() const { return _passes > 0; }

  float timeScale = 1;
  // Plays it from the end to the beginning.
  bool reversed = false;

  Signal<> OnStart;
  // Gives the event's name.
  Signal<const std::string&> OnEvent;
  // At the end of every pass.
  Signal<> OnComplete;
  // Another has taken its place, whether or not it had completed.
  Signal<> OnInterrupt;
  // It was replaced or cleared.
  Signal<> OnEnd;

 private:
  friend class Skeleton;

  const SkeletonData::Animation* _animation = nullptr;
  float _delay = 0;
  float _time = 0;
  int _passes = 0;
  size_t _nextEvent = 0;
  bool _loops = false;
  bool _started = false;
};

using AnimationEntryPtr = std::shared_ptr<AnimationEntry>;

// A cut-out puppet, in the world or on a canvas. It plays one animation at a time, in game time unless told
// otherwise, whether or not it is seen. Mirror its object to make it face right.
//
// Attributes: skeleton, skins, animation, loop, real-time.
class Skeleton : public Drawable {
 public:
  Skeleton() = default;
  explicit Skeleton(std::string_view path) { SetData(path); }

  // Starts afresh: no skins and no animation.
  void SetData(std::string_view path);
  bool HasData() const { return _data != nullptr; }
  const SkeletonData& Data() const;

  bool HasAnimation(std::string_view name) const { return _data && _data->FindAnimation(name); }
  // These three throw if there is no such animation.
  float AnimationLength(std::string_view name) const;
  // At once, in place of the current one and all that are queued. Its `OnStart` is raised before it first
  // advances.
  AnimationEntryPtr Play(std::string_view name, bool loop = false);
  // When the one before it completes a pass; with a delay, that many seconds after the one before it began.
  AnimationEntryPtr Queue(std::string_view name, bool loop = false, float delay = 0);
  // An animation that has completed stays current, and holds its last pose.
  AnimationEntryPtr Current() const { return _current; }
  bool IsPlaying(std::string_view name) const { return _current && _current->Name() == name; }
  bool HasQueued() const { return !_queue.empty(); }
  // Ends the current one without interrupting or completing it, drops the queue, and shows the setup pose.
  void ClearAnimations();

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  void SetRealTime(bool real) { _realTime = real; }
  // Plays on as if this much time had passed.
  void Advance(float seconds);

  // For all entries, after their own listeners.
  Signal<AnimationEntry&> OnEntryStart;
  Signal<AnimationEntry&, const std::string&> OnEvent;
  Signal<AnimationEntry&> OnComplete;

  bool HasSkin(std::string_view name) const { return _data && _data->skins.contains(name); }
  // In place of those it wore; a later one wins a slot. Throws on an unknown name.
  void SetSkins(const std::vector<std::string>& names);
  const std::vector<std::string>& Skins() const { return _skins; }
  bool HasSlot(std::string_view name) const { return _data && _data->FindSlot(name) >= 0; }
  // Multiplied into one slot, until `SetToSetupPose`.
  void SetSlotColor(std::string_view slot, Color color);
  void SetToSetupPose();

  bool HasBone(std::string_view name) const { return _data && _data->FindBone(name) >= 0; }
  // In the world.
  Vec2 BonePosition(std::string_view name) const;
  // Degrees, anticlockwise, from how it was drawn; within the skeleton, so mirroring does not change it.
  float BoneRotation(std::string_view name) const;

  // Shows only what lies in this rectangle of its object's parent: a figure climbing out of the ground.
  void SetMask(std::optional<Rect> mask) { _mask = mask; }

  void Draw(Painter& painter) const override;

 protected:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Behaviour> Clone() const override;
  void OnAnimate() override;

 private:
  struct SlotState {
    const Picture* part;
    Color tint;
  };

  AnimationEntryPtr NewEntry(std::string_view name, bool loop) const;
  void Replace(AnimationEntryPtr next);
  void Start(const AnimationEntryPtr& entry);
  float AdvanceEntry(const AnimationEntryPtr& entry, float seconds);
  bool RaiseEvents(const AnimationEntryPtr& entry, float timeInPass);
  float PoseTime() const;
  std::vector<Affine> PoseBones() const;
  Affine SheetToWorld() const;
  size_t BoneIndex(std::string_view name) const;

  const SkeletonData* _data = nullptr;
  std::vector<std::string> _skins;
  std::vector<SlotState> _slots;
  AnimationEntryPtr _current;
  std::deque<AnimationEntryPtr> _queue;
  std::optional<Rect> _mask;
  float _timeScale = 1;
  bool _realTime = false;
};

}  // namespace velkaro
