#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "camp/lifetime/stat_data.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The handbook (TuJian): every zombie, supply and prop of the game, readable once met in some run. It needs
// no run, and opens from the title screen.
class TuJianModal : public BaseUi {
 public:
  static constexpr std::string_view kPath = "Prefabs/Enter/TuJianModal";

  // The table ids that the handbook shows, in table order. Unnamed rows and the seed fund are left out.
  static std::vector<std::string> ListedIds(TuJianItemType type);
  // Only listed entries count, so that an unlock which can never be opened leaves no marker on for good.
  static int UnlockCount(TuJianItemType type);
  static bool HasNew(TuJianItemType type);
  static bool HasNew();
  // What it opens on, the zombies' tab, with the zombies met so far.
  static void RasteriseAhead();

  void SetTypeCount(TuJianItemType type) const;
  void UpdateTypeNew(TuJianItemType type) const;
  void UpdateTuJianList(TuJianItemType type);
  void AddInventoryItem(Object& list, TuJianItemType itemType, const std::string& dataId,
                        std::string_view icon);
  static std::vector<std::string> SuppliesList() { return ListedIds(TuJianItemType::Supplier); }
  static std::vector<std::string> PropList() { return ListedIds(TuJianItemType::Prop); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  Object& Tab(TuJianItemType type) const;
  void AddZombieItem(Object& list, const std::string& zombieId);
};

}  // namespace velkaro
