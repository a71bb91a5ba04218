/*
 * Turns the automatic player's decisions into taps through the game driver, and looks at the
 * screen to see what can be tapped. The topmost window's name tells where the player is, and
 * buttons are found by path or by a search below that window. Each tap is followed by a wait, so
 * that the next look sees its effect. `OpenSheet` and `OpenSurvivor` tap lists of the day screen,
 * to which `BackToTheDay` tries to return.
 */
#include "playtest/auto_hands.h"

#include "camp/builds/build_inst.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {

// A hidden or doomed child hides its whole subtree from the search, and a child's descendants come
// before its next sibling.
Ref<Object> FindBelow(const Object& parent, std::string_view name) {
  for (const auto& child : parent.OwnedChildren()) {
    if (!child->IsActive() || child->IsDoomed()) continue;
    if (child->Name() == name) return child.get();
    if (Ref<Object> found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

// An index into the result counts shown rows only, so a caller that picks by index must list its
// own items in the same order.
std::vector<Ref<Object>> ShownRows(const Object& list) {
  std::vector<Ref<Object>> rows;
  for (const Ref<Object>& row : list.Children()) {
    if (row->IsActive() && !row->IsDoomed()) rows.push_back(row);
  }
  return rows;
}

std::string AutoHands::TopName() const {
  const Ref<Object> top = Canvas().TopWindow();
  return top ? top->Name() : "";
}

bool AutoHands::IsReady(std::string_view path) const {
  return _game.IsShown(path) && IsReady(_game.At(path));
}

bool AutoHands::IsReady(const Object& object) {
  if (!object.IsActive() || object.IsDoomed() || !object.Has<Widget>()) return false;
  const Ref<Button> button = object.TryGet<Button>();
  // A window still fading in at 0.9 is not ready yet; an object without a button needs the opacity
  // alone.
  return object.Get<Widget>().ShownOpacity() > 0.95f && (!button || button->IsInteractable());
}

bool AutoHands::TapIfReady(std::string_view path, float wait) {
  if (!IsReady(path)) return false;
  _game.Tap(path);
  _game.Wait(wait);
  return true;
}

bool AutoHands::TapIfReady(Object& object, float wait) {
  if (!IsReady(object)) return false;
  _game.Tap(object);
  _game.Wait(wait);
  return true;
}

bool AutoHands::TapInList(std::string_view path, float wait) {
  const Ref<Object> row = _game.Find(path);
  return row && TapInList(*row, wait);
}

// Opacity and the button's state are not checked here, so true means that the row was tapped, not
// that it responded.
bool AutoHands::TapInList(Object& row, float wait) {
  if (!row.IsActive() || row.IsDoomed()) return false;
  _game.Tap(row);
  _game.Wait(wait);
  return true;
}

bool AutoHands::TapFirst(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) {
    if (TapIfReady(path, kBeat)) return true;
  }
  return false;
}

bool AutoHands::TapAnyWayOut(const Object& window) {
  // The order matters: a window with both `OkBtn` and `CloseBtn` ready is accepted, not closed.
  for (const char* name : {"OkBtn", "OkButton", "EnterBtn", "Skip", "NextButton", "StartButton", "CloseBtn",
                           "Close", "CloseButton", "BtnClose"}) {
    const Ref<Object> found = FindBelow(window, name);
    if (found && TapIfReady(*found, kBeat)) return true;
  }
  return false;
}

void AutoHands::AnswerUntil(std::string_view until) {
  for (int step = 0; step < 4 && TopName() != until && TopName() != "DayPanel"; ++step) {
    const Ref<Object> top = Canvas().TopWindow();
    if (!top || !TapAnyWayOut(*top)) _game.Wait(1);
  }
}

void AutoHands::BackToTheDay() {
  for (int tries = 0; tries < 8 && TopName() != "DayPanel"; ++tries) {
    const Ref<Object> top = Canvas().TopWindow();
    if (!top) return;
    // The gamepad's east button closes the dialog wherever its pointer is; only one that must be answered
    // sends the pointer to its close button.
    if (_game.InputDeviceInUse() == InputDevice::Gamepad) {
      _game.Back();
      _game.Wait(kBeat);
      // A new top window means that the step back worked, so the loop looks afresh instead of
      // using the old `top`.
      if (Canvas().TopWindow() != top) continue;
    }
    bool closed = false;
    for (const char* name : {"Close", "CloseBtn", "CloseButton", "CancelBtn"}) {
      const Ref<Object> found = FindBelow(*top, name);
      if (found && TapIfReady(*found, kBeat)) {
        closed = true;
        break;
      }
    }
    if (!closed) _game.Back();
    _game.Wait(kBeat);
  }
}

bool AutoHands::OpenSheet(const BuildInst& building) {
  const std::string item = fmt::format("DayPanel/BuildList/Viewport/Content/{}", building.id);
  // The tap scrolls the list to it.
  const Ref<Object> found = _game.Find(item);
  if (!found || !found->IsActive()) return false;
  _game.Tap(item);
  _game.Wait(1);
  // The tap alone proves nothing: success means that the sheet's title is showing a second later.
  return IsReady("BuildDetModal/Content/Title");
}

bool AutoHands::OpenSurvivor(const std::string& id) {
  const std::string item = "DayPanel/Bottom/SurvivorPanel/SurvivorList/Viewport/Content/" + id;
  const Ref<Object> found = _game.Find(item);
  if (!found || !found->IsActive()) return false;
  _game.Tap(item);
  _game.Wait(1);
  return IsReady("SurvivorDetModal/Content");
}

}  // namespace velkaro
