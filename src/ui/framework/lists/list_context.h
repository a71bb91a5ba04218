#pragma once

#include <functional>
#include <ranges>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class ScrollView;

// Shows items as rows: its children, each a copy of one template. `bind` takes an item and its row (an
// `Object&`) and fills the row, before the next is made. Items come as any range.
//
//   Get<ListContext>("Content/List/Viewport/Content").Refresh(survivors, this, &RestModal::BindRow);
//
// Attributes: item (the row's template); empty-show, empty-hide, down-arrow (nearby parts: shown while there
// are no items, while there are some, and while more rows lie below); keep (children that `Refresh` spares).
class ListContext : public BaseUi {
 public:
  struct SkipNone {
    bool operator()(const auto& /*item*/) const { return false; }
  };

  // Replaces the rows. An item for which `skip` holds gets none.
  template <class Items, class Bind, class Skip = SkipNone>
  void Refresh(Items&& items, Bind bind, Skip skip = {}) {
    ShowEmptyMarkers(std::ranges::empty(items));
    ClearRows();
    Add(items, bind, skip);
  }
  template <class Items, class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Refresh(Items&& items, T* screen, Method bind) { Refresh(items, std::bind_front(bind, screen)); }

  // The items are the numbers from 0.
  template <class Bind>
  void RefreshCount(int count, Bind bind) {
    Refresh(std::views::iota(0, count > 0 ? count : 0), bind);
  }

  // Appends rows, and leaves the others and the empty markers alone.
  template <class Items, class Bind, class Skip = SkipNone>
  void Add(Items&& items, Bind bind, Skip skip = {}) {
    const Sequence entrance = BeginEntrance();
    for (const auto& item : items) {
      if (skip(item)) continue;
      Object& row = MakeRow();
      bind(item, row);
      if (_isEnterAnim) QueueEntrance(entrance, row);
    }
  }

  // Replaces the rows by ones that are toggles of one group.
  template <class Items, class Bind>
  void RefreshWithToggle(Items&& items, Bind bind) {
    ShowEmptyMarkers(std::ranges::empty(items));
    ClearForToggles();
    for (const auto& item : items) bind(item, MakeRow());
  }

  // Keeps the row that is named `keyOf(item)`, and drops those of other names. `bind` also takes whether the
  // row is new.
  template <class Items, class Bind, class KeyOf>
  void RefreshExist(Items&& items, Bind bind, KeyOf keyOf) {
    ShowEmptyMarkers(std::ranges::empty(items));
    std::vector<std::string> keys;
    for (const auto& item : items) {
      keys.emplace_back(keyOf(item));
      if (const Ref<Object> row = FindRow(keys.back())) {
        bind(item, *row, false);
        row->SetSiblingIndex(static_cast<int>(keys.size()) - 1);
      } else {
        bind(item, MakeRow(keys.back()), true);
      }
    }
    ClearRowsExcept(keys);
  }

  // What each row is made from.
  const Template& RowTemplate() const { return *_itemTemplate; }
  // From now on, the part "Content" of each new row slides in after the one before. For a horizontal list.
  ListContext& SetEnterAnim();

  // Without those that have been replaced in this frame.
  std::vector<Ref<Object>> Rows() const;
  // How high a column of that many rows is.
  float CalContentHeight(int count) const;
  // Glides down by one row.
  void DownScroll(float itemHeight);
  // Goes by the row's position.
  bool IsChildInViewport(const Object& child) const;

 private:
  void Configure(const Attributes& attributes) override;
  void OnStart() override;

  Object& MakeRow(const std::string& name = {});
  Ref<Object> FindRow(const std::string& name) const;
  void ShowEmptyMarkers(bool empty) const;
  void ClearRows();
  void ClearRowsExcept(const std::vector<std::string>& names);
  void ClearForToggles();
  Sequence BeginEntrance() const;
  void QueueEntrance(const Sequence& entrance, Object& row);
  void FollowEntrance(int index, float rowWidth);
  void UpdateDownArrow() const;
  // The one whose content this list is, if any.
  Ref<ScrollView> Scroll() const;

  const Template* _itemTemplate = nullptr;
  std::string _emptyShow;
  std::string _emptyHide;
  std::string _downArrowTip;
  std::vector<std::string> _ignoreClear;
  bool _isEnterAnim = false;
};

}  // namespace velkaro
