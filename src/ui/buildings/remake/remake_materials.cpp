/*
 * Tells which material a recipe needs, whether the warehouse can supply a job, and takes what the
 * job costs. Pay relies on Lacking for both the decision and the name in the toast, so nothing is
 * reduced until both materials are known to be there.
 */
#include "ui/buildings/remake/remake_materials.h"

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "config/item_rows.h"
#include "config/tables.h"
#include "config/unit_rows.h"
#include "engine/core/error.h"
#include "rules/table_helper.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro::RemakeMaterials {
namespace {

// The reference points into the given list and lasts only as long as that does. An empty first id
// counts as missing even if later entries are filled.
const std::string& FirstOf(const std::vector<std::string>& materials, std::string_view what, int id) {
  if (materials.empty() || materials.front().empty()) throw Error("{} {} has no material", what, id);
  return materials.front();
}

}  // namespace

const std::string& RecipeOf(const cfg::ShengHua& mutation) {
  return FirstOf(mutation.Cailiaos, "Mutation", mutation.Id);
}

const std::string& RecipeOf(const cfg::WeaponFeature& feature) {
  return FirstOf(feature.Cailiaos, "Weapon feature", feature.Id);
}

std::string IconOf(std::string_view materialId) {
  return TableHelper::InventoryIcon(Tables().TbCaiLiao.Get(materialId).Icon);
}

std::string NameOf(std::string_view materialId) {
  return Translate(TextId(Tables().TbCaiLiao.Get(materialId).Name));
}

int Held(std::string_view materialId) { return Camp().Warehouse().Num(ItemType::CaiLiao, materialId); }

std::string Lacking(std::string_view recipeId, const InventoryItem& extra) {
  const bool same = extra.ID == recipeId;
  // With the same material for both and 1 unit held, 1 < 2 makes it lacking; with 2 it passes.
  // With different ids, one of each is enough, and the recipe's is named first if both are
  // missing.
  if (Held(recipeId) < (same ? 2 : 1)) return std::string(recipeId);
  if (!same && Held(extra.ID) < 1) return extra.ID;
  return {};
}

bool Pay(std::string_view recipeId, const InventoryItem& extra, TextId lackingTip) {
  const std::string lacking = Lacking(recipeId, extra);
  if (!lacking.empty()) {
    Canvas().ShowTip2({lackingTip, {NameOf(lacking)}});
    return false;
  }
  Camp().Warehouse().ReduceItem(ItemType::CaiLiao, extra.ID, 1);
  Camp().Warehouse().ReduceItem(ItemType::CaiLiao, recipeId, 1);
  return true;
}

}  // namespace velkaro::RemakeMaterials
