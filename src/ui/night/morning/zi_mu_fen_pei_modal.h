#pragma once

#include <map>
#include <optional>
#include <string>

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The morning's rations (FenPei): none, one or two portions of food and of water for everybody in the camp.
class ZiMuFenPeiModal : public BaseUi {
 public:
  // Has what its first frame shows rasterised ahead, the survivors' portraits and its picture, as it would be
  // opened now.
  static void RasteriseAhead();
  // Those who are at the table, the highest level first.
  static SurvivorList FenPeiSurvivors();
  int FenPeiFoodNum() const { return _food.Total(); }
  int FenPeiWaterNum() const { return _water.Total(); }
  // What the chosen portions will leave a survivor with.
  int FenPeiTargetEnergy(const SurvivorInst& survivor) const;
  float FenPeiTargetGanRan(const SurvivorInst& survivor) const;

 private:
  // How one good is shared out.
  struct Portions {
    int Of(const SurvivorInst& survivor) const;
    int Total() const;
    int Stock() const;
    bool HasSpare() const { return Total() < Stock(); }
    // One each, for as long as the stock lasts. Tells whether it did.
    bool ServeAll(const SurvivorList& survivors);

    std::string_view itemId;
    std::map<std::string, int> bySurvivorId{};
  };

  void OnCreate() override;
  void OnStart() override;
  // The stock, and one portion each for as long as it lasts. What ran short, if anything.
  std::optional<TextId> Propose();
  void Refresh();
  void BindRow(const SurvivorPtr& survivor, Object& row, bool isNew);
  void SwitchNum(const SurvivorInst& survivor, Portions& portions);
  void Feed(SurvivorInst& survivor) const;
  void Confirm();
  void GuideFinish() const;
  void GuideOK();

  Portions _food{ItemIdVal::Food};
  Portions _water{ItemIdVal::Water};
  Timer _confirmHint;
};

// Explains what each size of ration does.
class ZiMuHelpModal : public BaseUi {
 private:
  void OnCreate() override;
};

}  // namespace velkaro
