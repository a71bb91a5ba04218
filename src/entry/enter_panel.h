#pragma once

#include <memory>

#include "camp/lifetime/stat_data.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class CampManager;

// The title screen: the ways into a run, the menus, the player's records and the rule points (FaZhePoint).
class EnterPanel : public BaseUi {
 public:
  void OnActivePanel() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void TellWhatWasKeptAside();
  void BindMenus();
  void BindRecord(std::string_view path, Leaderboard StatData::*board, TextId title, TextId value);

  void UpdateContinueGameBtn() const;
  // The records.
  void UpdateAchive() const;
  void CentreRecords() const;
  void RefreshFaZhePoint() const;
  void AnnouncePoints(int gain) const;

  void Continue();
  void NewGame();
  void AskToAbandon(const std::shared_ptr<CampManager>& run);
  void ChooseDifficulty();
  void ShowSelRoleTipPanel() const;
};

}  // namespace velkaro
