#pragma once

#include <string>

#include "camp/items/inventory_item.h"
#include "camp/traits/sheng_hua_inst.h"
#include "camp/traits/weapon_feature_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The card of a mutation or of a weapon feature at a level, with the material that it is made from: the kit's
// `<RemakeCard>`. One card shows one kind only.
class ShengHuaView : public BaseUi {
 public:
  // `warn` marks the card while the warehouse has none of its material; without it the mark stays as it is.
  void Set(const ShengHuaInst& mutation, bool warn);
  void Set(const WeaponFeatureInst& feature, bool warn);
  void ShowCaiLiao1Warning(bool shown) const { SetShown("CaiLiao/1/Warning", shown); }
  void ShowCaiLiao2Warning(bool shown) const { SetShown("CaiLiao/2/Warning", shown); }

 private:
  void OnCreate() override;
  void Fill(const std::string& name, const UiText& desc, int level, const std::string& material, bool warn);
  void ShowMaterial() const;

  ShengHuaInst _shengHua;
  WeaponFeatureInst _featureInst;
};

// The slot in which the player picks the extra material of a job: the kit's `<MaterialSlot>`. It only shows
// the pick; the dialog that owns it keeps it.
//
// Attributes: choose-title (the picker's title), choose-empty (what the picker says with nothing to offer),
// choose-kind (the material's `Type`), empty-text (what the slot says with nothing picked).
class BuildChooseCaiLiaoView : public BaseUi {
 public:
  void Set(Callback<ItemPtr> okAction) { _okAction = std::move(okAction); }
  // The recipe material, of which the picker holds one unit back, and the pick or null.
  void Refresh(const std::string& usedCaiLiaoId, const ItemPtr& picked);

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OpenPicker();

  std::string _chooseTitleId;
  std::string _chooseEmptyTipId = "2581";
  int _chooseCaiLiaoType = 1;
  std::string _emptyTipTextId = "2628";
  Callback<ItemPtr> _okAction;
  std::string _usedCaiLiaoId;
};

}  // namespace velkaro
