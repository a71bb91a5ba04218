#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/ad_manager.h"
#include "engine/scene/behaviour.h"
#include "ui/framework/dialog_params.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/framework/ui_text.h"

namespace velkaro {

class Template;
class Tween;
class UIHoverListener;

inline constexpr TextId kAdFailedText{"742"};

// The base of every screen, dialog and widget. It finds its parts by their paths in its template; a path that
// leads nowhere is an error. Each helper also takes the part itself, for the rows of a list.
class BaseUi : public Behaviour {
 public:
  // What the canvas manager tells a screen. It has been opened, before its opener sets it up, or has come
  // back on top:
  virtual void OnActiveModal() {}
  virtual void OnActivePanel() {}
  // The modal above it has closed with a code above 0, or with data:
  virtual void OnResultCode(int /*code*/) {}
  virtual void OnResultData(const std::any& /*data*/) {}

  // Every call adds another listener.
  UIEventListener& AddEventListener(std::string_view path) const;
  static UIEventListener& AddEventListener(Object& part);
  // A tap on it plays the sound and closes the top modal.
  void AddCloseListener(std::string_view path, AudioId sound = kDialogCancelSound);
  UIHoverListener& AddHoverListener(std::string_view path) const { return AddHoverListener(Child(path)); }
  static UIHoverListener& AddHoverListener(Object& part);

  // These three write the label of the part, or the first one in it.
  void SetLabel(std::string_view path, const UiText& text) const { SetLabel(Child(path), text); }
  static void SetLabel(Object& part, const UiText& text);
  // For the text that the template gave it.
  void SetLabelArgs(std::string_view path, FormatArgs args) const {
    SetLabelArgs(Child(path), std::move(args));
  }
  static void SetLabelArgs(Object& part, FormatArgs args);
  void SetLabelSuffix(std::string_view path, const FormatArg& suffix) const {
    SetLabelSuffix(Child(path), suffix);
  }
  static void SetLabelSuffix(Object& part, const FormatArg& suffix);

  void SetImage(std::string_view path, std::string_view picture) const { SetImage(Child(path), picture); }
  static void SetImage(Object& part, std::string_view picture);
  void SetShown(std::string_view path, bool shown) const { Child(path).SetActive(shown); }
  // Of a button, toggle or slider.
  void SetInteractable(std::string_view path, bool interactable) const;

  // The children go at the end of the frame; at once out of the object; or at once altogether.
  static void ClearChild(Object& parent) { parent.DestroyChildren(); }
  static void ClearChildEx(Object& parent);
  static void ClearChildImmediate(Object& parent);
  // Null if there is none.
  static const Template* LoadTemplate(std::string_view path);

  void AddTag(const std::string& key, std::any tag) { _keyToTags[key] = std::move(tag); }
  // Throws if the tag is no `T`.
  template <class T>
  std::optional<T> Tag(const std::string& key) const {
    const auto found = _keyToTags.find(key);
    return found == _keyToTags.end() ? std::nullopt : std::optional(std::any_cast<T>(found->second));
  }

  // The tween ends with this screen.
  Tween ManageTween(const Tween& tween) const;

  // Plays a rewarded video and runs the action if the reward is earned, or else says so in a toast. A screen
  // that has been closed by then does neither.
  void ShowAd(Action okAction, AdSlot slot = SlotIdDefault);

 private:
  void OnAdEnd(bool rewarded);

  Action _adAction;
  std::map<std::string, std::any> _keyToTags;
};

}  // namespace velkaro
