#include "driver/driver.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <ranges>
#include <regex>
#include <thread>

#include "engine/app/frame_loop.h"
#include "engine/app/screen.h"
#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/io/http.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/gamepad_cursor.h"

namespace velkaro {
namespace {

constexpr float kFaintest = 0.01f;
// Where a stick starts to count, as the input system reads it.
constexpr float kStickDeadZone = 0.15f;
// The longest that the gamepad's pointer is steered for one place.
constexpr int kSteerFrames = 600;
// What a scroll may take before the item counts as out of reach.
constexpr int kScrollTries = 40;
// Screen pixels past what a press may wander before it is a drag.
constexpr float kLeastStroke = 30;
// How far inside a control the gamepad's pointer stops: a share of its size, up to some screen pixels.
constexpr float kInsideShare = 0.2f;
constexpr float kInsideMost = 16;

bool IsSeen(const Object& object) {
  if (!object.IsActive() || object.IsDoomed()) return false;
  const Widget* widget = object.AsWidget();
  if (!widget) return true;
  const Rect rect = widget->VisibleRect();
  return widget->ShownOpacity() > kFaintest && object.ToWorld().Determinant() != 0 && rect.Width() >= 0 &&
         rect.Height() >= 0 &&
         (rect.Overlaps({Vec2(0), Screen().Size()}) || object.TryGetInParents<CanvasRoot>()->IsInWorld());
}

// The children as paths see them.
void CollectNamed(const Object& parent, std::vector<Object*>& named) {
  for (const auto& child : parent.OwnedChildren()) {
    if (child->Name().empty()) {
      CollectNamed(*child, named);
    } else {
      named.push_back(child.get());
    }
  }
}

bool IsLive(const Object* object) { return object->IsActive() && !object->IsDoomed(); }

Object* Step(const Object& parent, const std::string& name) {
  std::vector<Object*> children;
  CollectNamed(parent, children);
  if (name.starts_with('#')) {
    std::erase_if(children, std::not_fn(IsLive));
    const auto index = static_cast<size_t>(ParseInt(name.substr(1)));
    return index < children.size() ? children[index] : nullptr;
  }
  std::erase_if(children, [&](const Object* child) { return child->Name() != name; });
  const auto live = std::find_if(children.rbegin(), children.rend(), IsLive);
  return live != children.rend() ? *live : children.empty() ? nullptr : children.front();
}

std::string Describe(const Object& object) {
  const std::string path = object.Path();
  return path.starts_with("Canvas/") ? path.substr(path.find('/') + 1) : path;
}

Rect ScreenRect(const Object& object) {
  const Widget* widget = object.AsWidget();
  if (widget && !object.TryGetInParents<CanvasRoot>()->IsInWorld())
    return widget->VisibleRect().Intersection({Vec2(0), Screen().Size()});
  const Rect rect = widget ? widget->WorldRect() : Rect::Around(object.Position(), Vec2(0.1f));
  return {Camera::ToScreen(rect.min), Camera::ToScreen(rect.max)};
}

// Where a press reaches the object, or else why there is no such place.
struct Reach {
  Vec2 point{0};
  std::string obstacle;
};

// Where the device's pointer can go: the gamepad's keeps off the edges of the screen.
Rect InReach(const Rect& rect, InputDevice device) {
  if (device != InputDevice::Gamepad) return rect;
  const Ref<GamepadCursor> cursor = Scene().FindFirst<GamepadCursor>();
  return !cursor ? rect : rect.Intersection(Rect{Vec2(0), Screen().Size()}.Grown(-cursor->Edge()));
}

// Where a player steering the gamepad's pointer would stop: as soon as it is well inside the control, on the
// side that it comes from. Other devices go straight to a point.
std::optional<Vec2> NearestInside(const Rect& rect, InputDevice device) {
  const Mouse* pointer = Input().VirtualMouse();
  if (device != InputDevice::Gamepad || !pointer) return std::nullopt;
  const Vec2 inset = glm::min(rect.Size() * kInsideShare, Vec2(kInsideMost));
  return glm::clamp(pointer->position, rect.min + inset, rect.max - inset);
}

Reach Aim(Object& object, InputDevice device) {
  if (!IsLive(&object)) return {.obstacle = "is hidden"};
  const Rect rect = InReach(ScreenRect(object), device);
  if (rect.IsEmpty()) return {.obstacle = "is off the screen, or beyond the reach of the pointer"};
  if (!IsSeen(object)) return {.obstacle = "is hidden"};

  Ref<Object> listener = object;
  while (listener && !listener->Has<PressListener>()) listener = listener->Parent();
  std::vector<Vec2> points;
  if (const std::optional<Vec2> near = NearestInside(rect, device)) points.push_back(*near);
  for (const Vec2 fraction :
       {Vec2(0.5f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f), Vec2(0.03f, 0.05f), Vec2(0.97f, 0.95f)})
    points.push_back(rect.At(fraction));
  std::string obstacle;
  for (const Vec2 point : points) {
    const std::vector<Ref<Object>> hits = Pointer().HitsAt(point);
    const bool reaches = listener ? Pointer().PressTargetAt(point) == listener
                                  : !hits.empty() && hits.front()->IsWithin(object);
    if (reaches) return {point};
    if (obstacle.empty())
      obstacle = hits.empty() ? "takes no taps" : fmt::format("is covered by '{}'", Describe(*hits.front()));
  }
  return {.obstacle = obstacle};
}

// Where a list shows its rows: within its padding, as far as it is seen on the screen.
Rect ShownPartOf(const ScrollView& list) {
  const Object& self = list.Self();
  const Widget& widget = *self.AsWidget();
  const Rect padded = self.ToWorld().Bounds(Inside(widget.LocalRect(), widget.Padding()));
  if (!self.TryGetInParents<CanvasRoot>()->IsInWorld())
    return padded.Intersection(widget.VisibleRect()).Intersection({Vec2(0), Screen().Size()});
  return {Camera::ToScreen(padded.min), Camera::ToScreen(padded.max)};
}

// The whole of a row, seen or not, on the screen.
Rect WholeOnScreen(const Widget& widget) {
  const Rect rect = widget.WorldRect();
  if (!widget.Self().TryGetInParents<CanvasRoot>()->IsInWorld()) return rect;
  return {Camera::ToScreen(rect.min), Camera::ToScreen(rect.max)};
}

// How far a row must travel to come wholly into the part of its list that shows it; nothing for less than
// half a pixel, which is rounding.
Vec2 ShiftIntoView(const ScrollView& list, const Widget& row) {
  const Rect view = ShownPartOf(list);
  const Rect item = WholeOnScreen(row);
  Vec2 shift = glm::max(view.min - item.min, 0.0f) + glm::min(view.max - item.max, 0.0f);
  for (const int axis : {0, 1}) {
    if (std::abs(shift[axis]) < 0.5f) shift[axis] = 0;
  }
  return shift;
}

bool IsScrolledAway(const Object& object) {
  const Widget* widget = object.AsWidget();
  const Ref<ScrollView> list = widget ? object.TryGetInParents<ScrollView>() : nullptr;
  return list && (widget->VisibleRect() != widget->WorldRect() || ShiftIntoView(*list, *widget) != Vec2(0));
}

// The first shown object of that name below the window, depth first.
Ref<Object> ShownBelow(const Object& parent, std::string_view name) {
  for (const auto& child : parent.OwnedChildren()) {
    if (!IsLive(child.get())) continue;
    if (child->Name() == name && IsSeen(*child)) return child.get();
    if (Ref<Object> found = ShownBelow(*child, name)) return found;
  }
  return nullptr;
}

std::string LabelFlaw(const Label& label) {
  static const std::regex kPlaceholder(R"(\{\d+(:[^}]*)?\})");
  const std::string text = label.PlainText();
  if (text.empty() && !label.GetTextId().IsEmpty())
    return fmt::format("has no text for '{}'", label.GetTextId().Key());
  if (std::regex_search(text, kPlaceholder)) return fmt::format("shows a placeholder: \"{}\"", text);
  if (label.Overflows()) return fmt::format("overflows: \"{}\"", text);
  if (ShapeText(text, {}, 0, Texts().Language())->lacksGlyphs)
    return fmt::format("has a character that no font has: \"{}\"", text);
  return {};
}

std::string ControlFlaw(Object& object) {
  if (IsScrolledAway(object)) return {};
  if (!Rect{Vec2(0), Screen().Size()}.Grown(2).Contains(object.AsWidget()->WorldRect()))
    return "is not wholly on the screen";
  return Aim(object, InputDevice::Any).obstacle;
}

}  // namespace

InputDevice ParseInputDevice(std::string_view name) {
  if (name == "mouse") return InputDevice::Mouse;
  if (name == "touch") return InputDevice::Touch;
  if (name == "gamepad") return InputDevice::Gamepad;
  throw Error("There is no input device '{}': mouse, touch or gamepad", name);
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // A server answers in real time, however fast the frames are stepped.
    if (IsHttpBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
    StepFrame(kFrame);
    if (const auto& hook = AfterEachFrame()) hook();
  }
}

std::function<void()>& Driver::AfterEachFrame() {
  static std::function<void()> hook;
  return hook;
}

void Driver::Wait(float seconds) { Frames(CeilToInt(seconds / kFrame - 1e-3f)); }

void Driver::WaitUntil(const std::function<bool()>& condition, float timeout, std::string_view what) {
  for (int left = CeilToInt(timeout / kFrame); !condition(); --left) {
    if (left <= 0) throw Error("Waited {} s in vain for {}", timeout, what);
    Frames();
  }
}

void Driver::WaitForPicturesAhead() {
  constexpr auto kPoll = std::chrono::milliseconds(5);
  constexpr int kMostPolls = 6000;
  const Graphics& graphics = Service<Graphics>();
  for (int polls = 0; graphics.AheadPending() > 0; ++polls) {
    if (polls == kMostPolls) throw Error("The pictures asked for ahead took more than 30 s");
    std::this_thread::sleep_for(kPoll);
  }
}

Object& Driver::WaitFor(std::string_view path, float timeout) {
  WaitUntil([&] { return IsShown(path); }, timeout, fmt::format("'{}'", path));
  return At(path);
}

Object& Driver::Canvas() const { return Scene().Root().Child("Canvas"); }

Ref<Object> Driver::Find(std::string_view path) const {
  Object* object = Scene().Root().Find("Canvas").Get();
  if (path.empty()) return object;
  for (const std::string& name : Split(path, '/')) object = object ? Step(*object, name) : nullptr;
  return object;
}

Object& Driver::At(std::string_view path) const {
  const Ref<Object> object = Find(path);
  if (!object) throw Error("'{}' is missing", path);
  return *object;
}

bool Driver::IsShown(std::string_view path) const {
  const Ref<Object> object = Find(path);
  return object && IsSeen(*object);
}

std::string Driver::Text(std::string_view path) const {
  const Object& object = At(path);
  if (const Ref<Label> label = object.TryGet<Label>()) return label->PlainText();
  std::vector<std::string> texts;
  for (const Ref<Label>& label : object.AllInChildren<Label>()) {
    if (IsLive(&label->Self()) && !label->Text().empty()) texts.push_back(label->PlainText());
  }
  return Join(texts, " ");
}

std::string Driver::Tree(std::string_view path) const {
  std::string lines;
  const std::function<void(const Object&)> list = [&](const Object& object) {
    if (!IsLive(&object)) return;
    const Ref<Label> label = object.TryGet<Label>();
    const std::string text =
        label ? fmt::format("  \"{}\"", ReplaceAll(label->PlainText(), "\n", "\\n")) : "";
    if (IsSeen(object) && (label || !object.Name().empty())) lines += Describe(object) + text + "\n";
    for (const auto& child : object.OwnedChildren()) list(*child);
  };
  list(At(path));
  return lines;
}

void Driver::Tap(Object& object) {
  Ref<Object> target = object;
  const std::string name = Describe(object);
  for (int patience = RoundToInt(1 / kFrame);; --patience) {
    // A list may make its rows anew while the pointer is on its way: the new one of that name stands in.
    if (!target && patience > 0) target = Find(name);
    if (!target) throw Error("'{}' went away before it could be tapped", name);
    if (IsLive(target.Get()) && IsScrolledAway(*target)) ScrollTowards(*target);
    if (!target) continue;
    Reach reach = Aim(*target, _device);
    if (reach.obstacle.empty()) {
      // It must still be there when the press lands and when it is released.
      const Rect before = ScreenRect(*target);
      Approach(reach.point);
      if (!target) continue;
      const bool steady =
          Distance(ScreenRect(*target).Center(), before.Center()) < before.Height() / 10 || patience <= 0;
      reach = Aim(*target, _device);
      if (steady && reach.obstacle.empty()) return TapAt(reach.point);
    } else {
      Frames();
    }
    if (patience <= 0) throw Error("'{}' {}", name, reach.obstacle);
  }
}

void Driver::TapAt(Vec2 point, float holdSeconds) {
  if (_device == InputDevice::Gamepad) SteerTo(point);
  PostPointer(point);
  PostButton(true);
  Frames();
  Wait(holdSeconds);
  PostButton(false);
  Frames();
}

void Driver::TapWorld(Vec2 point) { TapAt(Camera::ToScreen(point)); }

void Driver::Hover(std::string_view path) { Approach(ScreenRect(At(path)).Center()); }

void Driver::MoveTo(Vec2 point) {
  if (_device == InputDevice::Gamepad) return SteerTo(point);
  PostPointer(point);
  Frames();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 12;
  Approach(from);
  PostPointer(from);
  PostButton(true);
  Frames();
  for (int step = 1; step <= kSteps; ++step) MoveTo(Lerp(from, to, static_cast<float>(step) / kSteps));
  // At rest before letting go, so that nothing is flung.
  Frames(kSteps);
  PostButton(false);
  Frames();
}

void Driver::Back() {
  switch (_device) {
    case InputDevice::Any: return Key("escape");
    case InputDevice::Gamepad: return Press(PadButton::East);
    case InputDevice::Mouse:
    case InputDevice::Touch: break;
  }
  // The dialog's own close button, or else the veil behind it, which closes it unless it must be answered.
  const Ref<Object> top = velkaro::Canvas().TopWindow();
  if (!top) throw Error("No dialog is open");
  for (const char* name : {"CancelBtn", "Close", "CloseBtn", "CloseButton", "BtnClose"}) {
    if (const Ref<Object> button = ShownBelow(*top, name)) return Tap(*button);
  }
  const Ref<Object> veil = Find("Mask");
  if (!veil || !IsSeen(*veil))
    throw Error("'{}' has no close button and nothing beside it takes a tap", top->Name());
  Tap(*veil);
}

void Driver::Approach(Vec2 point) {
  switch (_device) {
    case InputDevice::Touch: return Frames();
    case InputDevice::Gamepad: return SteerTo(point);
    case InputDevice::Any:
    case InputDevice::Mouse: return MoveTo(point);
  }
}

void Driver::SteerTo(Vec2 point) {
  const Ref<GamepadCursor> cursor = Scene().FindFirst<GamepadCursor>();
  if (!cursor || !Input().VirtualMouse()) throw Error("The screen has no pointer for the gamepad");
  // A trigger pulled halfway wakes the pointer up without pressing anything.
  if (Input().Scheme() != ControlScheme::Gamepad) {
    Tilt(PadAxis::LeftTrigger, 0.5f);
    Tilt(PadAxis::LeftTrigger, 0);
  }
  const float fullTilt = cursor->CursorSpeed() * kFrame;
  Vec2 last = Input().VirtualMouse()->position;
  for (int frame = 0, stalled = 0; frame < kSteerFrames && stalled < 3; ++frame) {
    const Vec2 gap = point - Input().VirtualMouse()->position;
    const float distance = Length(gap);
    if (distance < 0.5f) break;
    const Vec2 stick =
        gap / distance * (kStickDeadZone + (1 - kStickDeadZone) * std::min(1.0f, distance / fullTilt));
    Input().Post(input::PadMove{PadAxis::LeftX, stick.x});
    Input().Post(input::PadMove{PadAxis::LeftY, stick.y});
    Frames();
    // Held at the edge of the screen.
    const Vec2 now = Input().VirtualMouse()->position;
    stalled = Distance(now, last) < 0.01f ? stalled + 1 : 0;
    last = now;
  }
  Input().Post(input::PadMove{PadAxis::LeftX, 0});
  Input().Post(input::PadMove{PadAxis::LeftY, 0});
  Frames();
}

void Driver::PostPointer(Vec2 point) {
  if (_device == InputDevice::Gamepad) return;
  Input().Post(input::PointerMove{point, _device == InputDevice::Touch});
}

void Driver::PostButton(bool down) {
  if (_device == InputDevice::Gamepad) return Input().Post(input::PadPress{PadButton::South, down});
  Input().Post(input::PointerButton{down, _device == InputDevice::Touch});
}

// A notch of the wheel, or a drag across less than half of the list, until the item is wholly in
// view or the list goes no further.
void Driver::ScrollTowards(Object& object) {
  const Ref<Object> target = object;
  ScrollView& list = *object.TryGetInParents<ScrollView>();
  if (_device == InputDevice::Any) return list.Reveal(*object.AsWidget());
  const Ref<Object> listObject = list.Self();
  for (int tries = 0; tries < kScrollTries && target && listObject && IsScrolledAway(object); ++tries) {
    const Rect view = ShownPartOf(list);
    // How far the item must travel to come wholly into view, in screen pixels.
    const Vec2 shift = ShiftIntoView(list, *object.AsWidget());
    if (shift == Vec2(0) || view.IsEmpty()) return;
    const Vec2 before = object.AsWidget()->WorldRect().Center();
    if (_device == InputDevice::Mouse) {
      MoveTo(view.Center());
      // A notch up brings what is above into view, and one to the right what is to the right.
      const Vec2 notches = -glm::sign(shift) * Vec2(list.IsHorizontal(), list.IsVertical());
      Input().Post(input::Wheel{notches});
      Frames();
    } else {
      // Long enough to count as a drag and never as a tap, and short enough to stay in the list.
      Vec2 stroke{0};
      for (const int axis : {0, 1}) {
        if (shift[axis] != 0)
          stroke[axis] = std::copysign(
              std::min(std::abs(shift[axis]) + kLeastStroke, view.Size()[axis] * 0.4f), shift[axis]);
      }
      Drag(view.Center() - stroke / 2.0f, view.Center() + stroke / 2.0f);
    }
    if (!target || Distance(object.AsWidget()->WorldRect().Center(), before) < 0.5f) return;
  }
}

void Driver::Key(std::string_view name) {
  std::string key(name);
  std::ranges::transform(key, key.begin(),
                         [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
  for (const bool down : {true, false}) {
    Input().Post(input::Key{key, down});
    Frames();
  }
}

void Driver::Type(std::string_view text) {
  if (!Input().IsTyping()) throw Error("No text field has the keyboard");
  Input().Post(input::Text{std::string(text)});
  Frames();
}

void Driver::Press(PadButton button) {
  for (const bool down : {true, false}) {
    Input().Post(input::PadPress{button, down});
    Frames(2);
  }
}

void Driver::Tilt(PadAxis axis, float value) {
  Input().Post(input::PadMove{axis, value});
  Frames();
}

void Driver::Shot(const std::filesystem::path& file) const { Camera::Screenshot().SavePng(file); }

std::vector<std::string> Driver::Flaws(const Object* front) const {
  std::vector<std::string> flaws;
  const auto note = [&](const Object& object, const std::string& flaw) {
    if (!flaw.empty()) flaws.push_back(fmt::format("'{}' {}", Describe(object), flaw));
  };
  for (const CanvasRoot* canvas : CanvasRoot::All()) {
    for (const CanvasRoot::Item& item : canvas->Items()) {
      Object& object = *item.object;
      if (!object.AsWidget() || !IsSeen(object)) continue;
      if (const Ref<Label> label = object.TryGet<Label>()) note(object, LabelFlaw(*label));
      if (const Ref<Image> image = object.TryGet<Image>(); image && image->IsBlank())
        note(object, "has no picture");
      if (front && object.IsWithin(*front) && object.Has<Control>() && !item.ignoresPointer)
        note(object, ControlFlaw(object));
    }
  }
  return flaws;
}

}  // namespace velkaro
