#include "support/control_sweep.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_event_listener.h"

namespace velkaro {
namespace {

std::string PathOf(const Object& object) {
  std::string path = object.Name();
  for (Ref<Object> parent = object.Parent(); parent && parent->Parent(); parent = parent->Parent())
    path = parent->Name() + "/" + path;
  return path;
}

}  // namespace

void ControlSweep::Run(const std::string& opener, int depth) {
  if (IsThere(opener)) Sweep({opener, {}}, depth);
}

// Though perhaps scrolled out of sight.
bool ControlSweep::IsThere(const std::string& control) const {
  const Ref<Object> object = _driver.Find(control);
  return object && object->IsActive() && !object->IsDoomed();
}

void ControlSweep::Sweep(const Route& route, int depth) {
  std::string last;
  if (!Follow(route, last)) return;
  const size_t count = Controls().size();
  CloseAll();
  EXPECT_THAT(_takeErrors(), testing::IsEmpty()) << last;
  for (size_t index = 0; index < count; ++index) {
    Route next = route;
    next.steps.push_back(index);
    if (!IsThere(route.opener)) break;
    const std::optional<std::string> below = Follow(next, last);
    const Ref<Object> top = Canvas().ActiveModal();
    const bool opened = below && top && top->Name() != *below;
    EXPECT_THAT(_takeErrors(), testing::IsEmpty()) << last;
    CloseAll();
    EXPECT_THAT(_takeErrors(), testing::IsEmpty()) << last;
    ASSERT_TRUE(_driver.IsShown(_home)) << last << " left for good";
    if (opened && depth > 1) Sweep(next, depth - 1);
  }
}

// Says what was on top before the route's last tap; nothing when the route no longer leads anywhere, as an
// earlier tap may have changed the game.
std::optional<std::string> ControlSweep::Follow(const Route& route, std::string& last) {
  last = route.opener;
  // What it belonged to may have gone: a survivor expelled, say.
  if (!IsThere(route.opener)) return std::nullopt;
  _driver.Tap(route.opener);
  _driver.Frames(2);
  std::string below;
  for (const size_t step : route.steps) {
    const Ref<Object> top = Canvas().ActiveModal();
    const std::vector<Ref<UIEventListener>> controls = Controls();
    if (!top || step >= controls.size()) return std::nullopt;
    below = top->Name();
    Object& control = controls[step]->Self();
    last = PathOf(control);
    // One that is hidden, or out of reach, is no control for a player.
    if (!control.IsActive()) return std::nullopt;
    try {
      _driver.Tap(control);
    } catch (const Error&) {
      return std::nullopt;
    }
    _driver.Frames(2);
  }
  return below;
}

// As a player would: notes go by themselves, or at a tap, and then every dialog is closed.
void ControlSweep::CloseAll() {
  _driver.Wait(4);
  if (_driver.IsShown("InfoTip")) _driver.TapAt({1, 1});
  CanvasUi& canvas = Canvas();
  canvas.CloseTipDialog();
  canvas.CloseDialog();
  canvas.CloseDialog2();
  while (canvas.HasModal()) canvas.CloseModal();
  _driver.Frames();
}

std::vector<Ref<UIEventListener>> ControlSweep::Controls() {
  const Ref<Object> dialog = Canvas().ActiveModal();
  if (!dialog) return {};
  return dialog->AllInChildren<UIEventListener>();
}

}  // namespace velkaro
