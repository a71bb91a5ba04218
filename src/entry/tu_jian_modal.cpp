/*
 * Fills the handbook's tabs from the config tables and from the unlock and new marks read through
 * `Stats()`. OnCreate names the tabs and wires their toggles, OnEnable refreshes counts and
 * markers, and a tab that turns on has its list rebuilt from scratch. Counts, markers and rows all
 * start from ListedIds, so they agree on what is listed. Tapping an unlocked row opens its
 * details, clears its new mark and then refreshes the tab's marker.
 */
#include "entry/tu_jian_modal.h"

#include <algorithm>
#include <ranges>

#include "app/audio_manager.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "rules/ids.h"
#include "rules/table_helper.h"
#include "ui/features/zombies/zombie_info_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"
#include "ui/widgets/items/inventory_det_modal.h"
#include "ui/widgets/zombie_portrait.h"

namespace velkaro {
namespace {

constexpr TextId kLockedName{"1189"};
constexpr TextId kLockedTip{"1190"};
constexpr AudioId kZombieSound{"292"};

constexpr std::string_view kZombieItem = "Prefabs/Enter/TuJian/ZombieItem";
constexpr std::string_view kInventoryItem = "Prefabs/Enter/TuJian/InventoryItem";
constexpr std::string_view kZombieItems = "Content/ZombieList/Viewport/Content";
constexpr std::string_view kInventoryItems = "Content/InventoryItemList/Viewport/Content";
constexpr float kIconSquare = 100;

// OnCreate matches this array to the tab objects by position, so its order must follow the
// template's. Changing just one of them would put a list under the wrong tab.
constexpr TuJianItemType kTypes[] = {TuJianItemType::Zombie, TuJianItemType::Supplier, TuJianItemType::Prop};

std::string_view TypeName(TuJianItemType type) {
  switch (type) {
    case TuJianItemType::Zombie: return "Zombie";
    case TuJianItemType::Supplier: return "Supplier";
    case TuJianItemType::Prop: return "Prop";
  }
  return "Zombie";
}

// A row needs both a name and an Id other than `excluded`. With rows a and c named, b unnamed and
// c excluded, the result is just a.
template <class Row>
std::vector<std::string> NamedIds(const std::vector<Row>& rows, std::string_view excluded = {}) {
  std::vector<std::string> ids;
  for (const Row& row : rows) {
    if (!row.Name.empty() && row.Id != excluded) ids.push_back(row.Id);
  }
  return ids;
}

int ListedCount() {
  int count = 0;
  for (const TuJianItemType type : kTypes) count += static_cast<int>(TuJianModal::ListedIds(type).size());
  return count;
}

int ListedUnlockCount() {
  int count = 0;
  for (const TuJianItemType type : kTypes) count += TuJianModal::UnlockCount(type);
  return count;
}

}  // namespace

std::vector<std::string> TuJianModal::ListedIds(TuJianItemType type) {
  switch (type) {
    case TuJianItemType::Zombie: return NamedIds(Tables().TbZombie.DataList());
    case TuJianItemType::Supplier: return NamedIds(Tables().TbSupplies.DataList());
    case TuJianItemType::Prop: return NamedIds(Tables().TbProp.DataList(), kSeedFund.Key());
  }
  // A type with no case above lists nothing, so its counts come out 0 and its marker stays off.
  return {};
}

int TuJianModal::UnlockCount(TuJianItemType type) {
  return static_cast<int>(std::ranges::count_if(
      ListedIds(type), [type](const std::string& id) { return Stats().IsUnlock(type, id); }));
}

bool TuJianModal::HasNew(TuJianItemType type) {
  return std::ranges::any_of(ListedIds(type),
                             [type](const std::string& id) { return Stats().IsNew(type, id); });
}

bool TuJianModal::HasNew() {
  // HasNew is overloaded, so its bare name would be ambiguous as an argument; the lambda picks the
  // overload that takes a type.
  return std::ranges::any_of(kTypes, [](TuJianItemType type) { return HasNew(type); });
}

void TuJianModal::RasteriseAhead() {
  // The callback fills the zombie list itself rather than through a toggle. UpdateTuJianList
  // clears before it adds, so filling the same object again later doesn't double the rows.
  Canvas().RasteriseAhead(
      kPath, [](Object& handbook) { handbook.Get<TuJianModal>().UpdateTuJianList(TuJianItemType::Zombie); });
}

void TuJianModal::OnCreate() {
  AddCloseListener("Content/Close", /*sound=*/{});
  const std::vector<Ref<Object>> tabs = Child("Content/TypeList").Children();
  // Must come before the loop below, because Tab finds each tab by the name given here. The two
  // bounds keep the index inside both sequences: of five tabs, just the first three would be
  // renamed.
  for (size_t index = 0; index < tabs.size() && index < std::size(kTypes); ++index) {
    tabs[index]->SetName(std::string(TypeName(kTypes[index])));
  }
  for (const TuJianItemType type : kTypes) {
    Tab(type).Get<Toggle>().OnChanged.Connect(this, [this, type](bool on) {
      // Turning off is ignored, since the update for the tab that turns on hides both lists first.
      if (on) UpdateTuJianList(type);
    });
  }
}

void TuJianModal::OnEnable() {
  for (const TuJianItemType type : kTypes) {
    SetTypeCount(type);
    UpdateTypeNew(type);
  }
  SetLabelArgs("Content/Num", {ListedUnlockCount(), ListedCount()});
  // Whichever tab the group has on shows its list at once.
  for (const TuJianItemType type : kTypes) {
    if (Tab(type).Get<Toggle>().IsOn()) UpdateTuJianList(type);
  }
}

Object& TuJianModal::Tab(TuJianItemType type) const {
  return Child("Content/TypeList/" + std::string(TypeName(type)));
}

void TuJianModal::SetTypeCount(TuJianItemType type) const {
  // The unlocked count goes first, then the total: 12 met out of 40 listed passes {12, 40}.
  SetLabelArgs(Tab(type).Child("Num"), {UnlockCount(type), static_cast<int>(ListedIds(type).size())});
}

void TuJianModal::UpdateTypeNew(TuJianItemType type) const {
  Tab(type).Child("IsNew").SetActive(HasNew(type));
}

// Supplies and props share one list object, so it is cleared before each fill; otherwise props
// would be added beneath the supplies shown before them.
void TuJianModal::UpdateTuJianList(TuJianItemType type) {
  SetShown("Content/ZombieList", false);
  SetShown("Content/InventoryItemList", false);
  if (type == TuJianItemType::Zombie) {
    SetShown("Content/ZombieList", true);
    Object& list = Child(kZombieItems);
    ClearChild(list);
    for (const std::string& id : ListedIds(type)) AddZombieItem(list, id);
    return;
  }
  SetShown("Content/InventoryItemList", true);
  Object& list = Child(kInventoryItems);
  ClearChild(list);
  for (const std::string& id : ListedIds(type)) {
    const std::string& icon =
        type == TuJianItemType::Supplier ? Tables().TbSupplies[id].Icon : Tables().TbProp[id].Icon;
    AddInventoryItem(list, type, id, icon);
  }
}

void TuJianModal::AddZombieItem(Object& list, const std::string& zombieId) {
  const cfg::Zombie& row = Tables().TbZombie[zombieId];
  Object& item = Template::Load(kZombieItem).Instantiate(list);
  item.SetName(zombieId);
  constexpr TuJianItemType kType = TuJianItemType::Zombie;
  item.Child("New").SetActive(Stats().IsNew(kType, zombieId));
  const bool unlocked = Stats().IsUnlock(kType, zombieId);
  item.Child("Icon").SetActive(!unlocked);
  item.Child("No").SetActive(!unlocked);
  item.Child("SkinMask").SetActive(unlocked);
  item.Child("Mask").SetActive(unlocked);
  if (!unlocked) {
    SetLabel(item.Child("Name"), kLockedName);
    // A locked zombie gets a still icon and the common locked name, and returns before the
    // skeleton portrait is set up.
    SetImage(item.Child("Icon"), TableHelper::InventoryIcon(row.IconJy));
    AddEventListener(item).PlaySound(kZombieSound).OnClick(this, [] { Canvas().ShowTip2(kLockedTip); });
    return;
  }
  SetLabel(item.Child("Name"), TextId(row.Name));
  ShowZombiePortrait(row, item.Get<Skeleton>("SkinMask/Skin"));
  // `zombieId` is captured by copy because the parameter refers to a string in the caller's
  // temporary list, which is gone by the time of a tap.
  AddEventListener(item).PlaySound(kZombieSound).OnClick(this, [this, zombieId](Object& tapped) {
    Canvas().ShowModal<ZombieDetModal>().Set(Tables().TbZombie[zombieId], false);
    // Clearing comes before UpdateTypeNew, which asks `Stats()` again. With two new zombies, the
    // first tap leaves the tab's marker on and the second turns it off.
    Stats().ClearNew(kType, zombieId);
    tapped.Child("New").SetActive(false);
    UpdateTypeNew(kType);
  });
}

void TuJianModal::AddInventoryItem(Object& list, TuJianItemType itemType, const std::string& dataId,
                                   std::string_view icon) {
  Object& item = Template::Load(kInventoryItem).Instantiate(list);
  item.SetName(dataId);
  auto& image = item.Get<Image>("Icon");
  SetImage(item.Child("Icon"), TableHelper::InventoryIcon(icon));
  // Comes after SetImage, so that the fit works on this entry's picture and not on the template's.
  MyUtil::ImageFitParent(image, kIconSquare);
  if (!Stats().IsUnlock(itemType, dataId)) {
    item.Child("No").SetActive(true);
    // A locked entry keeps its own icon, tinted black, so just its outline shows.
    image.SetColor(kBlack);
    item.Child("New").SetActive(false);
    AddEventListener(item).OnClick(this, [] { Canvas().ShowTip2(kLockedTip); });
    return;
  }
  item.Child("No").SetActive(false);
  item.Child("New").SetActive(Stats().IsNew(itemType, dataId));
  AddEventListener(item).OnClick(this, [this, itemType, dataId](Object& tapped) {
    Canvas()
        .ShowModal<InventoryDetModal>("Prefabs/Game/UIPanel/InventoryDetModal")
        .Set(StatData::ToItemType(itemType), dataId, InventoryDetModal::kNoCount);
    Stats().ClearNew(itemType, dataId);
    tapped.Child("New").SetActive(false);
    UpdateTypeNew(itemType);
  });
}

}  // namespace velkaro
