#pragma once

#include <array>

#include "camp/items/inventory_item.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Three items to choose one of, or to look at. A tap describes the item; the third is a weapon.
class GetPanel2 : public BaseUi {
 public:
  static constexpr int kItemCount = 3;
  using Items = std::array<ItemPtr, kItemCount>;
  // Takes the index of the item.
  using OnClick = Callback<int>;

  void SetData(Items items);
  void SetTipText(const UiText& text) const;
  void SetCanChoose(bool canChoose) { _canChoose = canChoose; }
  void SetOnClick(OnClick onClick) { _onClick = std::move(onClick); }
  void SetSelAll();
  // Chooses none, if there is a choice.
  void ResetActive() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  Object& Info(int index) const { return Child("Con2/Info" + std::to_string(index + 1)); }
  void ShowChosen(int index, bool chosen) const;
  void OnItemTap(int index);

  OnClick _onClick;
  Items _inventoryItems;
  bool _isAll = false;
  bool _canChoose = true;
};

}  // namespace velkaro
