#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class InventoryItem;
class SurvivorInst;
struct ReportInst;

// One card of the morning news: a mark, a sentence, and a picture of whoever or whatever it is about.
class ZiMuItemView : public BaseUi {
 public:
  void Set(const ReportInst& report);

 private:
  // These show the picture, if there is one, and give the arguments of the sentence.
  FormatArgs ShowSubject(const ReportInst& report);
  FormatArgs ShowZombie(const std::string& zombieId);
  FormatArgs ShowSurvivor(const std::shared_ptr<SurvivorInst>& survivor);
  FormatArgs ShowDeadSurvivor(const std::string& survivorId);
  FormatArgs ShowFailedTrial(const std::string& survivorId);
  FormatArgs ShowWeapon(const std::shared_ptr<InventoryItem>& weapon);
};

}  // namespace velkaro
