#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// A page that shows one item of a list, with a button on either side to leaf through it, round and round. It
// belongs alone in a box that clips it.
//
// Attributes: left-button, right-button (nearby parts; "LeftBtn" and "RightBtn" by default), page-duration,
// page-space.
class LeftRightSwitcher : public BaseUi {
 public:
  // Calls `show` with `item` now, and with the new item at every turn of the page. `show` may capture the
  // screen that the page is part of.
  template <class T, class Show>
  void Refresh(std::vector<T> list, const std::type_identity_t<T>& item, Show show) {
    const auto found = std::ranges::find_if(list, [&](const T& other) { return IsSame(item, other); });
    const int index = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    const int count = static_cast<int>(list.size());
    Begin(index, count, [list = std::move(list), show](int at) { show(list[static_cast<size_t>(at)]); });
    show(item);
  }

 private:
  // Two records of one warehouse item are the same item.
  template <class T>
  static bool IsSame(const T& a, const T& b) {
    if constexpr (requires { *a == *b; }) return a == b || (a && b && *a == *b);
    return a == b;
  }

  void Configure(const Attributes& attributes) override;
  void Begin(int index, int count, std::function<void(int)> showPage);
  void Turn(bool left);
  void MoveAnim(bool left);

  std::string _leftBtn = "LeftBtn";
  std::string _rightBtn = "RightBtn";
  float _pageDuration = 0.5f;
  float _pageSpace = 0;

  std::function<void(int)> _showPage;
  int _count = 0;
  int _nowIndex = -1;
  // The likeness of the old page that is sliding out.
  Ref<Object> _snapshot;
  Tween _animTween;
};

}  // namespace velkaro
