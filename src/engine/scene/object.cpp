/*
 * Keeps the tree of objects, in which each parent owns its children, and carries changes of
 * activity and place down through it. Adopt and Unlink move ownership, and Refresh then settles
 * which objects are live before any hook runs. World places are cached: a change marks everything
 * below as moved, and ToWorld works a place out again when it is next asked for. Destroy only
 * marks and queues an object, while DestroyNow runs its last hooks and unlinks it at once.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"

namespace velkaro {

Object::Object(std::string name) : _name(std::move(name)) {}
Object::~Object() = default;

std::string Object::Path() const {
  const std::string above = _parent ? _parent->Path() : "";
  // Unnamed objects leave no trace: "OkBtn" in an unnamed object in "Canvas" gives "Canvas/OkBtn".
  return above.empty() || _name.empty() ? above + _name : above + "/" + _name;
}

Ref<Object> Object::Parent() const { return _parent == &Scene().Root() ? nullptr : _parent; }

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

Object& Object::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error("'{}' has no child number {}", Path(), index);
  return *_children[static_cast<size_t>(index)];
}

Object& Object::Child(std::string_view path) const {
  if (path.empty()) return const_cast<Object&>(*this);
  const Ref<Object> found = Find(path);
  if (!found) throw Error("'{}' has no child '{}'", Path(), path);
  return *found;
}

Ref<Object> Object::Find(std::string_view path) const {
  auto* object = const_cast<Object*>(this);
  while (object && !path.empty()) {
    const size_t slash = path.find('/');
    object = object->FindChild(path.substr(0, slash));
    // For "A/B" the first round looks for "A" and leaves "B"; the second finds no slash, looks for
    // "B" and leaves nothing, which ends the loop.
    path = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  }
  return object;
}

Object* Object::FindChild(std::string_view name) const {
  Object* doomed = nullptr;
  for (const auto& child : _children) {
    Object* match = child->_name.empty()   ? child->FindChild(name)
                    : child->_name == name ? child.get()
                                           : nullptr;
    // A doomed match is only a fallback, so a replacement with the same name is found first. The
    // child is tested as well because the match may lie inside an unnamed child that is doomed
    // itself.
    if (match && !match->_doomed && !child->_doomed) return match;
    if (!doomed) doomed = match;
  }
  return doomed;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::string name) { return Adopt(std::make_unique<Object>(std::move(name))); }

void Object::SetParent(Object& parent) {
  if (_destroyed) return;
  // Without this check the object would come to own itself through its own descendants.
  if (parent.IsWithin(*this)) throw Error("'{}' cannot be put inside itself", Path());
  parent.Adopt(Unlink());
}

void Object::SetParentInPlace(Object& parent) {
  // Everything in the world is read before the move, while the old parent still counts.
  const Vec2 position = Position();
  const Vec2 scale = WorldScale();
  const Vec2 parentScale = parent.WorldScale();
  // Turned 10 under a parent at 30, then moved under one at 25, it gets 10 + 30 - 25 = 15 and
  // still stands at 40.
  const float turn = _rotation + (_parent ? _parent->WorldRotation() : 0) - parent.WorldRotation();
  SetParent(parent);
  // A new parent with a zero scale cannot be divided by; the local scale then stays as it was.
  if (parentScale.x != 0 && parentScale.y != 0) SetScale(scale / parentScale);
  SetRotation(turn);
  SetPosition(position);
}

void Object::Detach() { SetParentInPlace(Scene().Root()); }

int Object::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  Object* parent = _parent;
  if (!parent) return;
  std::unique_ptr<Object> self = Unlink();
  // Unlink has cleared the parent. It is put back directly rather than through Adopt, since
  // neither activity nor place changes.
  _parent = parent;
  // The count no longer includes the object itself: of three children, index 3 is clamped to 2,
  // the last place. Raise relies on this.
  parent->_children.insert(parent->_children.begin() + std::clamp(index, 0, parent->ChildCount()),
                           std::move(self));
}

void Object::Raise() {
  if (_parent && _parent->_children.back().get() != this) SetSiblingIndex(_parent->ChildCount());
}

// The copy is built without a live parent, so none of its hooks run until Adopt puts the finished
// tree in place.
Object& Object::CloneInto(Object& parent) const { return parent.Adopt(Copy()); }

void Object::KeepAcrossScenes() {
  if (Parent()) Detach();
  _kept = true;
}

void Object::SetActive(bool active) {
  if (std::exchange(_active, active) == active) return;
  if (_parent) _parent->ChildrenChanged();
  Refresh();
}

void Object::Destroy() {
  // Repeated calls queue the object only once.
  if (std::exchange(_doomed, true)) return;
  if (_parent) _parent->ChildrenChanged();
  Scene()._doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(float seconds) { CallLater(seconds, {this, &Object::Destroy}); }

void Object::DestroyNow() {
  if (std::exchange(_destroyed, true)) return;
  _doomed = true;
  // With `_destroyed` set, nothing from here down can be live, so this disables the running
  // behaviours. The list for OnDestroy is collected afterwards, and lives end only once those
  // hooks have run.
  Refresh();
  std::vector<Behaviour*> behaviours;
  CollectBehaviours(behaviours);
  for (Behaviour* behaviour : behaviours) behaviour->Finish();
  EndLives();
  // Code further up the stack may still be using it, so the memory stays until the end of the frame.
  Scene()._graveyard.push_back(Unlink());
}

void Object::DestroyChildren() {
  // Destroy unlinks nothing yet, so the list keeps its length during the walk.
  for (const auto& child : _children) child->Destroy();
}

bool Object::IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }

Vec2 Object::LocalPosition() const {
  if (_widget) _widget->EnsureLayout();
  return _layoutPosition + _offset;
}

void Object::SetLocalPosition(Vec2 position) {
  if (_widget) _widget->EnsureLayout();
  // Only the offset is stored: where the layout puts a widget at 100, asking for 120 stores 20.
  // The layout must be up to date first, or the difference would be taken from an old place.
  SetAnchoredPosition(position - _layoutPosition);
}

void Object::SetAnchoredPosition(Vec2 offset) {
  if (std::exchange(_offset, offset) != offset) Moved();
}

void Object::SetPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->ToWorld().Inverse() * position : position);
}

void Object::SetRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) Moved();
}

void Object::SetWorldRotation(float degrees) {
  // Turns a direction back into the parent's space instead of subtracting angles, so a mirrored
  // parent is taken into account.
  SetRotation(_parent ? AngleOf(_parent->ToWorld().Inverse().Direction(Rotated({1, 0}, degrees))) : degrees);
}

void Object::SetScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) Moved();
}

// Multiplies the scales axis by axis and leaves out rotation and mirroring.
Vec2 Object::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void Object::SetMirrored(bool mirrored) {
  if (std::exchange(_mirrored, mirrored) != mirrored) Moved();
}

const Affine& Object::ToWorld() const {
  // Must come before the test of `_moved`, which a new layout position sets.
  if (_widget) _widget->EnsureLayout();
  if (_moved) {
    const Affine above = _parent ? _parent->ToWorld() : Affine();
    const Vec2 scale{_mirrored ? -_scale.x : _scale.x, _scale.y};
    _toWorld = above * Affine::From(_layoutPosition + _offset, _rotation, scale);
    _moved = false;
  }
  return _toWorld;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw Error("'{}' has no {}", Path(), TypeName(type));
}

void Object::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& attached = *_behaviours.emplace_back(std::move(behaviour));
  attached._object = this;
  // The behaviour knows its object by now, but no life hook has run; those wait for Sync.
  attached.OnAttach();
  if (_destroyed) attached.EndLife();
  attached.Sync();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  Object& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.Moved();
  adopted.ChildrenChanged();
  ChildrenChanged();
  // Needs the parent link set above, because an object is live only under a live parent.
  adopted.Refresh();
  // A child added to a destroyed object is doomed too, instead of being left behind.
  if (_destroyed) adopted.Destroy();
  return adopted;
}

std::unique_ptr<Object> Object::Unlink() {
  if (!_parent) return nullptr;
  const auto place = _parent->_children.begin() + SiblingIndex();
  // Ownership is taken out before the slot is erased, which would otherwise delete the object.
  std::unique_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  std::exchange(_parent, nullptr)->ChildrenChanged();
  return self;
}

std::unique_ptr<Object> Object::Copy() const {
  auto copy = std::make_unique<Object>(_name);
  copy->_offset = _offset;
  copy->_scale = _scale;
  copy->_rotation = _rotation;
  copy->_mirrored = _mirrored;
  copy->_active = _active;
  for (const auto& behaviour : _behaviours) {
    // Clone gives nothing for a behaviour without a factory, so that one is left out of the copy.
    if (auto clone = behaviour->_doomed ? nullptr : behaviour->Clone()) copy->Attach(std::move(clone));
  }
  for (const auto& child : _children) {
    if (!child->_doomed) copy->Adopt(child->Copy());
  }
  return copy;
}

void Object::Refresh() {
  std::vector<Behaviour*> affected;
  SpreadActivity(affected);
  // Hooks run only after the whole subtree has its new state, so none of them sees it half
  // changed.
  for (Behaviour* behaviour : affected) behaviour->Sync();
}

void Object::SpreadActivity(std::vector<Behaviour*>& affected) {
  const bool live = _active && !_destroyed && _parent && _parent->_live;
  // If this object's state stays the same, nothing below can change through it, and the walk ends
  // here.
  if (std::exchange(_live, live) == live) return;
  if (!live) _activity.RenewLife();
  // Children go first, so their hooks run before their parent's.
  for (const auto& child : _children) child->SpreadActivity(affected);
  for (const auto& behaviour : _behaviours) affected.push_back(behaviour.get());
}

void Object::CollectBehaviours(std::vector<Behaviour*>& behaviours) const {
  // Here the object's own behaviours come first, so OnDestroy runs from the top down.
  for (const auto& behaviour : _behaviours) behaviours.push_back(behaviour.get());
  for (const auto& child : _children) child->CollectBehaviours(behaviours);
}

void Object::EndLives() {
  _destroyed = true;
  EndLife();
  for (const auto& behaviour : _behaviours) behaviour->EndLife();
  for (const auto& child : _children) child->EndLives();
}

// Below an object that has moved, all have.
void Object::Moved() {
  // ToWorld clears the flag on the parents first, so where it is still set, it is set on
  // everything below too. OnMoved is therefore called once until the place is read again.
  if (std::exchange(_moved, true)) return;
  if (_watchesMoves) {
    for (const auto& behaviour : _behaviours) behaviour->OnMoved();
  }
  for (const auto& child : _children) child->Moved();
}

void Object::SetLayoutPosition(Vec2 position) {
  if (std::exchange(_layoutPosition, position) != position) Moved();
}

void Object::ChildrenChanged() const {
  if (_widget) _widget->InvalidateLayout();
}

}  // namespace velkaro
