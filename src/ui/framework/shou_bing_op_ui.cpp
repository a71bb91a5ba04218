#include "ui/framework/shou_bing_op_ui.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/gamepad_cursor.h"
#include "ui/framework/info_tip.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

using Targets = std::vector<Ref<Object>>;

// What is this large both ways is a background that catches taps, and no control.
constexpr Vec2 kBackgroundSize{400, 300};
// Centres that differ by no more than rounding lie in one row or column.
constexpr float kInLine = 0.01f;

bool IsFocusableTransform(const Object& object) {
  const Widget* widget = object.AsWidget();
  return !widget || widget->Width() < kBackgroundSize.x || widget->Height() < kBackgroundSize.y;
}

Vec2 CursorPos() { return Canvas().ShouBingOpMark().Position(); }

Vec2 ScreenCenter(const Object& target) {
  const Vec2 center = target.AsWidget() ? MyHelper::CenterPos(target) : target.Position();
  const auto canvas = target.TryGetInParents<CanvasRoot>();
  return canvas && !canvas->IsInWorld() ? center : Camera::ToScreen(center);
}

// A control that has slid off the screen, such as a button waiting beside it, cannot take the cursor. A row
// of a list that runs past the screen's edge can, as stepping to it scrolls it into view, so a row is where
// its list is: a list waiting beside the screen offers none of its rows.
bool IsOffScreen(const Object& target) {
  const auto list = target.TryGetInParents<ScrollView>();
  return !Rect{Vec2(0), Screen().Size()}.Contains(ScreenCenter(list ? list->Self() : target));
}

template <class T, class Filter>
void Collect(const Object& window, Targets& targets, Filter accepts) {
  for (const Ref<T>& control : window.AllInChildren<T>()) {
    const Ref<Object> object = control->Self();
    if (control->IsRunning() && !control->IsDoomed() && accepts(*control) &&
        std::ranges::count(targets, object) == 0) {
      targets.push_back(object);
    }
  }
}

// What the scene offers beside the window, such as the chests of the night.
Targets OfferedTargets() {
  Targets targets;
  for (const IGamepadNavigateProvider* provider : Canvas().GamepadNavigateProviders()) {
    std::ranges::copy_if(provider->ClickableTransforms(), std::back_inserter(targets),
                         [](const Ref<Object>& target) { return !!target; });
  }
  return targets;
}

Targets TargetsOf(const Object& window, bool withBackgrounds) {
  Targets targets;
  Collect<UIEventListener>(window, targets, [&](const UIEventListener& listener) {
    return withBackgrounds || IsFocusableTransform(listener.Self());
  });
  Collect<Toggle>(window, targets, std::mem_fn(&Toggle::IsInteractable));
  Collect<Slider>(window, targets, std::mem_fn(&Slider::IsInteractable));
  // Buttons that code wires without a listener, drop-downs and text fields.
  Collect<Control>(window, targets, [&](const Control& control) {
    return control.IsInteractable() && (withBackgrounds || IsFocusableTransform(control.Self()));
  });
  std::ranges::copy(OfferedTargets(), std::back_inserter(targets));
  return targets;
}

Targets FocusableTransforms(const Object& window) { return TargetsOf(window, false); }
Targets ClickableTransforms(const Object& window) { return TargetsOf(window, true); }

// The control under the cursor.
Ref<Object> HitFocusTransform() {
  const Targets offered = OfferedTargets();
  for (const Ref<Object>& hit : Pointer().HitsAt(CursorPos())) {
    // An offered target takes plain taps, and may have no listener.
    if (std::ranges::count(offered, hit) > 0) return hit;
    const auto listener = hit->TryGet<UIEventListener>();
    if (listener && (listener->IsForceGamepadFocusable() || IsFocusableTransform(*hit))) return hit;
    if (const auto toggle = hit->TryGet<Toggle>(); toggle && toggle->IsInteractable()) return hit;
    if (const auto slider = hit->TryGetInParents<Slider>(); slider && slider->IsInteractable()) {
      return slider->Self();
    }
    const auto control = hit->TryGet<Control>();
    if (control && control->IsInteractable() && IsFocusableTransform(*hit)) return hit;
  }
  return nullptr;
}

// The open list of a drop-down lies over the window that it belongs to, and takes the input.
Ref<Object> InputWindow() {
  const Ref<Object> window = Canvas().TopWindow();
  if (!window) return nullptr;
  for (const Ref<Dropdown>& dropdown : window->AllInChildren<Dropdown>()) {
    if (const Ref<Object> list = dropdown->OpenList()) return list;
  }
  return window;
}

