#pragma once

// Every number, name and text of the game: `Tables().TbZombie["7"].Health`.

#include <functional>
#include <map>
#include <span>

#include "config/build_rows.h"
#include "config/day_rows.h"
#include "config/example_rows.h"
#include "config/item_rows.h"
#include "config/run_rows.h"
#include "config/setting_rows.h"
#include "config/table.h"
#include "config/unit_rows.h"

namespace velkaro {
namespace cfg {

class Tables {
  // Each table enters itself here, so this comes first.
  std::vector<TableBase*> _all;

 public:
  using Loader = std::function<Json(std::string_view fileName)>;

  // With no rows.
  Tables();
  // Reads the tables in the order below; the first fault throws.
  explicit Tables(const Loader& loader);
  ~Tables();

  Table<GlobalConfig, &GlobalConfig::Name> TbGlobalConfig{_all, "TbGlobalConfig", "common_tbglobalconfig",
                                                          "Name"};
  Table<Language, &Language::Id> TbLanguage{_all, "TbLanguage", "common_tblanguage"};
  Table<Role, &Role::Id> TbRole{_all, "TbRole", "common_tbrole"};
  Table<Supplies, &Supplies::Id> TbSupplies{_all, "TbSupplies", "common_tbsupplies"};
  Table<Zombie, &Zombie::Id> TbZombie{_all, "TbZombie", "common_tbzombie"};
  Table<Prop, &Prop::Id> TbProp{_all, "TbProp", "common_tbprop"};
  Table<Weapon, &Weapon::Id> TbWeapon{_all, "TbWeapon", "common_tbweapon"};
  Table<Build, &Build::Id> TbBuild{_all, "TbBuild", "common_tbbuild"};
  Table<Audio, &Audio::Id> TbAudio{_all, "TbAudio", "common_tbaudio"};
  Table<TanSuo, &TanSuo::Id> TbTanSuo{_all, "TbTanSuo", "common_tbtansuo"};
  Table<ShengHua, &ShengHua::Id> TbShengHua{_all, "TbShengHua", "common_tbshenghua"};
  Table<WeaponFeature, &WeaponFeature::Id> TbWeaponFeature{_all, "TbWeaponFeature", "common_tbweaponfeature"};
  Table<FaZhe, &FaZhe::Id> TbFaZhe{_all, "TbFaZhe", "common_tbfazhe"};
  Table<BuildGly, &BuildGly::Id> TbBuildGly{_all, "TbBuildGly", "common_tbbuildgly"};
  Table<CaiLiao, &CaiLiao::Id> TbCaiLiao{_all, "TbCaiLiao", "common_tbcailiao"};
  Table<Report, &Report::Id> TbReport{_all, "TbReport", "common_tbreport"};
  Table<Resolution, &Resolution::Id> TbResolution{_all, "TbResolution", "common_tbresolution"};
  Table<ZhanShu, &ZhanShu::Id> TbZhanShu{_all, "TbZhanShu", "common_tbzhanshu"};
  Table<Difficult, &Difficult::Id> TbDifficult{_all, "TbDifficult", "common_tbdifficult"};
  Table<LaJi, &LaJi::Id> TbLaJi{_all, "TbLaJi", "common_tblaji"};
  Table<Item, &Item::Id> TbItem{_all, "TbItem", "item_tbitem"};

  // The way in for tools, which go by name and may write: the game's rules never change a row.
  std::span<TableBase* const> All() const { return _all; }
  TableBase& Named(std::string_view tableOrFileName) const;

 private:
  void ResolveRef();
};

}  // namespace cfg

// Owns the set of tables that the game plays by. Rows stay valid until the services are reset, even those of
// a set that has been replaced.
namespace TablesUtil {

// JSON texts by file name.
using TableTexts = std::map<std::string, std::string, std::less<>>;

// Loads the shipped tables, unless a set is loaded already. A load that throws leaves the old set in place.
void Load();
// Always loads a new set, in which these texts stand in for the shipped files.
void Load(TableTexts replacements);
// For editing tools, which need the tables outside a running game.
inline void LoadOnValidate() { Load(); }
bool IsLoaded();

// For tests and tools: SetCell("TbZombie", "7", "Health", "1").
void SetCell(std::string_view table, std::string_view key, std::string_view column, std::string_view text);

}  // namespace TablesUtil

// The loaded set. Throws before the first load.
const cfg::Tables& Tables();

}  // namespace velkaro
