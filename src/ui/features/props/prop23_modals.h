#pragma once

#include <memory>
#include <string>

#include "ui/features/props/prop_use_view.h"

namespace velkaro {

class ItemSlot;

// The material converter: one unit of a material that the camp owns becomes one of any material, after a
// number of nights that the player is not told.
class Prop23ZhxUseModal : public BaseUi {
 public:
  void RefreshLeftList();
  void RefreshRightList();
  void Refresh();

 private:
  void OnCreate() override;
  void Confirm();

  std::shared_ptr<ItemSlot> _chooseItem;
  std::string _targetId;
};

// A material from the warehouse or the table, with what it is good for.
class Prop23InventoryView : public BaseUi {
 public:
  void Set(std::string_view dataId);
};

// A material in detail, with a button that picks it for the converter.
class Prop23ZhxDetModal : public BaseUi {
 public:
  void Set(std::string_view dataId, Action okAction);

 private:
  void OnCreate() override;

  Action _okAction;
};

// A conversion at work, or done and waiting to be collected.
class Prop23ZhxUsingModal : public PropUseView {
 private:
  void OnCreate() override;
  void Show() override;
  void Collect();
};

}  // namespace velkaro
