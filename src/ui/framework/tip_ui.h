#pragma once

#include <string_view>

#include "ui/framework/canvas_ui.h"

namespace velkaro {

// A popup with the details of something. It goes when the pointer is released outside it.
class TipUI : public BaseUi {
 public:
  // In place of any earlier copy of the template. `position` is a screen point.
  template <class T>
  static T& ShowCreate(std::string_view path, Vec2 position, Vec2 offset = Vec2(0)) {
    return Create(path, position, offset).Get<T>();
  }
  template <class T>
  static T& ShowCreate(const Template& source, Vec2 position, Vec2 offset = Vec2(0)) {
    return Create(source, position, offset).Get<T>();
  }
  template <class T>
  static Ref<T> Find() {
    for (const Ref<Object>& popup : Shown()) {
      if (popup->Has<T>()) return popup->Get<T>();
    }
    return nullptr;
  }
  template <class T>
  static void DestoryTipUI() {
    while (const Ref<T> popup = Find<T>()) popup->Self().Destroy();
  }

  // For the popups that the scene keeps ready below the canvas's "Pop".
  template <class T>
  static T& ShowSingle() {
    Single<T>().Self().SetActive(true);
    return Single<T>();
  }
  template <class T>
  static T& ShowOnPositionSingle(Vec2 position, float offsetY) {
    Place(ShowSingle<T>().Self(), position, {0, offsetY});
    return Single<T>();
  }
  template <class T>
  static void Hide() {
    Single<T>().Self().SetActive(false);
  }

 private:
  template <class T>
  static T& Single() {
    return *Canvas().Child("Pop").TryGetInChildren<T>();
  }
  static Object& Create(std::string_view path, Vec2 position, Vec2 offset);
  static Object& Create(const Template& source, Vec2 position, Vec2 offset);
  static void Place(Object& popup, Vec2 position, Vec2 offset);
  static std::vector<Ref<Object>> Shown();

  void OnCreate() override;
};

}  // namespace velkaro
