#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace velkaro {

class Behaviour;
class Widget;

// A thing in the scene: a name, a place, children, and the behaviours that make it something. Its parent owns
// it; keep a `Ref<Object>`.
//
// A path such as "Content/OkBtn" goes down by name. It finds inactive objects, takes the first match, and
// looks through unnamed objects as if they were not there. The empty path is the object itself.
class Object final : public Tracked {
 public:
  explicit Object(std::string name = {});
  Object(const Object&) = delete;
  ~Object();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // From the top of the scene.
  std::string Path() const;

  // Empty at the top of the scene.
  Ref<Object> Parent() const;
  // A copy, so it may be walked while the children change.
  std::vector<Ref<Object>> Children() const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& ChildAt(int index) const;
  // Throws if there is none.
  Object& Child(std::string_view path) const;
  Ref<Object> Find(std::string_view path) const;
  // True for the object itself too.
  bool IsWithin(const Object& ancestor) const;

  Object& AddChild(std::string name = {});
  // These make it the last child. The first keeps its local place, the second its place in the world.
  void SetParent(Object& parent);
  void SetParentInPlace(Object& parent);
  // Moves it to the top of the scene, where it stays in place.
  void Detach();
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Makes it the last child: on a canvas, the one drawn on top.
  void Raise();
  // A copy of it and all below, as the last child of `parent`. Engine behaviours are copied as they are now,
  // the game's start anew from their template, and those that code added are left out.
  Object& CloneInto(Object& parent) const;
  // Moves it to the top of the scene, where a scene load leaves it alone.
  void KeepAcrossScenes();

  bool IsActiveSelf() const { return _active; }
  // Active, and so are all above it.
  bool IsActive() const { return _live; }
  void SetActive(bool active);

  // At the end of the frame. Until then it is doomed.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();
  void DestroyChildren();
  bool IsDoomed() const;

  // In its parent. For a widget this includes the place that the layout gives it.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  // How far a widget is moved from where its anchor or its row puts it. For others, the local position.
  Vec2 AnchoredPosition() const { return _offset; }
  void SetAnchoredPosition(Vec2 offset);
  // In the world; on a screen canvas that is in screen pixels.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  // Degrees, anticlockwise, in its parent.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);
  float WorldRotation() const { return AngleOf(ToWorld().x); }
  void SetWorldRotation(float degrees);
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  Vec2 WorldScale() const;
  // Mirrored left to right, apart from its scale: how a figure that is drawn facing left faces right.
  bool IsMirrored() const { return _mirrored; }
  void SetMirrored(bool mirrored);
  const Affine& ToWorld() const;

  // Constructs a behaviour, and creates and enables it if the object is active.
  template <class T, class... Args>
  T& Add(Args&&... args);
  // `T` is a behaviour or an interface of one. `Get` throws if there is none.
  template <class T>
  T& Get(std::string_view path = {}) const;
  template <class T>
  Ref<T> TryGet(std::string_view path = {}) const;
  template <class T>
  bool Has() const {
    return FindOwn<T>() != nullptr;
  }
  template <class T>
  T& GetOrAdd();
  // These look on the object itself first, and on inactive objects too.
  template <class T>
  Ref<T> TryGetInChildren() const;
  template <class T>
  Ref<T> TryGetInParents() const;
  template <class T>
  std::vector<Ref<T>> AllInChildren() const;
  // Calls a method on every behaviour here that is a `T`, disabled ones too, and logs its errors.
  //
  //   modal.Send(&ModalListener::OnResultCode, code);
  template <class T, class... Params, class... Args>
  void Send(void (T::*method)(Params...), Args&&... args) const;

  // For the engine's own walks, which change nothing.
  const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return _children; }
  const std::vector<std::unique_ptr<Behaviour>>& OwnedBehaviours() const { return _behaviours; }
  Widget* AsWidget() const { return _widget; }

 private:
  friend class Behaviour;
  friend class SceneGraph;
  friend class Template;
  friend class Widget;

  template <class T>
  T* FindOwn() const;
  template <class T>
  void CollectAll(std::vector<Ref<T>>& found) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Object* FindChild(std::string_view name) const;
  void Attach(std::unique_ptr<Behaviour> behaviour);
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Unlink();
  std::unique_ptr<Object> Copy() const;
  // Brings the behaviours in line with a change of activity or parent.
  void Refresh();
  void SpreadActivity(std::vector<Behaviour*>& affected);
  void CollectBehaviours(std::vector<Behaviour*>& behaviours) const;
  void EndLives();
  void Moved();
  void SetLayoutPosition(Vec2 position);
  void ChildrenChanged() const;

  std::string _name;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Behaviour>> _behaviours;
  Widget* _widget = nullptr;
  // Renewed whenever the object stops being active, which ends its routines.
  Tracked _activity;

  Vec2 _layoutPosition{0};
  Vec2 _offset{0};
  Vec2 _scale{1};
  float _rotation = 0;
  mutable Affine _toWorld;
  mutable bool _moved = true;
  bool _mirrored = false;
  bool _watchesMoves = false;
  bool _active = true;
  bool _live = false;
  bool _doomed = false;
  bool _destroyed = false;
  bool _kept = false;
};

}  // namespace velkaro

// The templates above need to know behaviours, and are defined there.
#include "engine/scene/behaviour.h"
