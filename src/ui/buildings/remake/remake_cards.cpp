/*
 * Fills the cards of mutations and weapon features, and runs the slot for a job's extra material.
 * Both Set overloads end in one Fill, which gets the recipe's material id, so labels, icon and
 * warning follow one path. The slot keeps no pick of its own: a click opens the picker, the picked
 * item goes out through _okAction, and the slot looks different only once its owner calls Refresh.
 */
#include "ui/buildings/remake/remake_cards.h"

#include "app/translation.h"
#include "config/item_rows.h"
#include "config/unit_rows.h"
#include "engine/scene/attributes.h"
#include "rules/table_helper.h"
#include "ui/buildings/remake/remake_materials.h"
#include "ui/buildings/remake/remake_pickers.h"
#include "ui/widgets/items/show_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kPicked{"2582"};
constexpr AudioId kOpenSound{"468"};

}  // namespace

void ShengHuaView::OnCreate() {
  AddEventListener("CaiLiao/1").PlaySound(kOpenSound).OnClick(this, &ShengHuaView::ShowMaterial);
}

void ShengHuaView::Set(const ShengHuaInst& mutation, bool warn) {
  _shengHua = mutation;
  const cfg::ShengHua& row = mutation.Data();
  Fill(row.Name, {TextId(row.Desc), mutation.DescParams()}, mutation.level, RemakeMaterials::RecipeOf(row),
       warn);
}

void ShengHuaView::Set(const WeaponFeatureInst& feature, bool warn) {
  // Once this is stored, ShowMaterial opens the feature's recipe and no longer looks at _shengHua.
  _featureInst = feature;
  const cfg::WeaponFeature& row = feature.Data();
  SetImage("Icon/Image", TableHelper::WeaponFeatureTypeSprite(row));
  Fill(row.Name, {TextId(row.Desc), feature.DescParams()}, feature.level, RemakeMaterials::RecipeOf(row),
       warn);
}

void ShengHuaView::Fill(const std::string& name, const UiText& desc, int level, const std::string& material,
                        bool warn) {
  SetLabel("Name", TextId(name));
  SetLabel("Desc", desc);
  SetLabel("Level", fmt::format("Lv.{}", level));
  SetImage("CaiLiao/1/Icon", RemakeMaterials::IconOf(material));
  // The stock is read only here, so the mark does not follow later changes in the warehouse until
  // Set runs again.
  if (warn) SetShown("Warning", RemakeMaterials::Held(material) == 0);
}

void ShengHuaView::ShowMaterial() const {
  const std::string& material = _featureInst.IsSet() ? RemakeMaterials::RecipeOf(_featureInst.Data())
                                                     : RemakeMaterials::RecipeOf(_shengHua.Data());
  ShowDetModal(InventoryItem::GetNewCaiLiaoItem(material), /*showNum=*/true);
}

void BuildChooseCaiLiaoView::Configure(const Attributes& attributes) {
  attributes.Read("choose-title", _chooseTitleId);
  attributes.Read("choose-empty", _chooseEmptyTipId);
  attributes.Read("choose-kind", _chooseCaiLiaoType);
  attributes.Read("empty-text", _emptyTipTextId);
}

void BuildChooseCaiLiaoView::OnCreate() {
  AddEventListener(Self()).PlaySound(kOpenSound).OnClick(this, &BuildChooseCaiLiaoView::OpenPicker);
}

void BuildChooseCaiLiaoView::Refresh(const std::string& usedCaiLiaoId, const ItemPtr& picked) {
  _usedCaiLiaoId = usedCaiLiaoId;
  SetShown("Add", !picked);
  SetShown("Image", picked != nullptr);
  if (picked) {
    SetImage("Image", TableHelper::InventoryIcon(picked->Icon()));
    // The item's name is a text id, so it is translated first and then put into the phrase as its
    // argument.
    SetLabel("Text", {kPicked, {Translate(TextId(picked->Name))}});
  } else {
    SetLabel("Text", TextId(_emptyTipTextId));
  }
}

void BuildChooseCaiLiaoView::OpenPicker() {
  // The recipe id has to go in before Set, because Set builds the list and filters it by that id.
  BuildWeaponDuanZaoChooseCaiLiaoModal::Show()
      .SetEmptyTipId(TextId(_chooseEmptyTipId))
      .SetUsedCaiLiaoId(_usedCaiLiaoId)
      .Set(_chooseCaiLiaoType, TextId(_chooseTitleId),
           {this, [this](const ItemPtr& item) { _okAction(item); }});
}

}  // namespace velkaro
