#pragma once

#include <memory>

#include "ui/features/props/prop_use_view.h"

namespace velkaro {

class ItemSlot;

// The swap parcel: one supply or prop goes off, and two of the same kind come back some nights later.
class Prop16ChooseModal : public BaseUi {
 public:
  void Refresh();

 private:
  void OnCreate() override;
  void OnStart() override;
  bool IsListed(const ItemSlot& slot) const;
  void Choose(std::shared_ptr<ItemSlot> slot);
  void Confirm();

  std::shared_ptr<ItemSlot> _chooseItem;
};

// A parcel on its way.
class Prop16UsingModal : public PropUseView {
 private:
  void OnCreate() override;
  void Show() override;
};

// The two items that came back, to be collected.
class Prop16UseEndModal : public PropUseView {
 private:
  void OnCreate() override;
  void Show() override;
  void Collect();
};

}  // namespace velkaro
