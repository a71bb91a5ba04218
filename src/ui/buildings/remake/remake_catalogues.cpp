/*
 * Shows mutations and weapon features in dialogs, to be read or to be picked. The two lists fill
 * themselves from the tables when they become active, while the detail dialogs get their content
 * from the Set that the caller makes after Show. The choosing dialogs also store an action in Set,
 * and their button closes the dialog and then runs it.
 */
#include "ui/buildings/remake/remake_catalogues.h"

#include "config/item_rows.h"
#include "config/tables.h"
#include "config/unit_rows.h"
#include "ui/buildings/remake/remake_cards.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"

namespace velkaro {
namespace {

constexpr int kTopLevel = 10;

constexpr AudioId kCloseSound{"476"};
constexpr AudioId kPickSound{"502"};

// The listener outlives this call, so okAction must be a member of the dialog and not a temporary.
// It is read at the click, through the reference, so an action that Set stores after the listener
// was added still counts.
void AddOkButton(BaseUi& dialog, const Action& okAction) {
  dialog.AddEventListener("Content/OkBtn").PlaySound(kPickSound).OnClick(&dialog, [&dialog, &okAction] {
    // Copied before Close, since closing may destroy the dialog together with the member that
    // okAction refers to.
    const Action pick = okAction;
    Canvas().Close(dialog.Self());
    pick();
  });
}

}  // namespace

BuildShengHuaListModal& BuildShengHuaListModal::Show() {
  return Canvas().ShowModal<BuildShengHuaListModal>("Prefabs/Game/UIPanel/BuildShengHuaListModal");
}

void BuildShengHuaListModal::OnCreate() { AddCloseListener("Content/Close", kCloseSound); }

// Rows without a name are listed too: the catalogue holds the whole table.
void BuildShengHuaListModal::OnActiveModal() {
  Get<ListContext>("Content/List/Viewport/Content")
      .Refresh(Tables().TbShengHua.DataList(), [](const cfg::ShengHua& row, Object& item) {
        // Each card is built as if at level 10, so it reads "Lv.10" and its description takes the
        // figures of that level. Nothing is paid for here, hence no stock warning.
        item.Get<ShengHuaView>().Set(ShengHuaInst{row.Id, kTopLevel}, /*warn=*/false);
      });
}

BuildShengHuaDetModal& BuildShengHuaDetModal::Show() {
  return Canvas().ShowModal<BuildShengHuaDetModal>("Prefabs/Game/UIPanel/ShengHua/BuildShengHuaDetModal");
}

void BuildShengHuaDetModal::OnCreate() { AddCloseListener("Content/Close", kCloseSound); }

// Writes its own labels instead of using a card, so the recipe material is not looked up, and a
// row without one does not throw here.
void BuildShengHuaDetModal::Set(const ShengHuaInst& mutation) {
  const cfg::ShengHua& row = mutation.Data();
  SetLabel("Content/Name", TextId(row.Name));
  SetLabel("Content/Level", fmt::format("Lv.{}", mutation.level));
  SetLabel("Content/Desc", {TextId(row.Desc), mutation.DescParams()});
}

BuildShengHuaChooseDetModal& BuildShengHuaChooseDetModal::Show() {
  return Canvas().ShowModal<BuildShengHuaChooseDetModal>(
      "Prefabs/Game/UIPanel/ShengHua/BuildShengHuaChooseDetModal");
}

void BuildShengHuaChooseDetModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddOkButton(*this, _okAction);
}

void BuildShengHuaChooseDetModal::Set(const ShengHuaInst& mutation, Action okAction) {
  _okAction = std::move(okAction);
  // The warning is only a hint: the button still picks a mutation whose material is missing.
  Get<ShengHuaView>("Content/Card").Set(mutation, /*warn=*/true);
}

BuildWeaponListModal& BuildWeaponListModal::Show() {
  return Canvas().ShowModal<BuildWeaponListModal>("Prefabs/Game/UIPanel/BuildWeaponListModal");
}

void BuildWeaponListModal::OnCreate() { AddCloseListener("Content/Close", kCloseSound); }

void BuildWeaponListModal::OnActiveModal() {
  // The last function singles out rows with an empty name, a test that the mutation list does
  // without.
  Get<ListContext>("Content/List/Viewport/Content")
      .Refresh(
          Tables().TbWeaponFeature.DataList(),
          [](const cfg::WeaponFeature& row, Object& item) {
            item.Get<ShengHuaView>().Set(WeaponFeatureInst{row.Id, kTopLevel}, /*warn=*/false);
          },
          [](const cfg::WeaponFeature& row) { return row.Name.empty(); });
}

BuildWeaponDetModal& BuildWeaponDetModal::Show() {
  return Canvas().ShowModal<BuildWeaponDetModal>("Prefabs/Game/UIPanel/Weapon/BuildWeaponDetModal");
}

void BuildWeaponDetModal::OnCreate() { AddCloseListener("Content/Close", kCloseSound); }

void BuildWeaponDetModal::Set(const WeaponFeatureInst& feature) {
  // The card brings its own click on the material, so the material's details can be opened from
  // here too.
  Get<ShengHuaView>("Content/Card").Set(feature, /*warn=*/false);
}

BuildWeaponChooseDetModal& BuildWeaponChooseDetModal::Show() {
  return Canvas().ShowModal<BuildWeaponChooseDetModal>(
      "Prefabs/Game/UIPanel/Weapon/BuildWeaponChooseDetModal");
}

void BuildWeaponChooseDetModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddOkButton(*this, _okAction);
}

void BuildWeaponChooseDetModal::Set(const WeaponFeatureInst& feature, Action okAction) {
  _okAction = std::move(okAction);
  Get<ShengHuaView>("Content/Card").Set(feature, /*warn=*/true);
}

}  // namespace velkaro
