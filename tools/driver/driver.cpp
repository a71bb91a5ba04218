#include "driver/driver.h"

#include <algorithm>
#include <ranges>
#include <regex>
#include <thread>

#include "engine/app/frame_loop.h"
#include "engine/app/screen.h"
#include "engine/core/numbers.h"
#include "engine/io/http.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace velkaro {
namespace {

constexpr float kFaintest = 0.01f;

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

Reach Aim(Object& object) {
  if (!IsLive(&object)) return {.obstacle = "is hidden"};
  const Rect rect = ScreenRect(object);
  if (rect.IsEmpty()) return {.obstacle = "is off the screen"};
  if (!IsSeen(object)) return {.obstacle = "is hidden"};

  Ref<Object> listener = object;
  while (listener && !listener->Has<PressListener>()) listener = listener->Parent();
  std::string obstacle;
  for (const Vec2 fraction :
       {Vec2(0.5f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f), Vec2(0.03f, 0.05f), Vec2(0.97f, 0.95f)}) {
    const Vec2 point = rect.At(fraction);
    const std::vector<Ref<Object>> hits = Pointer().HitsAt(point);
    const bool reaches = listener ? Pointer().PressTargetAt(point) == listener
                                  : !hits.empty() && hits.front()->IsWithin(object);
    if (reaches) return {point};
    if (obstacle.empty())
      obstacle = hits.empty() ? "takes no taps" : fmt::format("is covered by '{}'", Describe(*hits.front()));
  }
  return {.obstacle = obstacle};
}

bool IsScrolledAway(const Object& object) {
  const Widget* widget = object.AsWidget();
  return widget && object.TryGetInParents<ScrollView>() && widget->VisibleRect() != widget->WorldRect();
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
  return Aim(object).obstacle;
}

}  // namespace

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // A server answers in real time, however fast the frames are stepped.
    if (IsHttpBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
    StepFrame(kFrame);
  }
}

void Driver::Wait(float seconds) { Frames(CeilToInt(seconds / kFrame - 1e-3f)); }

void Driver::WaitUntil(const std::function<bool()>& condition, float timeout, std::string_view what) {
  for (int left = CeilToInt(timeout / kFrame); !condition(); --left) {
    if (left <= 0) throw Error("Waited {} s in vain for {}", timeout, what);
    Frames();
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
  const Ref<Object> target = object;
  const std::string name = Describe(object);
  for (int patience = RoundToInt(1 / kFrame);; --patience) {
    if (!target) throw Error("'{}' went away before it could be tapped", name);
    if (IsLive(&object) && IsScrolledAway(object))
      object.TryGetInParents<ScrollView>()->Reveal(*object.AsWidget());
    Reach reach = Aim(object);
    if (reach.obstacle.empty()) {
      // It must still be there when the press lands and when it is released.
      const Rect before = ScreenRect(object);
      MoveTo(reach.point);
      if (!target) continue;
      const bool steady =
          Distance(ScreenRect(object).Center(), before.Center()) < before.Height() / 10 || patience <= 0;
      reach = Aim(object);
      if (steady && reach.obstacle.empty()) return TapAt(reach.point);
    } else {
      Frames();
    }
    if (patience <= 0) throw Error("'{}' {}", name, reach.obstacle);
  }
}

void Driver::TapAt(Vec2 point, float holdSeconds) {
  Input().Post(input::PointerMove{point});
  Input().Post(input::PointerButton{true});
  Frames();
  Wait(holdSeconds);
  Input().Post(input::PointerButton{false});
  Frames();
}

void Driver::TapWorld(Vec2 point) { TapAt(Camera::ToScreen(point)); }

void Driver::Hover(std::string_view path) { MoveTo(ScreenRect(At(path)).Center()); }

void Driver::MoveTo(Vec2 point) {
  Input().Post(input::PointerMove{point});
  Frames();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 12;
  MoveTo(from);
  Input().Post(input::PointerButton{true});
  for (int step = 0; step <= kSteps; ++step) MoveTo(Lerp(from, to, static_cast<float>(step) / kSteps));
  // At rest before letting go, so that nothing is flung.
  Frames(kSteps);
  Input().Post(input::PointerButton{false});
  Frames();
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
