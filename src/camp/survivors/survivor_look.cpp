/*
 * Draws, saves and checks the numbers of a survivor's skins, and turns them into the skin names
 * for its skeleton. Draw picks each number from 1 up to the count for that part, and Validate
 * holds a saved look to the same counts. SkinNames works on a copy, so a mutation or a weapon
 * changes the names it returns but not the stored look.
 */
#include "camp/survivors/survivor_look.h"

#include "app/random_streams.h"
#include "camp/save_checks.h"
#include "camp/survivors/survivor_inst.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"
#include "rules/healther_skill_factory.h"

namespace velkaro {
namespace {

// These counts bound both the draw and the check of a save, so lowering one makes Validate refuse
// saves that already hold a higher number.
constexpr int kHats = 7;
constexpr int kHairstyles = 8;
constexpr int kFaces = 6;
constexpr int kClothes = 8;
constexpr int kTrousers = 8;

// The skins that a mutation puts in place of the survivor's own. An empty one keeps those.
struct MutantBody {
  MutationId mutation;
  std::string_view clothes;
  std::string_view trousers;
};

// The numbers here lie above kClothes and kTrousers, so a draw cannot give them, and they must not
// be written into the stored look, where Validate would refuse them.
constexpr MutantBody kMutantBodies[] = {
    {MutationId::kVampire, "12", "12"},    {MutationId::kRevenant, "11", "11"},
    {MutationId::kNightFiend, "10", "10"}, {MutationId::kGhoul, "9", "9"},
    {MutationId::kCarapace, "13", ""},     {MutationId::kKindredScent, "14", ""},
};

std::string DrawSkin(int count) { return std::to_string(Streams().NormalRandom.RangeInclusive(1, count)); }

void RequireSkin(const std::string& number, int count) {
  RequireRange("A skin's number", ParseInt(number), 1, count);
}

// A skin named by the feature's skill comes first. With no skill, or an empty name, the number of
// the weapon's type serves instead.
std::string WeaponSkin(const SurvivorInst& survivor, const InventoryItem& weapon) {
  const auto skill = HealtherSkillFactory::CreateWeaponFeatureSkill(weapon.FeatureInst);
  const std::string special = skill ? skill->WeaponSkin(survivor) : "";
  return special.empty() ? std::to_string(weapon.WeaponData().WeaponType) : special;
}

}  // namespace

SurvivorLook SurvivorLook::Draw() {
  const bool hasHat = Random().Value() <= Global(kHatChance);
  // Braces evaluate from left to right, so the hat is drawn first, and a bareheaded survivor takes
  // one number fewer from NormalRandom. Reordering the parts changes what a given seed produces.
  return {hasHat ? DrawSkin(kHats) : "", DrawSkin(kHairstyles), DrawSkin(kFaces), DrawSkin(kClothes),
          DrawSkin(kTrousers)};
}

void SurvivorLook::Serialize(JsonArchive& archive) {
  archive.Field("_maozi", hat);
  archive.Field("_toufa", hair);
  archive.Field("_face", face);
  archive.Field("_yifu", clothes);
  archive.Field("_kuzi", trousers);
}

void SurvivorLook::Validate() const {
  if (!hat.empty()) RequireSkin(hat, kHats);
  RequireSkin(hair, kHairstyles);
  RequireSkin(face, kFaces);
  RequireSkin(clothes, kClothes);
  RequireSkin(trousers, kTrousers);
}

std::vector<std::string> SkinNames(const SurvivorInst& survivor) {
  SurvivorLook look = survivor.Look();
  for (const MutantBody& body : kMutantBodies) {
    if (!survivor.ShengHua().Is(body.mutation)) continue;
    look.clothes = body.clothes;
    // kCarapace and kKindredScent have no trousers of their own, so those survivors keep the pair
    // they were born with.
    if (!body.trousers.empty()) look.trousers = body.trousers;
  }
  // Hat and hair exclude each other: hat "3" gives "1帽子/3" and the hair is left out.
  std::vector<std::string> skins{look.hat.empty() ? "2头发/" + look.hair : "1帽子/" + look.hat,
                                 "3脸/" + look.face, "4上身/" + look.clothes, "5下身/" + look.trousers};
  if (const ItemPtr weapon = survivor.Weapon()) skins.push_back("6武器/" + WeaponSkin(survivor, *weapon));
  return skins;
}

}  // namespace velkaro
