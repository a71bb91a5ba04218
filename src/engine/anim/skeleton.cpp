/*
 * Plays keyed animations on a puppet of bones and slots and draws it. Each frame `OnAnimate`
 * passes the elapsed time to `Advance`, which moves the current entry on, raises its signals and
 * hands leftover time to the next in the queue. Drawing changes none of this: it works out the
 * pose afresh from the entry's time. Listeners may start or clear animations in the middle of an
 * advance, so the code compares `_current` with the entry it holds after raising signals.
 */
#include "engine/anim/skeleton.h"

#include <algorithm>
#include <limits>

#include "engine/render/painter.h"
#include "engine/scene/attributes.h"

namespace velkaro {
namespace {

// Stands for a pass end or hand-over that will not come, so that `std::min` passes it over.
constexpr float kNever = std::numeric_limits<float>::infinity();
// Sums of frame lengths fall just short of round times.
constexpr float kTolerance = 1e-5f;

template <class Value>
Value Sample(const Track<Value>& track, float time, Value unkeyed) {
  using Shape = typename Track<Value>::Shape;
  const auto& keys = track.keys;
  if (keys.empty()) return unkeyed;
  // Finds the first key later than `time`, so a key counts from its exact moment. Before the first
  // key its value already holds, and after the last key that value stays.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Track<Value>::Key::time);
  if (next == keys.begin()) return next->value;
  const auto last = next - 1;
  // Values that cannot be scaled, such as a slot's picture, hold until the next key. The others
  // blend, with the shape taken from the later key: from 0 to 10, a quarter of the way along,
  // Smooth gives t = 0.156 and a value of about 1.56.
  if constexpr (requires { last->value * 1.0f; }) {
    if (next == keys.end() || next->shape == Shape::Step) return last->value;
    float t = (time - last->time) / (next->time - last->time);
    if (next->shape == Shape::Smooth) t = t * t * (3 - 2 * t);
    if (next->shape == Shape::In) t = t * t;
    if (next->shape == Shape::Out) t = t * (2 - t);
    return Lerp(last->value, next->value, t);
  }
  return last->value;
}

// A part that its bone blows up, such as a blast, is rasterised larger; the usual squash and stretch is not.
float Magnification(const Affine& bone) {
  constexpr float kToleratedStretch = 1.35f;
  const float stretch = bone.MaxScale() / kToleratedStretch;
  // Kept to three steps: a bone scale of 2 gives a stretch of 1.48 and a result of 2, while a
  // scale of 3 gives 4.
  return stretch <= 1 ? 1 : stretch <= 2 ? 2 : 4;
}

bool IsOnCanvas(const Object& object) {
  return object.AsWidget() || (object.Parent() && IsOnCanvas(*object.Parent()));
}

}  // namespace

void Skeleton::SetData(std::string_view path) {
  _data = &SkeletonData::Load(path);
  // Entries point into the old data, so they are dropped with it; no end signal is raised here.
  _current.reset();
  _queue.clear();
  _slots.assign(_data->slots.size(), {});
  SetSkins({});
}

const SkeletonData& Skeleton::Data() const {
  if (!_data) throw Error("A skeleton is used before it has its data");
  return *_data;
}

float Skeleton::AnimationLength(std::string_view name) const { return NewEntry(name, false)->Length(); }

AnimationEntryPtr Skeleton::Play(std::string_view name, bool loop) {
  // Made first, because an unknown name throws and must leave the current animation and the queue
  // as they were.
  AnimationEntryPtr entry = NewEntry(name, loop);
  // Emptied before `Replace` raises its signals, so that whatever a listener queues there is kept.
  _queue.clear();
  Replace(entry);
  return entry;
}

AnimationEntryPtr Skeleton::Queue(std::string_view name, bool loop, float delay) {
  // With nothing to wait for it starts at once, and the delay is not used.
  if (!_current) return Play(name, loop);
  AnimationEntryPtr entry = _queue.emplace_back(NewEntry(name, loop));
  entry->_delay = delay;
  return entry;
}

void Skeleton::ClearAnimations() {
  _queue.clear();
  // `_current` is already null when listeners run, so one of them may start a new animation.
  if (const AnimationEntryPtr ended = std::exchange(_current, nullptr)) ended->OnEnd.Raise();
}

void Skeleton::Advance(float seconds) {
  seconds *= _timeScale;
  // The local pointer keeps the entry alive if a listener replaces it. A replacement is started in
  // the next turn even when no time is left for it.
  while (const AnimationEntryPtr entry = _current) {
    Start(entry);
    if (_current != entry || !(seconds > 0)) return;
    seconds = AdvanceEntry(entry, seconds);
    if (_current == entry) return;
  }
}

void Skeleton::SetSkins(const std::vector<std::string>& names) {
  // All names are checked before anything changes, so a throw leaves the old skins on.
  for (const std::string& name : names) {
    if (!HasSkin(name)) throw Error("{} has no skin '{}'", Data().path, name);
  }
  _skins = names;
  for (size_t i = 0; i < _slots.size(); ++i) _slots[i].part = _data->slots[i].part;
  for (const std::string& name : _skins) {
    for (const auto& [slot, part] : _data->skins.at(name)) _slots[static_cast<size_t>(slot)].part = part;
  }
}

void Skeleton::SetSlotColor(std::string_view slot, Color color) {
  const int index = Data().FindSlot(slot);
  if (index < 0) throw Error("{} has no slot '{}'", _data->path, slot);
  _slots[static_cast<size_t>(index)].tint = color;
}

void Skeleton::SetToSetupPose() {
  for (SlotState& slot : _slots) slot.tint = kWhite;
}

Vec2 Skeleton::BonePosition(std::string_view name) const {
  const size_t bone = BoneIndex(name);
  return SheetToWorld() * (PoseBones()[bone] * _data->bones[bone].joint);
}

float Skeleton::BoneRotation(std::string_view name) const {
  const size_t bone = BoneIndex(name);
  // Sheet coordinates run downwards, so the sign is turned to make anticlockwise positive.
  return -AngleOf(PoseBones()[bone].x);
}

void Skeleton::Draw(Painter& painter) const {
  if (!_data || Alpha() <= 0) return;
  if (_mask) {
    const Affine parentToWorld = Self().Parent() ? Self().Parent()->ToWorld() : Affine();
    painter.state.clip =
        painter.state.clip.Intersection((painter.state.worldToScreen * parentToWorld).Bounds(*_mask));
  }

  std::vector<SkeletonData::SlotTracks const*> keyed(_slots.size());
  if (_current) {
    for (const auto& tracks : _current->_animation->slots) keyed[static_cast<size_t>(tracks.slot)] = &tracks;
  }
  const std::vector<Affine> bones = PoseBones();
  const Affine sheetToWorld = SheetToWorld();
  const Affine& toWorld = Self().ToWorld();
  const float sheetUnit = _data->scale * (IsOnCanvas(Self()) ? 1 : 1 / kPixelsPerUnit);
  const float time = PoseTime();
  // `SheetToWorld` flips the vertical axis; this flips each picture back so that it is not drawn
  // upside down.
  const Affine upright{{1, 0}, {0, -1}};

  for (size_t i = 0; i < _slots.size(); ++i) {
    const SkeletonData::Slot& slot = _data->slots[i];
    const Picture* part = _slots[i].part;
    Color color = slot.color;
    if (keyed[i]) {
      part = Sample(keyed[i]->part, time, {}).value_or(part);
      // Without alpha keys the slot's own alpha stands, not the one in a colour key.
      color = Sample(keyed[i]->color, time, color).WithAlpha(Sample(keyed[i]->alpha, time, color.a));
    }
    if (!part) continue;
    const Vec2 sheet = part->ViewSize();
    const Affine bone = slot.bone >= 0 ? bones[static_cast<size_t>(slot.bone)] : Affine();
    painter.DrawPicture(*part, sheetToWorld * bone * upright, {{0, -sheet.y}, {sheet.x, 0}},
                        {.color = color * _slots[i].tint * GetColor(),
                         .lighting = slot.lit ? Lighting::Figure : Lighting::Unlit,
                         .pixelSize = sheetUnit * Magnification(bone) * sheet.x / part->Size().x,
                         .steadyPlacement = &toWorld});
  }
}

void Skeleton::Configure(const Attributes& attributes) {
  Drawable::Configure(attributes);
  attributes.Read("real-time", _realTime);
  const bool loop = attributes.Get("loop", true);
  // Order matters: `SetData` clears skins and animation, and both of the later steps need the
  // data.
  if (const std::string* path = attributes.Find("skeleton")) SetData(*path);
  if (std::vector<std::string> skins; attributes.Read("skins", skins)) SetSkins(skins);
  if (const std::string* animation = attributes.Find("animation")) Play(*animation, loop);
}

std::unique_ptr<Behaviour> Skeleton::Clone() const {
  auto copy = std::make_unique<Skeleton>(*this);
  copy->OnEntryStart.Clear();
  copy->OnEvent.Clear();
  copy->OnComplete.Clear();
  copy->_queue.clear();
  // Copying the object copies only the pointer to the entry, so the clone gets its own, or both
  // would advance the same one. It begins at time zero, without the old entry's listeners, speed
  // or direction.
  if (_current) copy->_current = NewEntry(_current->Name(), _current->_loops);
  return copy;
}

void Skeleton::OnAnimate() { Advance(_realTime ? Time().RealDelta() : Time().Delta()); }

AnimationEntryPtr Skeleton::NewEntry(std::string_view name, bool loop) const {
  auto entry = std::make_shared<AnimationEntry>();
  entry->_animation = Data().FindAnimation(name);
  entry->_loops = loop;
  if (!entry->_animation) throw Error("{} has no animation '{}'", _data->path, name);
  return entry;
}

void Skeleton::Replace(AnimationEntryPtr next) {
  // Swapped before the signals, so a listener that calls `Play` replaces the new entry rather than
  // the old.
  if (const AnimationEntryPtr replaced = std::exchange(_current, std::move(next))) {
    replaced->OnInterrupt.Raise();
    replaced->OnEnd.Raise();
  }
}

void Skeleton::Start(const AnimationEntryPtr& entry) {
  // Marked before the signals, so a listener that advances the skeleton does not raise them twice.
  if (std::exchange(entry->_started, true)) return;
  entry->OnStart.Raise();
  OnEntryStart.Raise(*entry);
}

// Gives the time that is left for the entry queued after it.
float Skeleton::AdvanceEntry(const AnimationEntryPtr& entry, float seconds) {
  const float timeScale = entry->timeScale;
  if (!(timeScale > 0) || timeScale == kNever) return 0;
  // The budget is in the entry's own time: half a second at a `timeScale` of 2 is 1. It is divided
  // back on hand-over.
  for (float budget = seconds * timeScale;;) {
    const bool playing = entry->_loops || entry->_passes == 0;
    const float passStart = entry->Length() * static_cast<float>(entry->_passes);
    const float passEnd = playing ? passStart + entry->Length() : kNever;
    const float delay = _queue.empty() ? kNever : _queue.front()->_delay;
    // A delay counts from the entry's start. Without one, the next entry waits for the end of the
    // pass, or takes over at once if a single playing is already done.
    const float handOver = delay > 0 ? delay : playing ? passEnd : 0;

    // A hand-over point already behind gives a step of zero, not a step back.
    const float step = std::clamp(std::min(passEnd, handOver) - entry->_time, 0.0f, budget);
    entry->_time += step;
    budget -= step;
    const bool passOver = entry->_time + kTolerance >= passEnd;
    // At the end of a pass the full length is used, so events at the very end are raised before
    // completion.
    if (playing && !RaiseEvents(entry, passOver ? entry->Length() : entry->_time - passStart)) return 0;
    if (passOver) {
      ++entry->_passes;
      entry->_nextEvent = 0;
      entry->OnComplete.Raise();
      OnComplete.Raise(*entry);
      if (_current != entry) return 0;
    }
    if (!_queue.empty() && entry->_time + kTolerance >= handOver) {
      AnimationEntryPtr next = std::move(_queue.front());
      _queue.pop_front();
      Replace(std::move(next));
      // With a length of 1 and 1.5 seconds to spend, the next entry receives 0.5.
      return budget / timeScale;
    }
    if (budget <= 0 || !passOver) return 0;
  }
}

// False if a listener has started another animation.
bool Skeleton::RaiseEvents(const AnimationEntryPtr& entry, float timeInPass) {
  const auto& events = entry->_animation->events;
  while (entry->_nextEvent < events.size()) {
    const auto& event = events[entry->reversed ? events.size() - 1 - entry->_nextEvent : entry->_nextEvent];
    // Stops at the first event still ahead, so events must be in time order. Reversed, they are
    // walked from the last: in a length of 1, one at 0.2 is raised at 0.8.
    if ((entry->reversed ? entry->Length() - event.time : event.time) > timeInPass + kTolerance) break;
    ++entry->_nextEvent;
    entry->OnEvent.Raise(event.name);
    OnEvent.Raise(*entry, event.name);
    if (_current != entry) return false;
  }
  return true;
}

float Skeleton::PoseTime() const {
  if (!_current) return 0;
  const float length = _current->Length();
  // At 2.5 into a length of 1, a loop shows 0.5 and a single playing holds 1.
  const float time =
      _current->_loops ? std::fmod(_current->_time, length) : std::min(_current->_time, length);
  return _current->reversed ? length - time : time;
}

// From the sheet as it is drawn to the sheet as it is posed, for each bone.
std::vector<Affine> Skeleton::PoseBones() const {
  std::vector<const SkeletonData::BoneTracks*> keyed(_data->bones.size());
  if (_current) {
    for (const auto& tracks : _current->_animation->bones) keyed[static_cast<size_t>(tracks.bone)] = &tracks;
  }
  const float time = PoseTime();
  std::vector<Affine> poses;
  poses.reserve(keyed.size());
  // A parent must come before its children in the data, since its finished pose is looked up in
  // `poses`, whose size also serves as the current bone's index.
  for (const SkeletonData::Bone& bone : _data->bones) {
    Vec2 move = bone.move;
    Vec2 scale = bone.scale;
    float rotate = bone.rotate;
    if (const auto* tracks = keyed[poses.size()]) {
      move += Vec2(Sample(tracks->x, time, 0.0f), Sample(tracks->y, time, 0.0f));
      scale *= Sample(tracks->scale, time, 1.0f) *
               Vec2(Sample(tracks->scaleX, time, 1.0f), Sample(tracks->scaleY, time, 1.0f));
      rotate += Sample(tracks->rotate, time, 0.0f);
    }
    Affine pose = Affine::From(bone.joint + move, rotate, scale);
    // Makes the bone turn and scale about its joint: the joint itself lands on `joint + move`, and
    // a bone with no changes gives the identity.
    pose.origin -= pose.Direction(bone.joint);
    poses.push_back(bone.parent >= 0 ? poses[static_cast<size_t>(bone.parent)] * pose : pose);
  }
  return poses;
}

Affine Skeleton::SheetToWorld() const {
  // Flips the vertical axis and puts the sheet's origin at the object's position. Off a canvas,
  // sheet pixels also become world units.
  const Vec2 scale = Vec2(1, -1) * _data->scale * (IsOnCanvas(Self()) ? 1 : 1 / kPixelsPerUnit);
  return Self().ToWorld() * Affine::From(-_data->origin * scale, 0, scale);
}

size_t Skeleton::BoneIndex(std::string_view name) const {
  const int bone = Data().FindBone(name);
  if (bone < 0) throw Error("{} has no bone '{}'", _data->path, name);
  return static_cast<size_t>(bone);
}

}  // namespace velkaro
