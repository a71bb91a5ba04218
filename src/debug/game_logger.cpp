/*
 * Writes a CSV log of attacks, one line for each, under a fixed header. Both AddLog overloads end
 * in WriteLine, which quotes the cells where needed. Times count from the logger's construction,
 * and once Close has run, further lines are silently dropped.
 */
#include "debug/game_logger.h"

#include <array>

#include "buildings/build_healther.h"
#include "camp/items/inventory_item.h"
#include "camp/supplies/supplier_effect.h"
#include "camp/survivors/survivor_inst.h"
#include "engine/core/error.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/scene/time.h"
#include "night/zombies/zombie_inst.h"

namespace velkaro {
namespace {

constexpr std::string_view kFileName = "log.csv";
// These 15 names must keep the order of the fields array in AddLog.
constexpr std::string_view kHeader =
    "序号,攻击时间,攻击者类型,攻击者等级,攻击者攻击力,攻击武器,武器等级,武器攻击力,攻击者物资效果,受击者类型,"
    "受击者等级,受击者防御力,受击者物资效果,受击者原生命值,受击者新生命值";
// Of a survivor, in the type column.
constexpr std::string_view kSurvivorType = "0";
constexpr std::string_view kCampType = "营地";
constexpr int kTimeDecimals = 2;

// As a spreadsheet reads it: a value with a comma, a quote or a line break goes in quotes.
std::string Cell(std::string_view value) {
  if (value.find_first_of(",\"\n") == std::string_view::npos) return std::string(value);
  std::string quoted = "\"";
  for (const char c : value) {
    // A quote inside a quoted cell is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string TypeOf(const Healther& unit, bool isTarget) {
  if (unit.Is<SurvivorInst>()) return std::string(kSurvivorType);
  if (const auto* zombie = dynamic_cast<const ZombieInst*>(&unit)) return zombie->DataId();
  // A building is named only as the target; as the attacker, it leaves the type cell empty.
  if (isTarget && unit.Is<BuildHealther>()) return std::string(kCampType);
  return {};
}

// The supplies whose effects a survivor is under.
std::string SuppliesOf(const Healther& unit) {
  const auto* survivor = dynamic_cast<const SurvivorInst*>(&unit);
  if (!survivor) return {};
  std::vector<std::string> ids;
  for (const SupplierEffectPtr& effect : survivor->SupplierEffects())
    ids.emplace_back(effect->SupplierId().Key());
  // Two ids such as 3 and 5 make the text 3,5, which Cell then quotes so that it stays one column.
  return Join(ids, ",");
}

}  // namespace

// The file name is fixed and the file is truncated on opening, so each new logger replaces the
// previous log.
GameLogger::GameLogger() : GameLogger(DataFolder() / kFileName) {}

GameLogger::GameLogger(const std::filesystem::path& file)
    : _sw(std::make_unique<std::ofstream>(file, std::ios::trunc)), _startTime(Time().Now()) {
  if (!*_sw) throw Error("Cannot write {}", file.string());
  *_sw << kHeader << '\n';
}

void GameLogger::AddLog(const Healther& from, const Healther& to, const InventoryItem* weapon, float attack,
                        float defense, int oldHealth, int newHealth) {
  // The attack passed in is treated as including the weapon's share, which is split off below: 50
  // with a weapon of 20 is logged as 30 and 20. Without a weapon, the full 50 stands and the three
  // weapon cells are empty.
  const int weaponAttack = weapon ? weapon->WeaponAttack(/*fromSurvivorShow=*/false) : 0;
  const std::array<std::string, 15> fields{
      std::to_string(_id),
      FormatFloat(RoundTo(Time().Now() - _startTime, kTimeDecimals)),
      TypeOf(from, /*isTarget=*/false),
      std::to_string(from.Level()),
      FormatFloat(attack - static_cast<float>(weaponAttack)),
      weapon ? weapon->ID : "",
      weapon ? std::to_string(weapon->Level) : "",
      weapon ? std::to_string(weaponAttack) : "",
      SuppliesOf(from),
      TypeOf(to, /*isTarget=*/true),
      std::to_string(to.Level()),
      FormatFloat(defense),
      SuppliesOf(to),
      std::to_string(oldHealth),
      std::to_string(newHealth),
  };
  WriteLine(fields);
  // Only this overload advances the number, and it does so even after Close.
  ++_id;
}

// These fields go out as given, without a number or time, so the caller must match the header's
// columns.
void GameLogger::AddLog(std::span<const std::string> fields) { WriteLine(fields); }

void GameLogger::WriteLine(std::span<const std::string> fields) {
  if (!_sw) return;
  for (size_t index = 0; index < fields.size(); ++index)
    *_sw << (index > 0 ? "," : "") << Cell(fields[index]);
  *_sw << '\n';
}

void GameLogger::Close() {
  if (!_sw) return;
  _sw->close();
  // The empty pointer is what marks the log as closed, for WriteLine and for a second Close.
  _sw.reset();
}

}  // namespace velkaro
