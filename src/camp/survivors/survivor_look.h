#pragma once

#include <string>
#include <vector>

namespace velkaro {

class JsonArchive;
class SurvivorInst;

// The numbers of the skins that a survivor was born with.
struct SurvivorLook {
  static SurvivorLook Draw();

  void Serialize(JsonArchive& archive);
  void Validate() const;

  std::string hat;  // empty for none
  std::string hair;
  std::string face;
  std::string clothes;
  std::string trousers;
};

// The skins that dress a survivor's skeleton, with its mutation and weapon, in the order to add them.
std::vector<std::string> SkinNames(const SurvivorInst& survivor);

}  // namespace velkaro
