#include "debug/gm_tool_modal.h"

#include "app/persistent_data.h"
#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "config/tables.h"
#include "engine/ui/text_field.h"
#include "rules/ids.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kCleared{"debug.cheat.cleared"};

// As typed: table ids are text, and nothing is trimmed.
std::string Typed(const BaseUi& screen, std::string_view path) { return screen.Get<TextField>(path).Text(); }

}  // namespace

void GMToolModal::OnCreate() {
  AddCloseListener("Content/Close", /*sound=*/{});
  AddEventListener("Content/Button").OnClick(this, &GMToolModal::AddZombie);
  AddEventListener("Content/SupplierInput/OkBtn").OnClick(this, &GMToolModal::AddSupplies);
  AddEventListener("Content/PropInput/OkBtn").OnClick(this, &GMToolModal::AddProp);
  AddEventListener("Content/ClearGuideBtn").OnClick(this, &GMToolModal::ClearPreferences);
}

// The plain zombie always comes and is never stored, and a stored kind would be listed twice.
void GMToolModal::AddZombie() {
  const std::string id = Typed(*this, "Content/Id");
  if (!Tables().TbZombie.GetOrDefault(id) || kPlainZombie == id) return;
  if (std::ranges::count(Camp().ZombieStorage(), id) > 0) return;
  Camp().AddNewZombieToStorage(id);
  Canvas().CloseModal();
}

void GMToolModal::AddSupplies() {
  const std::string id = Typed(*this, "Content/SupplierInput");
  if (!Tables().TbSupplies.GetOrDefault(id)) return;
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(id), kItemCount);
}

void GMToolModal::AddProp() {
  const std::string id = Typed(*this, "Content/PropInput");
  if (!Tables().TbProp.GetOrDefault(id)) return;
  Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(id), kItemCount);
}

// Every tutorial hint shows again, and the run and the record in memory are stored afresh when next saved.
void GMToolModal::ClearPreferences() {
  Canvas().ShowTip2(kCleared);
  PersistentData::DeleteAll();
  PersistentData::Save();
}

}  // namespace velkaro