void SlideTo(Slider& slider, Vec2 point) {
  const Rect track = slider.Get<Widget>().LocalRect();
  const float x = (slider.Self().ToWorld().Inverse() * point).x;
  slider.SetValue(
      Lerp(slider.Min(), slider.Max(), glm::clamp((x - track.min.x) / track.Width(), 0.0f, 1.0f)));
}

}  // namespace

void ShouBingOpUI::Submit() {
  // The info box is in no window, and one that waits for a tap would otherwise stay for good.
  if (const auto pressed = Pointer().PressTargetAt(CursorPos()); pressed && pressed->Has<InfoTip>()) {
    return Pointer().Click(*pressed);
  }
  const Ref<Object> window = InputWindow();
  const Ref<Object> focus = HitFocusTransform();
  if (!window || !focus || std::ranges::count(ClickableTransforms(*window), focus) == 0) return;
  // Like a tap: whatever lies on top of the control there, such as the veil of a fade, takes it.
  const std::vector<Ref<Object>> hits = Pointer().HitsAt(CursorPos());
  if (hits.empty() || !hits.front()->IsWithin(*focus)) return;
  Get<GamepadCursor>().SetCursorPos(CursorPos());
  StartRoutine(Activate(focus, CursorPos()));
}

void ShouBingOpUI::SetCursorPos(const Object& target) {
  if (const auto scrollView = target.TryGetInParents<ScrollView>()) MyUtil::Nevigate(*scrollView, target);
  Get<GamepadCursor>().SetCursorPos(ScreenCenter(target));
}

void ShouBingOpUI::OnEnable() {
  Input().OnNavigate.Connect(this, &ShouBingOpUI::OnNavigate);
  // The south button already presses the virtual mouse.
  Input().OnSubmit.Connect(this, [this](const InputAction& action) {
    if (action.control != "buttonSouth") Submit();
  });
  // The day and night screens have their own use for Escape.
  Input().OnCancel.Connect(this, [](const InputAction& action) {
    if (action.control != "escape") Canvas().CloseModalByCancel();
  });
}

void ShouBingOpUI::OnDisable() {
  Input().OnNavigate.Disconnect(this);
  Input().OnSubmit.Disconnect(this);
  Input().OnCancel.Disconnect(this);
}

void ShouBingOpUI::OnFrame() {
  if (Input().WasKeyPressed("w")) NavigateUp();
  if (Input().WasKeyPressed("s")) NavigateDown();
  if (Input().WasKeyPressed("a")) NavigateLeft();
  if (Input().WasKeyPressed("d")) NavigateRight();
}

void ShouBingOpUI::OnNavigate(const InputAction& action) {
  if (action.control == "dpad") Navigate(action.direction);
}

// To the control nearest the cursor among those that lie beyond the focus.
void ShouBingOpUI::Navigate(Vec2 direction) {
  const Ref<Object> window = InputWindow();
  if (!window) return;
  const Vec2 cursor = CursorPos();
  const Ref<Object> focus = HitFocusTransform();
  const Vec2 bound = focus ? ScreenCenter(*focus) : cursor;

  Targets candidates = FocusableTransforms(*window);
  std::erase_if(candidates, [&](const Ref<Object>& target) {
    return target == focus || glm::dot(ScreenCenter(*target) - bound, direction) <= kInLine ||
           IsOffScreen(*target);
  });
  const auto nearest = std::ranges::min_element(
      candidates, {}, [&](const Ref<Object>& target) { return Distance(ScreenCenter(*target), cursor); });
  if (nearest != candidates.end()) SetCursorPos(**nearest);
}

Routine ShouBingOpUI::Activate(Ref<Object> focus, Vec2 point) {
  co_await NextFrame();
  if (!focus || focus->IsDoomed() || !focus->IsActive()) co_return;
  // What the frame between has opened over the control takes the press, as it would take a click: two quick
  // presses of Enter would otherwise tap the control twice, under the window the first one opened.
  const std::vector<Ref<Object>> hits = Pointer().HitsAt(point);
  if (hits.empty() || !hits.front()->IsWithin(*focus)) co_return;
  if (const auto slider = focus->TryGet<Slider>()) {
    SlideTo(*slider, point);
  } else {
    const PointerEvent click{.position = point, .pressPosition = point, .hit = focus, .synthetic = true};
    focus->Send(&PressListener::OnPointerClick, click);
  }
}

}  // namespace velkaro
