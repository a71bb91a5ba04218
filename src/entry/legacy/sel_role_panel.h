#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camp/setup/card_data.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// An older way into a run: three occupation cards and a legacy (YiChan), one more survivor of a chosen
// occupation who joins the next run. Nothing in the game opens it, and its legacy block stays hidden.
class SelRolePanel : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Enter/SelRolePanel";
  static constexpr int kCards = 3;

 private:
  void OnCreate() override;
  // Each time it is shown, though not when a dialog over it closes.
  void OnEnable() override;
  void ChooseCard(int index, const CardData& card);
  void Confirm();
  void OpenLegacyChooser(bool isChange);
  void RefreshLegacy();

  std::vector<CardData> _cardDatas;
  std::optional<CardData> _curCardData;
  std::string _yichanRoleId;  // empty for none
};

}  // namespace velkaro
