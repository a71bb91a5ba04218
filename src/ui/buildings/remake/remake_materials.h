#pragma once

#include <string>
#include <string_view>

#include "camp/items/inventory_item.h"
#include "config/rows_fwd.h"
#include "engine/core/id.h"

namespace velkaro {

// The job that the mutation lab or the weapon workshop is asked for. The numbers are those of the tables.
enum class ShengHuaRemakeType {
  No,
  Remake,        // give or change
  CancelRemake,  // erase a mutation
  LevelUp,
  DuanZao,         // forging: the second weapon is being chosen
  DuanZaoPreview,  // forging: the result is shown
};

// What the lab and the workshop ask of the warehouse. A mutation or a feature is made from its recipe
// material (CaiLiao), the first of its row, and one more material that the player picks.
namespace RemakeMaterials {

// Throws for a row without one: the table is wrong.
const std::string& RecipeOf(const cfg::ShengHua& mutation);
const std::string& RecipeOf(const cfg::WeaponFeature& feature);
std::string IconOf(std::string_view materialId);
std::string NameOf(std::string_view materialId);
// Units in the warehouse.
int Held(std::string_view materialId);

// The material that the warehouse cannot supply for a job, or empty when it has all. When the picked
// material is the recipe's as well, two units are needed.
std::string Lacking(std::string_view recipeId, const InventoryItem& extra);
// Takes the picked material and then the recipe's. When one is lacking it takes nothing and says which in the
// toast `lackingTip`.
bool Pay(std::string_view recipeId, const InventoryItem& extra, TextId lackingTip);

}  // namespace RemakeMaterials
}  // namespace velkaro
